/*
 * Drives the client's animator and moves its body through station jumps. Each frame the mover's
 * velocity becomes the speed parameter, while the mover's two jump events start coroutines that
 * share one handle, so a new jump replaces the running one. Both jumps turn first, fire the
 * trigger, then fly along the same curves. The way in works in world space towards the target; the
 * way back works in local space towards the parent's origin.
 */
#include "gamelogic/clients/ClientAnimationController.h"

#include <algorithm>

#include "gamelogic/characters/AgentMover.h"

namespace shopfloor {

namespace {
const int kBodySpeed = engine::Animator::StringToHash("Speed");
const int kJumpTrigger = engine::Animator::StringToHash("JumpTrigger");
const int kIsWashing = engine::Animator::StringToHash("IsWashing");
const int kIsGrooming = engine::Animator::StringToHash("IsGrooming");
const int kIsMassage = engine::Animator::StringToHash("IsMassage");

constexpr float kTurnDuration = 0.3f;
constexpr float kJumpToDuration = 0.5f;
constexpr float kJumpBackDuration = 0.8f;
}  // namespace

void ClientAnimationController::Awake() {
    _animator = GetComponent<engine::Animator>();
    if (_mover) {
        _mover->JumpToEvent.Add(this, &ClientAnimationController::OnJumpTo);
        _mover->JumpBackEvent.Add(this, &ClientAnimationController::OnJumpBack);
    }
}

void ClientAnimationController::OnDestroy() {
    if (_mover) {
        _mover->JumpToEvent.Remove(this, &ClientAnimationController::OnJumpTo);
        _mover->JumpBackEvent.Remove(this, &ClientAnimationController::OnJumpBack);
    }
}

void ClientAnimationController::Update() {
    if (_mover) SetSpeed(_mover->CurrentVelocity().Magnitude());
}

void ClientAnimationController::SetSpeed(float speed) {
    // Scales the speed to the animator's parameter: 8 units per second becomes 1, and 2 becomes
    // 0.25.
    if (_animator) _animator->SetFloat(kBodySpeed, speed * 0.125f);
}

void ClientAnimationController::SetIsWashing(bool value) {
    // Only real changes reach the animator; the field, not the animator, is what this compares
    // with.
    if (_isWashing == value) return;
    _isWashing = value;
    if (_animator) _animator->SetBool(kIsWashing, value);
}

void ClientAnimationController::SetIsGrooming(bool value) {
    if (_isGrooming == value) return;
    _isGrooming = value;
    if (_animator) _animator->SetBool(kIsGrooming, value);
}

void ClientAnimationController::SetIsMassage(bool value) {
    if (_isMassage == value) return;
    _isMassage = value;
    if (_animator) _animator->SetBool(kIsMassage, value);
}

// --- jumps -------------------------------------------------------------------

void ClientAnimationController::StartJump(engine::Routine routine) {
    // Two jumps running together would both write the body's position and rotation each frame.
    StopRoutine(_jump);
    _jump = {};
    _jump = StartRoutine(std::move(routine));
}

void ClientAnimationController::OnJumpTo(engine::SceneObject* target) { StartJump(JumpToRoutine(target)); }

void ClientAnimationController::OnJumpBack() { StartJump(JumpBackRoutine()); }

// Turns the body to face the point and only then fires the jump trigger, so the jump animation
// starts with the flight that follows. At least one frame passes, whatever the duration.
engine::Routine ClientAnimationController::Turn(engine::Vector3 point, float duration) {
    engine::SceneObject& body = GetSceneObject();
    const engine::Quaternion start = body.Rotation();
    const engine::Quaternion finish = engine::Quaternion::LookRotation(point - body.Position());
    float elapsed = 0;
    do {
        elapsed += GetTime().deltaTime;
        body.SetRotation(engine::Quaternion::Lerp(start, finish, elapsed / duration));
        co_await engine::WaitForNextFrame{};
    } while (elapsed < duration);
    // The last step may pass the end, such as 0.32 / 0.3 = 1.07, so the exact rotation is set
    // here.
    body.SetRotation(finish);
    if (_animator) _animator->SetTrigger(kJumpTrigger);
}

// Takes a Ref, not the raw pointer of the event, so that the routine can notice between frames
// that the target is gone.
engine::Routine ClientAnimationController::JumpToRoutine(engine::Ref<engine::SceneObject> target) {
    if (!target) co_return;
    engine::SceneObject& body = GetSceneObject();
    // Stored before the turn; the flight starts from it, and JumpBackRoutine later turns to face
    // it.
    _startJumpPos = body.Position();
    co_await Turn(target->Position(), kTurnDuration);

    const engine::Quaternion turned = body.Rotation();
    float elapsed = 0;
    do {
        if (!target) co_return;
        elapsed += GetTime().deltaTime;
        const float s = elapsed / kJumpToDuration;
        // Worked out anew each frame, so the flight still ends on a target that moves.
        const engine::Vector3 way = target->Position() - _startJumpPos;
        // The clamp keeps the body between start and target even if the curve goes beyond 0..1;
        // the height added below is not clamped.
        engine::Vector3 position = _startJumpPos + way * std::clamp(_moveCurve.Evaluate(s), 0.0f, 1.0f);
        position.y += _high * _hightCurve.Evaluate(s);
        body.SetPosition(position);
        body.SetRotation(engine::Quaternion::Lerp(turned, target->Rotation(), s));
        co_await engine::WaitForNextFrame{};
    } while (elapsed < kJumpToDuration);
    if (!target) co_return;
    body.SetPosition(target->Position());
    body.SetRotation(target->Rotation());
}

engine::Routine ClientAnimationController::JumpBackRoutine() {
    engine::SceneObject& body = GetSceneObject();
    co_await Turn(_startJumpPos, kTurnDuration);

    const engine::Vector3 from = body.LocalPosition();
    const engine::Quaternion fromRotation = body.LocalRotation();
    float elapsed = 0;
    do {
        elapsed += GetTime().deltaTime;
        const float s = elapsed / kJumpBackDuration;
        // Shrinks the local offset to zero: from (2, 0, 4) with a curve value of 0.25 it gives
        // (1.5, 0, 3), before the height is added.
        engine::Vector3 position = from - from * std::clamp(_moveCurve.Evaluate(s), 0.0f, 1.0f);
        position.y += _high * _hightCurve.Evaluate(s);
        body.SetLocalPosition(position);
        body.SetLocalRotation(engine::Quaternion::Lerp(fromRotation, engine::Quaternion::Identity(), s));
        co_await engine::WaitForNextFrame{};
    } while (elapsed < kJumpBackDuration);
    // Removes what the height curve or the last step may have left, so the body sits exactly on
    // its parent again.
    body.SetLocalPosition(engine::Vector3::Zero());
    body.SetLocalRotation(engine::Quaternion::Identity());
}

}  // namespace shopfloor
