/*
 * Turns the live view into the matrices, points and rays of the picture. LateUpdate runs
 * UpdateView, which eases the picture's shift, picks a virtual camera and advances the blend; the
 * const getters compute the pose from that state at each call. WorldToScreenPoint and
 * ScreenPointToRay share ViewPose and ProjectionMatrix and undo each other, so a change to one
 * needs its counterpart in the other.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/CameraImpulse.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
struct EnabledCameraList {
    std::vector<Camera*> cameras;
};
std::vector<Camera*>& EnabledCameras(Runtime& runtime) { return runtime.Get<EnabledCameraList>().cameras; }

// Smooth start and stop of a blend.
float Ease(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The slope is zero at both ends: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives 0.5.
    return t * t * (3.0f - 2.0f * t);
}

// Normalised blend along the shorter way.
Quaternion Blend(const Quaternion& a, Quaternion b, float t) {
    // A quaternion and its negative are the same rotation; without the flip a negative dot product
    // would blend the long way round.
    if (Quaternion::Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t)
        .Normalized();
}
}  // namespace

Camera* Camera::Main() {
    const World* world = World::Current();
    Runtime& runtime = world ? world->GetRuntime() : Runtime::Current("engine::Camera::Main");
    // Cameras stand in the order they were enabled. With a current world, those of other worlds in
    // the same runtime are passed over.
    for (Camera* camera : EnabledCameras(runtime)) {
        if (!world || &camera->GetWorld() == world) return camera;
    }
    return nullptr;
}

int Camera::ScreenWidth() const { return Screen::Width(); }
int Camera::ScreenHeight() const { return Screen::Height() - Screen::ReservedBottom(); }
int Camera::BottomInset() const { return Screen::ReservedBottom(); }

float Camera::EffectiveFieldOfView() const {
    const float aspect = Aspect();
    if (minAspect <= 0 || aspect >= minAspect) return fieldOfView;
    constexpr float kHalfDegree = 3.14159265f / 360.0f;
    const float wide = 2.0f * std::atan(std::tan(fieldOfView * kHalfDegree) * minAspect / aspect) / kHalfDegree;
    return std::clamp(wide, fieldOfView, std::max(fieldOfView, maxFieldOfView));
}

Matrix4x4 Camera::ProjectionMatrix() const {
    Matrix4x4 projection = Matrix4x4::Perspective(EffectiveFieldOfView(), Aspect(), nearClipPlane, farClipPlane);
    // Clip x and y gain the shift times w (the depth), so it survives the divide.
    projection.At(0, 2) = _shift.x;
    projection.At(1, 2) = _shift.y;
    return projection;
}

void Camera::OnEnable() {
    EnabledCameras(GetWorld().GetRuntime()).push_back(this);
    // The first UpdateView after enabling then sets the shift without a glide and works out the
    // last pose anew before a switch can blend from it.
    _poseKnown = false;
    _shiftKnown = false;
}

void Camera::OnDisable() { std::erase(EnabledCameras(GetWorld().GetRuntime()), this); }

void Camera::LateUpdate() { UpdateView(GetTime().deltaTime); }

void Camera::BasePose(Vector3& position, Quaternion& rotation) const {
    if (VirtualCamera* live = _live.Get()) {
        position = live->ViewPosition();
        rotation = live->ViewRotation();
    } else {
        position = GetSceneObject().Position();
        rotation = GetSceneObject().Rotation();
    }
    // blendTime is a public field and may drop to 0 during a blend, so it is tested again before
    // the division.
    if (_blending && blendTime > 0) {
        const float s = Ease(_blendElapsed / blendTime);
        position = Vector3::Lerp(_fromPosition, position, s);
        rotation = Blend(_fromRotation, rotation, s);
    }
}

void Camera::UpdateView(float deltaTime) {
    // The free area's centre in the picture's normalised units; a change of
    // the HUD glides the view over instead of jumping.
    const Screen::Area free = Screen::FreeArea();
    const float width = static_cast<float>(ScreenWidth());
    const float height = static_cast<float>(ScreenHeight());
    // On a screen 1280 wide with x from 320 to 1280 free, the centre is 800 and the target 800 /
    // 1280 * 2 - 1 = 0.25.
    const Vector2 target{free.CenterX() / width * 2.0f - 1.0f,
                         (free.CenterY() - static_cast<float>(BottomInset())) / height * 2.0f - 1.0f};
    constexpr float kShiftRate = 6;
    if (!_shiftKnown) {
        _shift = target;
        _shiftKnown = true;
    } else {
        // A frame of 1/60 s covers a tenth of the remaining way; the limit of 1 keeps a frame
        // longer than 1/6 s from overshooting.
        _shift = _shift + (target - _shift) * std::min(1.0f, deltaTime * kShiftRate);
    }
    // This must precede the switch below, which copies the last pose as the start of its blend.
    if (!_poseKnown) {
        BasePose(_lastPosition, _lastRotation);
        _poseKnown = true;
    }
    VirtualCamera* chosen = VirtualCamera::Choose(GetWorld());
    // A live view that was destroyed counts as a switch too.
    const bool switched = chosen != _live.Get() || (_hasLive && !_live);
    // When the live camera was destroyed and none is chosen, both pointers are null; only _hasLive
    // still tells that there was one.
    if (switched) {
        // The last pose may itself lie midway through a blend, so a switch that interrupts one
        // goes on from there without a jump.
        _fromPosition = _lastPosition;
        _fromRotation = _lastRotation;
        _live = chosen;
        _hasLive = chosen != nullptr;
        _blending = blendTime > 0;
        _blendElapsed = 0;
    } else if (_blending) {
        _blendElapsed += deltaTime;
        if (_blendElapsed >= blendTime) _blending = false;
    }
    // Stored without the shake, so that a later blend does not start from a shaken position.
    BasePose(_lastPosition, _lastRotation);
}

void Camera::ViewPose(Vector3& position, Quaternion& rotation) const {
    BasePose(position, rotation);
    // The offset is in the view's own axes, hence the rotation. It moves the position only, which
    // is why ViewRotation can do with BasePose.
    position += rotation * CameraImpulse::TotalOffset(GetWorld());
}

Vector3 Camera::ViewPosition() const {
    Vector3 position;
    Quaternion rotation;
    ViewPose(position, rotation);
    return position;
}

Quaternion Camera::ViewRotation() const {
    Vector3 position;
    Quaternion rotation;
    BasePose(position, rotation);
    return rotation;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 eye;
    Quaternion rotation;
    ViewPose(eye, rotation);
    const Vector3 local = Matrix4x4::View(eye, rotation).MultiplyPoint(world);
    const Vector4 clip = ProjectionMatrix() * Vector4{local.x, local.y, local.z, 1};
    // A point level with the eye has a w near 0; it is held at least 1e-6 away from zero, sign
    // kept. Points behind the camera come out mirrored, so callers must check z.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : (clip.w < 0 ? -1e-6f : 1e-6f);
    const float width = static_cast<float>(ScreenWidth());
    const float height = static_cast<float>(ScreenHeight());
    return {(clip.x / w + 1.0f) * 0.5f * width, (clip.y / w + 1.0f) * 0.5f * height + static_cast<float>(BottomInset()),
            local.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 eye;
    Quaternion rotation;
    ViewPose(eye, rotation);
    const float width = static_cast<float>(ScreenWidth());
    const float height = static_cast<float>(ScreenHeight());
    const float y = screen.y - static_cast<float>(BottomInset());
    const Vector2 ndc{screen.x / width * 2.0f - 1.0f - _shift.x, y / height * 2.0f - 1.0f - _shift.y};
    // The projection scales view x and y and divides by the depth: undone at depth 1.
    const Matrix4x4 projection = ProjectionMatrix();
    const Vector3 local{ndc.x / projection.At(0, 0), ndc.y / projection.At(1, 1), 1.0f};
    // The origin uses the direction before it is normalised: its depth is 1, so scaling by
    // nearClipPlane lands exactly on the near plane.
    return {eye + rotation * (local * nearClipPlane), (rotation * local).Normalized()};
}

}  // namespace engine
