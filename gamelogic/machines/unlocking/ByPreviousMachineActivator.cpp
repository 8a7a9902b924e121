/*
 * Subscribes to the one machine event the trigger action selects and answers it with the result
 * action. Subscribing in Awake matters because Machine::Start raises the events again for saved
 * state.
 */
#include "gamelogic/machines/unlocking/ByPreviousMachineActivator.h"

namespace shopfloor {

// Awake and OnDestroy both ask here, so they agree on the event; null means no subscription.
engine::Event<Machine&>* ByPreviousMachineActivator::TriggerEvent() const {
    if (!_previousMachine) return nullptr;
    switch (_triggerAction) {
        case MachineActionType::CREATE: return &_previousMachine->CreateMachineEvent;
        case MachineActionType::OPEN: return &_previousMachine->OpenMachineEvent;
        case MachineActionType::NONE: break;
    }
    return nullptr;
}

void ByPreviousMachineActivator::Awake() {
    if (auto* event = TriggerEvent()) event->Add(this, &ByPreviousMachineActivator::OnPreviousMachine);
}

void ByPreviousMachineActivator::OnDestroy() {
    if (auto* event = TriggerEvent()) event->Remove(this, &ByPreviousMachineActivator::OnPreviousMachine);
}

void ByPreviousMachineActivator::OnPreviousMachine(Machine&) {
    // The checks keep a repeated trigger from running CreateMachine, and its event, again.
    switch (_resultAction) {
        case MachineActionType::CREATE:
            if (!_activatedMachine->IsCreated()) _activatedMachine->CreateMachine();
            break;
        case MachineActionType::OPEN:
            if (!_activatedMachine->IsOpen()) _activatedMachine->OpenMachine();
            break;
        case MachineActionType::NONE: break;
    }
}

}  // namespace shopfloor
