/*
 * Moves its object toward the target one step at a time. The three update hooks compare themselves
 * with the configured mode, so just one of them calls Follow, passing the delta time of its own
 * kind of step. Follow then treats position and rotation separately, under the same follow mode.
 */
#include "gamelogic/ui/Follower.h"

#include <algorithm>

namespace shopfloor {

void Follower::FixedUpdate() {
    if (_updateMode == UpdateMode::FIXEDSTEP) Follow(GetTime().fixedDeltaTime);
}

void Follower::Update() {
    if (_updateMode == UpdateMode::FRAME) Follow(GetTime().deltaTime);
}

void Follower::LateUpdate() {
    if (_updateMode == UpdateMode::LATEFRAME) Follow(GetTime().deltaTime);
}

void Follower::Follow(float dt) {
    if (!_followTarget || !_transform) return;
    // This is a share of the remaining distance, not a speed in units: with _speed 5 and dt 0.02,
    // k is 0.1, so a LERP step covers a tenth of what is left and slows down as it nears the
    // target.
    const float k = _speed * dt;
    const float clamped = std::clamp(k, 0.0f, 1.0f);
    if (_isMove) {
        const engine::Vector3 from = _transform->Position();
        const engine::Vector3 to = _followTarget->Position();
        switch (_followMode) {
            case FollowMode::LERP: _transform->SetPosition(from + (to - from) * clamped); break;
            case FollowMode::SLERP: _transform->SetPosition(SlerpPositionUnclamped(from, to, clamped)); break;
            // Here k is passed unclamped: with _speed 30 and dt 0.05 it is 1.5, and the step goes
            // past the target.
            case FollowMode::SLERPUNCLAMPED: _transform->SetPosition(SlerpPositionUnclamped(from, to, k)); break;
            case FollowMode::MOVETOWARDS:
                // This mode ignores _speed. With _maxDeltaPos 1 and dt 0.02 a step covers at most
                // 0.02 units, whatever the distance left.
                _transform->SetPosition(engine::Vector3::MoveTowards(from, to, _maxDeltaPos * dt));
                break;
        }
    }
    if (_isRotate) {
        const engine::Quaternion from = _transform->Rotation();
        const engine::Quaternion to = _followTarget->Rotation();
        switch (_followMode) {
            case FollowMode::LERP: _transform->SetRotation(engine::Quaternion::Lerp(from, to, clamped)); break;
            case FollowMode::SLERP: _transform->SetRotation(engine::Quaternion::Slerp(from, to, clamped)); break;
            case FollowMode::SLERPUNCLAMPED: _transform->SetRotation(SlerpRotationUnclamped(from, to, k)); break;
            case FollowMode::MOVETOWARDS:
                _transform->SetRotation(engine::Quaternion::RotateTowards(from, to, _maxDeltaRot * dt));
                break;
        }
    }
}

}  // namespace shopfloor
