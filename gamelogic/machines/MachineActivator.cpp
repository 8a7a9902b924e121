/*
 * Gathers money towards a machine's cost and has the machine created when the sum equals it. Awake
 * must have fetched the save service before Start loads the stored sum. Loading and payments share
 * one setter, which saves, announces and then compares, so a sum stored at full cost calls for the
 * machine again at the next start.
 */
#include "gamelogic/machines/MachineActivator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void MachineActivator::Awake() {
    _saveLoadService = AllServices::Container().Single<ISaveLoadService>();
    if (!_saveLoadService) throw std::logic_error("MachineActivator needs the save service");
}

void MachineActivator::Start() {
    _saveKeyPrefix = GetSceneObject().Name();
    LoadCurrentSum();
}

void MachineActivator::LoadCurrentSum() {
    int stored = 0;
    if (!_saveLoadService->TryLoadInt(_saveKeyPrefix + _currentSumSaveKey, stored)) stored = 0;
    SetCurrentSum(stored);
}

void MachineActivator::SaveCurrentSum() { _saveLoadService->SaveInt(_saveKeyPrefix + _currentSumSaveKey, _currentSum); }

void MachineActivator::AddMoney(int value) {
    // With a cost of 100 and a sum of 80, a payment of 50 is cut to 20; the equality test in
    // SetCurrentSum relies on the sum never being paid past the cost.
    value = std::clamp(value, 0, std::max(0, _cost - _currentSum));
    SetCurrentSum(_currentSum + value);
}

void MachineActivator::SetCurrentSum(int value) {
    _currentSum = value;
    SaveCurrentSum();
    CurrentSumChangedEvent.Raise(_currentSum);
    if (_currentSum == _cost) TargetSumReached();
}

void MachineActivator::TargetSumReached() {
    _isTargetSumReached = true;
    TargetSumReachedEvent.Raise();
    _machine->CreateMachine();
}

}  // namespace shopfloor
