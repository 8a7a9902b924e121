/*
 * Shows a point of interest by placing a second camera view over it, switching the view's object
 * on and letting a routine switch it off again. Created machines and room changes both lead to
 * Show, and a room on view is not interrupted by a machine. Start records the time and the current
 * room, against which later events are judged.
 */
#include "gamelogic/room/CameraShowcase.h"

#include <stdexcept>

#include "engine/scene/World.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/room/RoomCameraBounds.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void CameraShowcase::Awake() {
    _gameVariables = AllServices::Container().Single<IGameVariables>();
    if (!_gameVariables) throw std::logic_error("CameraShowcase needs the game variables service");
    _gameVariables->ChangeLevelNumberEvent.Add(this, &CameraShowcase::OnLevel);
    if (_view) _view->GetSceneObject().SetActive(false);
}

void CameraShowcase::Start() {
    _started = true;
    _startedAt = GetTime().unscaledTime;
    _roomId = RoomCameraBounds::RoomId(_gameVariables->LevelNumber(), static_cast<int>(_roomPoints.size()));
    for (Machine* machine : GetWorld().FindObjectsOfType<Machine>(true)) {
        machine->CreateMachineEvent.Add(this, &CameraShowcase::OnMachineCreated);
        _machines.emplace_back(machine);
    }
}

void CameraShowcase::OnDestroy() {
    if (_gameVariables) _gameVariables->ChangeLevelNumberEvent.Remove(this, &CameraShowcase::OnLevel);
    for (const auto& machine : _machines) {
        if (machine) machine->CreateMachineEvent.Remove(this, &CameraShowcase::OnMachineCreated);
    }
}

void CameraShowcase::OnLevel(int level) {
    if (_roomPoints.empty()) return;
    const int room = RoomCameraBounds::RoomId(level, static_cast<int>(_roomPoints.size()));
    // Levels beyond the last room share its id and move nothing: with 3 points, levels 3 and 4
    // both give room 2.
    if (room == _roomId) return;
    // Stored even when nothing can be shown, so the next level is compared with the right room.
    _roomId = room;
    if (const auto& point = _roomPoints[static_cast<size_t>(room)]; point && _started) Show(point->Position(), true);
}

void CameraShowcase::OnMachineCreated(Machine& machine) {
    // Unscaled time keeps this window the same length at any game speed. With the default 1.5, an
    // event 1 second after Start is ignored.
    if (GetTime().unscaledTime - _startedAt < _settleTime) return;
    // The room that a level-up machine opens is the better thing to show.
    if (_showing && _showingRoom) return;
    Show(machine.GetSceneObject().Position(), false);
}

void CameraShowcase::Show(engine::Vector3 point, bool room) {
    if (!_view || !_cameraFollow || !IsActiveAndEnabled()) return;
    engine::SceneObject& view = _view->GetSceneObject();
    view.SetPosition(_cameraFollow->PositionLookingAt(_cameraFollow->LookPoint(point)));
    view.SetRotation(_cameraFollow->ViewRotation());
    _showingRoom = room;
    // The earlier countdown has to stop, or it would switch the view off partway through this
    // showing.
    if (_routine) StopRoutine(_routine);
    // Re-activated, so that it is the newest view even when it was showing already.
    view.SetActive(false);
    view.SetActive(true);
    _showing = true;
    _routine = StartRoutine(ShowFor(_duration));
}

engine::Routine CameraShowcase::ShowFor(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (_view) _view->GetSceneObject().SetActive(false);
    _showing = false;
    _showingRoom = false;
}

}  // namespace shopfloor
