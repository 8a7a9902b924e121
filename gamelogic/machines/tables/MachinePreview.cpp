/*
 * Listens to one machine event and answers with a timed view: wait the delay, switch the camera
 * object on, wait the duration, switch it off. Each preview is its own routine, and they share the
 * camera through the _viewsOn counter.
 */
#include "gamelogic/machines/tables/MachinePreview.h"

namespace shopfloor {

// Awake and OnDestroy both find the event here, so the machine and the action must stay the same
// in between. NONE or no machine gives nullptr, and nothing is watched.
engine::Event<Machine&>* MachinePreview::WatchedEvent() const {
    if (!_machine) return nullptr;
    switch (_previewAction) {
        case MachineActionType::CREATE: return &_machine->CreateMachineEvent;
        case MachineActionType::OPEN: return &_machine->OpenMachineEvent;
        case MachineActionType::NONE: break;
    }
    return nullptr;
}

void MachinePreview::Awake() {
    if (auto* event = WatchedEvent()) event->Add(this, &MachinePreview::OnMachineAction);
}

void MachinePreview::Start() { StartRoutine(Settle()); }

void MachinePreview::OnDestroy() {
    if (auto* event = WatchedEvent()) event->Remove(this, &MachinePreview::OnMachineAction);
    // A view this preview switched on does not outlive it.
    if (_viewsOn > 0 && _camera) _camera->SetActive(false);
}

engine::Routine MachinePreview::Settle() {
    co_await engine::WaitForSeconds{InitDelay};
    _waitAction = true;
}

void MachinePreview::OnMachineAction(Machine&) {
    if (_waitAction) Preview(_previewDelay, _previewDuration);
}

void MachinePreview::Preview(float delay, float duration) { StartRoutine(PreviewRoutine(delay, duration)); }

engine::Routine MachinePreview::PreviewRoutine(float delay, float duration) {
    co_await engine::WaitForSeconds{delay};
    // Two previews started at 0 s and 1 s with delay 1 and duration 1.5 count 1, 2, 1, 0; the view
    // goes off at 3.5 s, not at 2.5 s.
    ++_viewsOn;
    if (_camera) _camera->SetActive(true);
    co_await engine::WaitForSeconds{duration};
    if (--_viewsOn == 0 && _camera) _camera->SetActive(false);
}

}  // namespace shopfloor
