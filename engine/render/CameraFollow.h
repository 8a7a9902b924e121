#pragma once
// Keeps its object (the camera) behind and above a target at the fixed
// three-quarter angle: `pitch` degrees down, turned by `yaw`, `distance`
// metres from the target's point `targetOffset`. It closes in smoothly
// (`smoothing` per second; 0 snaps) and starts in place.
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

    Quaternion ViewRotation() const { return Quaternion::Euler(pitch, yaw, 0); }
    // Where the camera belongs now; its own position without a target.
    Vector3 DesiredPosition() const;
    void Follow(float deltaTime);
    void SnapToTarget();

    static void Describe(Fields<CameraFollow>& f) {
        f.Field("target", &CameraFollow::target).Field("distance", &CameraFollow::distance);
        f.Field("pitch", &CameraFollow::pitch).Field("yaw", &CameraFollow::yaw);
        f.Field("smoothing", &CameraFollow::smoothing).Field("targetOffset", &CameraFollow::targetOffset);
    }

protected:
    void Start() override { SnapToTarget(); }
    void LateUpdate() override { Follow(GetTime().deltaTime); }
};

}  // namespace engine
