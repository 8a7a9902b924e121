#include "gamelogic/machines/unlocking/Machine.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Log.h"

#include "engine/scene/SceneObject.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/saveload/SaveTransaction.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void Machine::Awake() {
    Prepare();
    _openForm->GetSceneObject().SetActive(false);
    _createForm->GetSceneObject().SetActive(false);
}

// A machine under a hidden parent has not woken yet when a chain opens or
// builds it: the saved state is loaded first, whichever comes first, so that
// the change starts from what the save holds; the machine shows its state
// once it wakes.
void Machine::Prepare() {
    if (_saveLoadService) return;
    _saveLoadService = AllServices::Container().Single<ISaveLoadService>();
    if (!_saveLoadService) throw std::logic_error("Machine needs the save service");
    _saveKeyPrefix = SaveKeyPrefixStart + GetSceneObject().Name();
    LoadData();
}

void Machine::LoadData() {
    int storedOpen = 0, storedCreated = 0;
    const bool hasOpen = _saveLoadService->TryLoadInt(_saveKeyPrefix + _isOpenSaveKey, storedOpen);
    const bool hasCreated = _saveLoadService->TryLoadInt(_saveKeyPrefix + _isCreatedSaveKey, storedCreated);
    _isOpen = hasOpen && storedOpen == 1;
    _isCreated = hasCreated && storedCreated == 1;
    if (_defaultCreated) {
        _isOpen = true;
        _isCreated = true;
    } else if (_defaultOpen) {
        _isOpen = true;
    }
    // A flag is 0 or 1; anything else reads as 0 (unless the machine starts
    // open or built), is said once and saved as it is used.
    bool odd = false;
    const auto check = [&](bool has, int stored, const std::string& key, bool used) {
        if (!has || stored == 0 || stored == 1) return;
        engine::Log::Warning(fmt::format("Save value \"{}\" is {}, not 0 or 1: using {}.", key, stored, used ? 1 : 0));
        odd = true;
    };
    check(hasOpen, storedOpen, _saveKeyPrefix + _isOpenSaveKey, _isOpen);
    check(hasCreated, storedCreated, _saveKeyPrefix + _isCreatedSaveKey, _isCreated);
    if (odd) SaveData();
}

void Machine::SaveData() {
    Prepare();
    SaveTransaction transaction(*_saveLoadService);  // the two flags agree
    _saveLoadService->SaveInt(_saveKeyPrefix + _isOpenSaveKey, _isOpen ? 1 : 0);
    _saveLoadService->SaveInt(_saveKeyPrefix + _isCreatedSaveKey, _isCreated ? 1 : 0);
}

void Machine::Initialize() {
    if (_isCreated) {
        CreateMachine();
    } else if (_isOpen) {
        OpenMachine();
    }
}

void Machine::OpenMachine() {
    Prepare();
    if (_isCreated) return;
    _isOpen = true;
    _openForm->Activate();
    SaveData();
    OpenMachineEvent.Raise(*this);
}

void Machine::CreateMachine() {
    Prepare();
    _isOpen = true;
    _isCreated = true;
    _openForm->Deactivate();
    _createForm->Activate();
    SaveData();
    CreateMachineEvent.Raise(*this);
}

}  // namespace shopfloor
