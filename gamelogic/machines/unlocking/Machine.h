#pragma once
// Unlocking: the machines and what builds them (activators, purchase spots,
// save key checks), the start money, the tutorial with its pointer and border
// arrows, and the move hint.
//
// A buildable piece of the shop with two persistent flags: open (offered for
// purchase, its open form shown) and created (built, its create form shown).
// Created implies open, and neither flag is ever cleared. A created machine
// runs CreateMachine again on every start, so CreateMachineEvent repeats for
// the same machine; listeners must tolerate that.
//
// Save keys: "Machine_" + object name + "IsOpen" / "IsCreated", so machine
// object names are stable identifiers of saved progress (a scene with two
// machines of one name is refused when it loads).
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "gamelogic/ui/SceneObjectAnimatedActivator.h"

namespace shopfloor {

class ISaveLoadService;

class Machine : public engine::Component {
public:
    static constexpr const char* SaveKeyPrefixStart = "Machine_";

    engine::Event<Machine&> CreateMachineEvent;
    engine::Event<Machine&> OpenMachineEvent;

    const std::string& SaveKeyPrefix() const { return _saveKeyPrefix; }
    bool IsOpen() const { return _isOpen; }
    bool IsCreated() const { return _isCreated; }

    virtual void Initialize();
    // Offers the machine for purchase; does nothing once it is created.
    virtual void OpenMachine();
    // Builds the machine. Every call runs in full and raises the event again.
    virtual void CreateMachine();
    virtual void LoadData();
    virtual void SaveData();

    static void Describe(engine::Fields<Machine>& f) {
        f.Field("_openForm", &Machine::_openForm).Required();
        f.Field("_createForm", &Machine::_createForm).Required();
        f.Field("_defaultOpen", &Machine::_defaultOpen);
        f.Field("_defaultCreated", &Machine::_defaultCreated);
    }

protected:
    void Awake() override;
    void Start() override { Initialize(); }

private:
    void Prepare();

    engine::Ref<SceneObjectAnimatedActivator> _openForm;
    engine::Ref<SceneObjectAnimatedActivator> _createForm;
    bool _defaultOpen = false;
    bool _defaultCreated = false;
    ISaveLoadService* _saveLoadService = nullptr;
    std::string _saveKeyPrefix;
    const std::string _isOpenSaveKey = "IsOpen";
    const std::string _isCreatedSaveKey = "IsCreated";
    bool _isOpen = false;
    bool _isCreated = false;
};

}  // namespace shopfloor
