/*
 * Plays a camera view of the table after its machine's create event: each event starts a routine
 * that waits, checks the settled flag and then holds the view on. Overlapping routines share the
 * camera through _viewsOn.
 */
#include "gamelogic/machines/tables/MachineTable.h"

namespace shopfloor {

void MachineTable::Start() {
    // Settling starts even without a machine to watch, so IsSettled does not depend on one.
    StartRoutine(Settle());
    if (Machine* machine = WatchedMachine().Get()) {
        machine->CreateMachineEvent.Add(this, &MachineTable::OnMachineCreated);
        _subscribed = true;
    }
}

void MachineTable::OnDestroy() {
    if (_subscribed && WatchedMachine())
        WatchedMachine()->CreateMachineEvent.Remove(this, &MachineTable::OnMachineCreated);
    if (_viewsOn > 0 && _cameraObject) _cameraObject->SetActive(false);
}

engine::Routine MachineTable::Settle() {
    co_await engine::WaitForSeconds{SettleSeconds};
    _flag1 = true;
}

void MachineTable::OnMachineCreated(Machine&) { StartRoutine(CreateRoutine()); }

engine::Routine MachineTable::CreateRoutine() {
    co_await engine::WaitForSeconds{ViewDelay};
    // The flag is read when the delay ends, not when the event arrives: an event at 1 s is tested
    // at 4 s, before settling at 5 s, and shows nothing.
    if (_flag1) co_await ViewRoutine();
}

engine::Routine MachineTable::ViewRoutine() {
    ++_viewsOn;
    if (_cameraObject) _cameraObject->SetActive(true);
    co_await engine::WaitForSeconds{_initViewDuration};
    if (--_viewsOn == 0 && _cameraObject) _cameraObject->SetActive(false);
}

}  // namespace shopfloor
