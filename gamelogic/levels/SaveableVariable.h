#pragma once
// The levels' room: saved levels and the tables and changers that follow a
// level, read by the characters, the stations and the upgrades alike.
//
// A persistent upgrade level between 0 and a maximum, saved under a key made
// from scene names. Every assignment saves and raises ValueChangedEvent.
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class ISaveLoadService;

class SaveableVariable : public engine::Component {
public:
    engine::Event<int> ValueChangedEvent;

    int Value() const { return _value; }
    void SetValue(int value);
    int MaxValue() const { return _maxValue; }
    const std::string& SaveKey() const { return _saveKey; }

    // Builds the key and loads the level, once.
    void Initialize();

    static void Describe(engine::Fields<SaveableVariable>& f) {
        f.Field("_valueName", &SaveableVariable::_valueName).Required();
        f.Field("_concatParentObjectNameToSaveKey", &SaveableVariable::_concatParentObjectNameToSaveKey);
        f.Field("_maxValue", &SaveableVariable::_maxValue);
        f.Field("_defaultValue", &SaveableVariable::_defaultValue);
    }

protected:
    void Awake() override;
    void Start() override { Initialize(); }

private:
    void GenerateSaveKey();
    void Load();
    void Save();
    void Synchronize();

    std::string _valueName;
    bool _concatParentObjectNameToSaveKey = false;
    int _maxValue = 10;
    int _defaultValue = 0;
    std::string _saveKey;
    int _value = 0;
    bool _isInit = false;
    ISaveLoadService* _saveLoadService = nullptr;
};

}  // namespace shopfloor
