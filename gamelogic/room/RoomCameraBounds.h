#pragma once
// Keeps the following camera within the rooms that are open: per room id (the
// level's room, as LevelRoomChanger counts them) the range on the floor that
// the camera may look at, set at start and whenever the level opens a room.
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/render/CameraFollow.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class IGameVariables;

class RoomCameraBounds : public engine::Component {
public:
    // The room id of a level with `rooms` rooms: level 1 is room 0, the last room stays.
    static int RoomId(int level, int rooms);

    static void Describe(engine::Fields<RoomCameraBounds>& f) {
        f.Field("_cameraFollow", &RoomCameraBounds::_cameraFollow).Required();
        f.Field("_boundsMin", &RoomCameraBounds::_boundsMin).Required();
        f.Field("_boundsMax", &RoomCameraBounds::_boundsMax).Required();
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(int level);

    engine::Ref<engine::CameraFollow> _cameraFollow;
    std::vector<engine::Vector3> _boundsMin;
    std::vector<engine::Vector3> _boundsMax;
    IGameVariables* _gameVariables = nullptr;
};

}  // namespace shopfloor
