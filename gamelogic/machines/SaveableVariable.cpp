/*
 * Keeps an integer level in step with the save service. Initialize builds the key and loads once,
 * whether Start or an earlier caller gets there first. Every change passes through SetValue, which
 * clamps, saves and then notifies.
 */
#include "gamelogic/machines/SaveableVariable.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void SaveableVariable::Awake() { _saveLoadService = AllServices::Container().Single<ISaveLoadService>(); }

void SaveableVariable::Initialize() {
    if (_isInit) return;
    // Initialize is public and may be called before this component's Awake, so the service is
    // fetched here too.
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
        // Parent "Desk" and value name "Level" give the key "Desk_Level".
        _saveKey = parent->Name() + "_";
    }
    _saveKey += _valueName;
}

// Loading also writes back and notifies: with a maximum of 10, a stored 12 becomes 10 in the save
// as well.
void SaveableVariable::Load() { SetValue(_saveLoadService->LoadInt(_saveKey, _defaultValue)); }

void SaveableVariable::Save() { _saveLoadService->SaveInt(_saveKey, _value); }

void SaveableVariable::Synchronize() { ValueChangedEvent.Raise(_value); }

void SaveableVariable::SetValue(int value) {
    // The inner max keeps the bounds in order for std::clamp; a negative _maxValue allows only 0.
    _value = std::clamp(value, 0, std::max(0, _maxValue));
    Save();
    Synchronize();
}

}  // namespace shopfloor
