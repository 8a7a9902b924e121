/*
 * Turns level numbers into room ids and drives both the room view's animator and the active
 * geometry from them. Awake caps the stored level before it subscribes, so an event raised by that
 * correction does not reach the handler here. Start then shows the room without a delay, and later
 * level changes go through OnLevelNumberChanged.
 */
#include "gamelogic/room/LevelRoomChanger.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/saveload/RavoTool.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

const int LevelRoomChanger::RoomIdHash = engine::Animator::StringToHash(LevelRoomChanger::RoomIdParameter);

void LevelRoomChanger::Awake() {
    _gameVariables = AllServices::Container().Single<IGameVariables>();
    // Start and Awake itself use the service without further checks, so a missing one has to stop
    // here.
    if (!_gameVariables) throw std::logic_error("LevelRoomChanger needs the game variables service");
    // A stored level beyond the last room is a broken save: back to the last.
    if (!_roomsGeometrys.empty()) _gameVariables->LimitLevelNumber(static_cast<int>(_roomsGeometrys.size()));
    _gameVariables->ChangeLevelNumberEvent.Add(this, &LevelRoomChanger::OnLevelNumberChanged);
}

void LevelRoomChanger::OnDestroy() {
    if (_gameVariables) _gameVariables->ChangeLevelNumberEvent.Remove(this, &LevelRoomChanger::OnLevelNumberChanged);
}

// With three rooms, level 1 gives 0, level 3 gives 2 and level 7 also gives 2. The inner max keeps
// the upper bound at 0 for an empty list, because std::clamp requires low <= high.
int LevelRoomChanger::RoomIdOfLevel(int level) const {
    const int last = static_cast<int>(_roomsGeometrys.size()) - 1;
    return std::clamp(level - 1, 0, std::max(0, last));
}

void LevelRoomChanger::Start() {
    for (const auto& geometry : _roomsGeometrys) {
        if (geometry) geometry->SetActive(false);
    }
    _currentRoomId = RoomIdOfLevel(_gameVariables->LevelNumber());
    StartRoutine(SwitchGeometry(_currentRoomId, 0));
    _roomView->SetInteger(RoomIdHash, _currentRoomId);
}

void LevelRoomChanger::OnLevelNumberChanged(int level) {
    const int roomId = RoomIdOfLevel(level);
    if (roomId == _currentRoomId) return;
    if (_impulseHook) {
        _impulseHook();
    } else if (_impulse) {
        _impulse->GenerateImpulse();
    }
    RavoTool::Vibrate(engine::HapticKind::HeavyImpact);
    _roomView->SetInteger(RoomIdHash, roomId);
    StartRoutine(SwitchGeometry(roomId, _bakeDelay));
    // The id is recorded now, not when the geometry switches, so another level event for the same
    // room during the delay is ignored.
    _currentRoomId = roomId;
}

engine::Routine LevelRoomChanger::SwitchGeometry(int roomId, float delay) {
    // At start the stored room is shown at once: a frame without any room
    // would leave the navigation without its floor and move everyone off it.
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    RavoTool::Vibrate(engine::HapticKind::Success);
    // Switching everything off first means the routine need not know which room was showing.
    for (const auto& geometry : _roomsGeometrys) {
        if (geometry) geometry->SetActive(false);
    }
    if (_roomsGeometrys[static_cast<size_t>(roomId)]) _roomsGeometrys[static_cast<size_t>(roomId)]->SetActive(true);
}

}  // namespace shopfloor
