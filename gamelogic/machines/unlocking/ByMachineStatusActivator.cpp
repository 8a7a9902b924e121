/*
 * Recomputes one visibility flag from the machine and the variables when either reports a change.
 * The handlers ignore their arguments and read the current state, so a single refresh path serves
 * both events and the first call from Start.
 */
#include "gamelogic/machines/unlocking/ByMachineStatusActivator.h"

namespace shopfloor {

void ByMachineStatusActivator::Start() {
    if (_machine) _machine->CreateMachineEvent.Add(this, &ByMachineStatusActivator::OnMachineCreated);
    for (auto& variable : _saveableVariables) {
        if (!variable) continue;
        variable->Initialize();
        variable->ValueChangedEvent.Add(this, &ByMachineStatusActivator::OnValueChanged);
    }
    _subscribed = true;
    Refresh();
}

void ByMachineStatusActivator::OnDestroy() {
    // No handler was added if Start never ran.
    if (!_subscribed) return;
    if (_machine) _machine->CreateMachineEvent.Remove(this, &ByMachineStatusActivator::OnMachineCreated);
    for (auto& variable : _saveableVariables) {
        if (variable) variable->ValueChangedEvent.Remove(this, &ByMachineStatusActivator::OnValueChanged);
    }
}

// An empty list counts as all at maximum, so the object stays hidden. With a built machine and
// values 3 of 3 and 1 of 2 the result is true.
bool ByMachineStatusActivator::WantedState() const {
    bool allAtMax = true;
    for (const auto& variable : _saveableVariables) {
        if (variable && variable->Value() != variable->MaxValue()) allAtMax = false;
    }
    const bool waitingForMachine = _machine && !_machine->IsCreated();
    return !allAtMax && !waitingForMachine;
}

void ByMachineStatusActivator::Refresh() {
    const bool wanted = WantedState();
    // The first refresh applies the wanted state even when it equals the
    // initial flag, so an object the scene has active is hidden as it should.
    if (_refreshed && wanted == _isActive) return;
    _refreshed = true;
    _isActive = wanted;
    if (_activatedObject) _activatedObject->SetActive(_isActive);
}

}  // namespace shopfloor
