/*
 * Loads a level from the save service and passes assignments through one path that clamps, stores
 * and announces. The key must be built before loading, because even a load writes back through
 * SetValue.
 */
#include "gamelogic/levels/SaveableVariable.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

#include "engine/scene/SceneObject.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void SaveableVariable::Awake() { _saveLoadService = AllServices::Container().Single<ISaveLoadService>(); }

void SaveableVariable::Initialize() {
    if (_isInit) return;
    // Another component's Start can call this, so the service is fetched here if Awake has not
    // done so yet.
    if (!_saveLoadService) _saveLoadService = AllServices::Container().Single<ISaveLoadService>();
    GenerateSaveKey();
    Load();
    _isInit = true;
}

void SaveableVariable::GenerateSaveKey() {
    _saveKey.clear();
    if (_concatParentObjectNameToSaveKey) {
        const engine::SceneObject* parent = GetSceneObject().Parent();
        if (!parent) {
            throw std::logic_error("SaveableVariable on \"" + GetSceneObject().Path() +
                                   "\" takes its parent's name but has no parent");
        }
        // A parent named Desk and a value name of Level give the key Desk_Level, so renaming
        // either one leads to a different save entry.
        _saveKey = parent->Name() + "_";
    }
    _saveKey += _valueName;
}

// A stored level outside 0 to the maximum (a maximum lowered since, a damaged
// save) is brought into it, said once and saved so.
void SaveableVariable::Load() {
    int stored = 0;
    if (!_saveLoadService->TryLoadInt(_saveKey, stored)) {
        SetValue(_defaultValue);
        return;
    }
    const int most = std::max(0, _maxValue);
    // With a maximum of 10, a stored 14 becomes 10 and a stored -2 becomes 0.
    const int level = std::clamp(stored, 0, most);
    if (level != stored) {
        engine::Log::Warning(
            fmt::format("Save value \"{}\" is {}, outside 0..{}: using {}.", _saveKey, stored, most, level));
    }
    SetValue(level);
}

void SaveableVariable::Save() { _saveLoadService->SaveInt(_saveKey, _value); }

void SaveableVariable::Synchronize() { ValueChangedEvent.Raise(_value); }

void SaveableVariable::SetValue(int value) {
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs bounds in
    // order. Assigning an equal value still saves and raises the event, and listeners that call
    // Value() already see the new level.
    _value = std::clamp(value, 0, std::max(0, _maxValue));
    Save();
    Synchronize();
}

}  // namespace shopfloor
