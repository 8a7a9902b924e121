/*
 * Drops the object's parent and rotation at the start, then steers it towards the target each
 * frame with a smoothed velocity.
 */
#include "core/items/UpAnchor.h"

#include <algorithm>

namespace shopfloor {

void UpAnchor::Start() {
    engine::SceneObject& self = GetSceneObject();
    self.SetParent(nullptr, true);
    self.SetRotation(engine::Quaternion::Identity());
}

void UpAnchor::Update() {
    if (!_target) return;
    engine::SceneObject& self = GetSceneObject();
    const float dt = GetTime().deltaTime;
    _heading = _target->Position() - self.Position();
    _sqrDistance = std::clamp(_heading.SqrMagnitude(), 0.0f, _maxSpeedSqrDeviation);
    _direction = _heading.Normalized();
    // With the default settings, a lag of 0.5 squares to 0.25 and gives speed 2.5.
    const float speed = _maxSpeed * (_sqrDistance / _maxSpeedSqrDeviation);
    _targetVelocity = _direction * speed;
    // The clamp keeps a long frame from overshooting the target velocity.
    _currentVelocity = engine::Vector3::Lerp(_currentVelocity, _targetVelocity, std::clamp(_inertia * dt, 0.0f, 1.0f));
    self.SetPosition(self.Position() + _currentVelocity * dt);
}

}  // namespace shopfloor
