#pragma once
// Keeps exactly one room geometry active: the room of the current level,
// clamp(level - 1, 0, rooms - 1). A level change that moves to another room
// shakes the camera, sets "RoomId" on the room view and switches the geometry
// after _bakeDelay; at start the stored level's room shows without a shake.
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/render/CameraImpulse.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class IGameVariables;

class LevelRoomChanger : public engine::Component {
public:
    static constexpr const char* RoomIdParameter = "RoomId";

    // Replaces the camera shake of a room change (by default `_impulse`, the
    // scene's camera impulse; without one a room change has no shake).
    void SetImpulse(std::function<void()> impulse) { _impulseHook = std::move(impulse); }

    int CurrentRoomId() const { return _currentRoomId; }
    int RoomIdOfLevel(int level) const;

    static void Describe(engine::Fields<LevelRoomChanger>& f) {
        f.Field("_bakeDelay", &LevelRoomChanger::_bakeDelay);
        f.Field("_roomsGeometrys", &LevelRoomChanger::_roomsGeometrys).Required();
        f.Field("_roomView", &LevelRoomChanger::_roomView).Required();
        f.Field("_impulse", &LevelRoomChanger::_impulse);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLevelNumberChanged(int level);
    engine::Routine SwitchGeometry(int roomId, float delay);

    static const int RoomIdHash;

    float _bakeDelay = 0;
    std::vector<engine::Ref<engine::SceneObject>> _roomsGeometrys;
    engine::Ref<engine::Animator> _roomView;
    engine::Ref<engine::CameraImpulse> _impulse;
    std::function<void()> _impulseHook;
    IGameVariables* _gameVariables = nullptr;
    int _currentRoomId = 0;
};

}  // namespace shopfloor
