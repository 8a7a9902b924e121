/*
 * Keeps the paid sum and funnels both the loaded value and each payment through SetCurrentSum,
 * which stores, saves, announces and, at the full price, creates the machine. A spot already paid
 * in full thus creates its machine again when it loads.
 */
#include "gamelogic/machines/unlocking/MachineActivator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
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
    const std::string key = _saveKeyPrefix + _currentSumSaveKey;
    int stored = 0;
    if (!_saveLoadService->TryLoadInt(key, stored)) stored = 0;
    // A sum outside the price (a price lowered since, a damaged save) would
    // never build, or cost more: the spot goes on from the nearest valid sum.
    const int sum = std::clamp(stored, 0, std::max(0, _cost));
    if (sum != stored) {
        engine::Log::Warning("save value \"" + key + "\" is " + std::to_string(stored) + ", outside 0.." +
                             std::to_string(_cost) + " (the price of \"" + GetSceneObject().Path() + "\"); using " +
                             std::to_string(sum));
    }
    SetCurrentSum(sum);
}

void MachineActivator::SaveCurrentSum() { _saveLoadService->SaveInt(_saveKeyPrefix + _currentSumSaveKey, _currentSum); }

void MachineActivator::AddMoney(int value) {
    // With a cost of 100 and 80 paid, 50 counts as 20 and a negative value as 0. The inner max
    // keeps the upper bound from dropping below 0, which std::clamp does not allow.
    value = std::clamp(value, 0, std::max(0, _cost - _currentSum));
    SetCurrentSum(_currentSum + value);
}

void MachineActivator::SetCurrentSum(int value) {
    _currentSum = value;
    // Saved before the event, so the sum has gone to the save service by the time listeners and
    // the machine run.
    SaveCurrentSum();
    CurrentSumChangedEvent.Raise(_currentSum);
    if (_currentSum >= _cost) TargetSumReached();
}

void MachineActivator::TargetSumReached() {
    // Set first so that listeners already read true.
    _isTargetSumReached = true;
    TargetSumReachedEvent.Raise();
    _machine->CreateMachine();
}

}  // namespace shopfloor
