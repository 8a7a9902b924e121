/*
 * Moves a UI element towards the screen point of a world object. Update and FixedUpdate each check
 * _updateMode, and the matching one calls Follow with its own time step. Follow does its sums in
 * screen pixels, using CanvasScale to convert from and to the element's local units.
 */
#include "gamelogic/ui/UiSpaceFollower.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"

namespace shopfloor {

float UiSpaceFollower::CanvasScale() const {
    const auto* canvas = GetSceneObject().GetComponentInParent<engine::UiCanvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Follow divides by this value, so a zero or negative factor is replaced by 1.
    return scale > 0 ? scale : 1.0f;
}

engine::Vector2 UiSpaceFollower::ScreenPosition() const {
    const engine::Vector3 local = GetSceneObject().LocalPosition();
    const float scale = CanvasScale();
    return {local.x * scale, local.y * scale};
}

void UiSpaceFollower::Awake() {
    if (auto* rect = GetComponent<engine::UiRect>()) rect->followsWorld = true;
}

void UiSpaceFollower::FixedUpdate() {
    if (_updateMode == UpdateMode::FIXEDSTEP) Follow(GetTime().fixedDeltaTime);
}

void UiSpaceFollower::Update() {
    if (_updateMode == UpdateMode::FRAME) Follow(GetTime().deltaTime);
}

void UiSpaceFollower::Follow(float dt) {
    if (!_target || !_isMove) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vector3 seen = camera->WorldToScreenPoint(_target->Position());
    if (seen.z <= 0) return;  // behind the camera
    const engine::Vector2 at = ScreenPosition();
    const engine::Vector3 from{at.x, at.y, 0};
    const engine::Vector3 to{seen.x + _screenOffset.x, seen.y + _screenOffset.y, 0};
    // The share of the remaining way to cover: with _smoothnes 0.8 and 100 pixels left, LERP moves
    // 20 now and 16 of the remaining 80 next time. The time step plays no part in this share.
    const float k = 1 - _smoothnes;
    engine::Vector3 next;
    switch (_followMode) {
        case FollowMode::LERP: next = from + (to - from) * std::clamp(k, 0.0f, 1.0f); break;
        case FollowMode::SLERP: next = SlerpPositionUnclamped(from, to, std::clamp(k, 0.0f, 1.0f)); break;
        case FollowMode::SLERPUNCLAMPED: next = SlerpPositionUnclamped(from, to, k); break;
        case FollowMode::MOVETOWARDS: next = engine::Vector3::MoveTowards(from, to, _maxDeltaPos * dt); break;
    }
    // Back from pixels to local units: at scale 2, pixel 300 becomes local 150.
    const float scale = CanvasScale();
    const engine::Vector3 local = GetSceneObject().LocalPosition();
    GetSceneObject().SetLocalPosition({next.x / scale, next.y / scale, local.z});
}

}  // namespace shopfloor
