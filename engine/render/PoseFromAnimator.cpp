/*
 * Turns animator parameters into local poses that are laid over the scene's transforms. Advance
 * does the time-dependent work: it moves linear weights such as _carry and _open towards 0 or 1
 * and keeps the bob's speed and phase. The const pose methods read those weights, round them off
 * with Smooth and build offsets, turns and scales without changing any state. PoseInWorld turns
 * such a pose into a world-space matrix.
 */
#include "engine/render/PoseFromAnimator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"

namespace engine {

namespace {

const int kSpeed = Animator::StringToHash("Speed");
const int kStackIsEmpty = Animator::StringToHash("StackIsEmpty");
const int kIsWashing = Animator::StringToHash("IsWashing");
const int kIsGrooming = Animator::StringToHash("IsGrooming");
const int kIsMassage = Animator::StringToHash("IsMassage");

// Moves `value` towards `target` by at most `step`.
float Towards(float value, float target, float step) {
    if (value < target) return std::min(value + step, target);
    return std::max(value - step, target);
}

// Flat at both ends, so a linear weight starts and stops softly: 0.25 gives 0.0625 * 2.5 = 0.156,
// and 0.5 stays 0.5.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

std::optional<Matrix4x4> PoseInWorld(const SceneObject& object, const LocalPose& pose) {
    const Vector3 scale = object.LossyScale();
    // The inverse below divides by these, so a near-zero axis has to leave first.
    if (std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f || std::abs(scale.z) < 1e-6f) return std::nullopt;
    const Quaternion rotation = object.Rotation();
    // Undoes the object's transform in reverse order: the rightmost factor acts first, so move
    // back, turn back, then unscale.
    const Matrix4x4 inverse = Matrix4x4::Scale({1 / scale.x, 1 / scale.y, 1 / scale.z}) *
                              Matrix4x4::TRS({}, rotation.Inverse(), Vector3::One()) *
                              Matrix4x4::Translate(object.Position() * -1.0f);
    return Matrix4x4::TRS(object.Position(), rotation, scale) *
           Matrix4x4::TRS(pose.position, pose.rotation, pose.scale) * inverse;
}

void PoseFromAnimator::Awake() {
    _animator = GetComponent<Animator>();
    _openName = openParameter;
    _openId = Animator::StringToHash(openParameter);
}

void PoseFromAnimator::LateUpdate() { Advance(GetTime().deltaTime); }

void PoseFromAnimator::Advance(float deltaTime) {
    if (!animator && !_animator) _animator = GetComponent<Animator>();
    if (openParameter != _openName) {  // set by code after the object woke
        _openName = openParameter;
        _openId = Animator::StringToHash(openParameter);
    }
    const Animator* source = animator ? animator.Get() : _animator;
    if (!source || deltaTime <= 0) return;
    // Share of the 0..1 range covered in this step: 0.02 s of 0.2 s is 0.1. A zero time jumps
    // straight to the target.
    const float ease = easeTime > 0 ? deltaTime / easeTime : 1.0f;
    const float target = std::max(source->GetFloat(kSpeed), 0.0f);
    // Speed eases too, in steps of its own size, so a run slows down as smoothly as a walk.
    _speed = Towards(_speed, target, ease * std::max({_speed, target, 0.1f}));
    // The bob's |sin| repeats after one step, so wrapping at 2 causes no jump and keeps the float
    // small enough to stay precise.
    _phase = std::fmod(_phase + bobRate * _speed * deltaTime, 2.0f);
    // A controller without this parameter counts as not carrying, whatever GetBool would give for
    // it.
    const bool carrying = source->HasParameter(kStackIsEmpty) && !source->GetBool(kStackIsEmpty);
    _carry = Towards(_carry, carrying ? 1.0f : 0.0f, ease);
    _washing = Towards(_washing, source->GetBool(kIsWashing) ? 1.0f : 0.0f, ease);
    _grooming = Towards(_grooming, source->GetBool(kIsGrooming) ? 1.0f : 0.0f, ease);
    _massage = Towards(_massage, source->GetBool(kIsMassage) ? 1.0f : 0.0f, ease);
    _open = Towards(_open, source->GetBool(_openId) ? 1.0f : 0.0f, openTime > 0 ? deltaTime / openTime : 1.0f);
}

LocalPose PoseFromAnimator::BodyPose() const {
    LocalPose pose;
    // A bounce a step: up and down twice a stride.
    const float height = std::min(bobHeight * _speed, maxBobHeight);
    // With the defaults the height reaches its cap at Speed 0.4 (0.3 * 0.4 = 0.12); above that
    // only the rate still grows.
    pose.position.y = height * std::abs(std::sin(std::numbers::pi_v<float> * _phase));
    // Sitting low leaning back in the tub, bent forward for the groomer, lying on the back for the massage.
    const float washing = Smooth(_washing), grooming = Smooth(_grooming), massage = Smooth(_massage);
    pose.position += Vector3{0, -0.15f, 0} * washing + Vector3{0, 0.35f, 0.3f} * massage;
    // The weights add up, so poses cross-fade: halfway from washing to massage the turn is -10 -
    // 45 = -55 degrees.
    pose.rotation = Quaternion::Euler(-20 * washing + 15 * grooming - 90 * massage, 0, 0);
    const float weight = skin ? std::clamp(skin->GetBlendShapeWeight(0), 0.0f, 100.0f) : 0.0f;
    const float width = 1 + fullWidth * weight / 100;
    pose.scale = {width, 1, width};
    return pose;
}

LocalPose PoseFromAnimator::ArmPose() const {
    LocalPose pose;
    pose.rotation = Quaternion::Euler(-carryAngle * Smooth(_carry), 0, 0);
    return pose;
}

float PoseFromAnimator::OpenAmount() const { return Smooth(_open); }

LocalPose PoseFromAnimator::OpenPose() const {
    const float open = OpenAmount();
    LocalPose pose;
    pose.position = openOffset * open;
    pose.rotation = Quaternion::Euler(openRotation * open);
    // closedScale 0.2 at half open gives 0.2 + 0.8 * 0.5 = 0.6.
    const float scale = closedScale + (1 - closedScale) * open;
    pose.scale = {scale, scale, scale};
    return pose;
}

}  // namespace engine
