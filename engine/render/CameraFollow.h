#pragma once
// Keeps its object (the camera) behind and above a target at the fixed
// three-quarter angle: `pitch` degrees down, turned by `yaw`, `distance`
// metres from the target's point `targetOffset`. It closes in smoothly
// (`smoothing` per second; 0 snaps) and starts in place. While `bounded`, the
// point it looks at stays within boundsMin..boundsMax on the floor (x and z;
// an axis whose min is above its max is held at the middle), so the view
// keeps to the part of the world that is open.
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class CameraFollow : public Component {
public:
    Ref<SceneObject> target;
    float distance = 18;
    float pitch = 50;
    float yaw = 0;
    float smoothing = 6;
    Vector3 targetOffset;
    bool bounded = false;
    Vector3 boundsMin;
    Vector3 boundsMax;

    Quaternion ViewRotation() const { return Quaternion::Euler(pitch, yaw, 0); }
    // Where the camera belongs now; its own position without a target.
    Vector3 DesiredPosition() const;
    // The point looked at for a target at `at`: the target point, bounded.
    Vector3 LookPoint(Vector3 at) const;
    // Where the camera belongs to look at `point` (no bounds applied).
    Vector3 PositionLookingAt(Vector3 point) const { return point - ViewRotation() * Vector3::Forward() * distance; }
    void Follow(float deltaTime);
    void SnapToTarget();

    static void Describe(Fields<CameraFollow>& f) {
        f.Field("target", &CameraFollow::target).Field("distance", &CameraFollow::distance);
        f.Field("pitch", &CameraFollow::pitch).Field("yaw", &CameraFollow::yaw);
        f.Field("smoothing", &CameraFollow::smoothing).Field("targetOffset", &CameraFollow::targetOffset);
        f.Field("bounded", &CameraFollow::bounded).Field("boundsMin", &CameraFollow::boundsMin);
        f.Field("boundsMax", &CameraFollow::boundsMax);
    }

protected:
    void Start() override { SnapToTarget(); }
    void LateUpdate() override { Follow(GetTime().deltaTime); }
};

}  // namespace engine
