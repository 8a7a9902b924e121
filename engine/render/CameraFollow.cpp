/*
 * Places an object so that it looks at a bounded point near its target. Follow turns it to the
 * fixed angle at once and only smooths the position, while SnapToTarget skips the smoothing.
 */
#include "engine/render/CameraFollow.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector3 CameraFollow::LookPoint(Vector3 at) const {
    Vector3 point = at + targetOffset;
    if (!bounded) return point;
    // std::clamp needs lo <= hi; a crossed pair such as 4 and 2 gives the middle, 3.
    auto bound = [](float v, float lo, float hi) { return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) * 0.5f; };
    point.x = bound(point.x, boundsMin.x, boundsMax.x);
    point.z = bound(point.z, boundsMin.z, boundsMax.z);
    return point;
}

Vector3 CameraFollow::DesiredPosition() const {
    if (!target) return GetSceneObject().Position();
    return PositionLookingAt(LookPoint(target->Position()));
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
    // With smoothing 6 and a step of 1/60 s, the share is 1 - exp(-0.1), about 0.095.
    self.SetPosition(Vector3::Lerp(self.Position(), desired, share));
}

void CameraFollow::SnapToTarget() {
    if (!target) return;
    GetSceneObject().SetRotation(ViewRotation());
    GetSceneObject().SetPosition(DesiredPosition());
}

}  // namespace engine
