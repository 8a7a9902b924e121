/*
 * Turns the level into a room index and copies that room's two corners from parallel lists to the
 * following camera. Start applies the current level, and the level event applies later ones.
 */
#include "gamelogic/room/RoomCameraBounds.h"

#include <algorithm>
#include <stdexcept>

#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

// With 3 rooms, level 1 gives 0 and level 5 gives 2. With no rooms the result is still 0, which is
// why Apply rejects an empty list before it indexes.
int RoomCameraBounds::RoomId(int level, int rooms) { return std::clamp(level - 1, 0, std::max(rooms - 1, 0)); }

void RoomCameraBounds::Awake() {
    _gameVariables = AllServices::Container().Single<IGameVariables>();
    if (!_gameVariables) throw std::logic_error("RoomCameraBounds needs the game variables service");
    // Apply derives the index from the size of _boundsMin alone and uses it on both lists, so
    // their sizes must match.
    if (_boundsMin.size() != _boundsMax.size()) {
        throw std::logic_error("RoomCameraBounds: _boundsMin and _boundsMax list different numbers of rooms");
    }
    _gameVariables->ChangeLevelNumberEvent.Add(this, &RoomCameraBounds::Apply);
}

void RoomCameraBounds::Start() { Apply(_gameVariables->LevelNumber()); }

void RoomCameraBounds::OnDestroy() {
    if (_gameVariables) _gameVariables->ChangeLevelNumberEvent.Remove(this, &RoomCameraBounds::Apply);
}

void RoomCameraBounds::Apply(int level) {
    if (!_cameraFollow || _boundsMin.empty()) return;
    const auto room = static_cast<size_t>(RoomId(level, static_cast<int>(_boundsMin.size())));
    _cameraFollow->bounded = true;
    _cameraFollow->boundsMin = _boundsMin[room];
    _cameraFollow->boundsMax = _boundsMax[room];
}

}  // namespace shopfloor
