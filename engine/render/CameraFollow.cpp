#include "engine/render/CameraFollow.h"

#include <cmath>

namespace engine {

Vector3 CameraFollow::DesiredPosition() const {
    if (!target) return GetSceneObject().Position();
    return target->Position() + targetOffset - ViewRotation() * Vector3::Forward() * distance;
}

void CameraFollow::Follow(float deltaTime) {
    if (!target) return;  // without a target the camera keeps its placement
    SceneObject& self = GetSceneObject();
    self.SetRotation(ViewRotation());
    const Vector3 desired = DesiredPosition();
    if (smoothing <= 0) {
        self.SetPosition(desired);
        return;
    }
    // Frame-rate independent approach: the same share of the gap per second.
    const float share = 1.0f - std::exp(-smoothing * deltaTime);
    self.SetPosition(Vector3::Lerp(self.Position(), desired, share));
}

void CameraFollow::SnapToTarget() {
    if (!target) return;
    GetSceneObject().SetRotation(ViewRotation());
    GetSceneObject().SetPosition(DesiredPosition());
}

}  // namespace engine
