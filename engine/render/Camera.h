#pragma once
// The main camera. What it shows is taken from its own object, or, while a
// virtual camera is active, from the one with the highest priority: a switch
// in either direction blends over `blendTime` seconds. Active camera impulses
// shake the view. Projection works headless too (see engine/platform/Screen.h).
// The picture's centre eases to the centre of the screen's free area (the part
// the HUD leaves), so what the view looks at sits in the middle of what the
// player can see. On a screen narrower than `minAspect` (0: never) the vertical
// field of view widens so that the view stays as wide as it is at that aspect,
// up to `maxFieldOfView`.
#include <cstdint>

#include "engine/assets/Fields.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class VirtualCamera;

class Camera : public Component {
public:
    float fieldOfView = 50;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 300;
    Color backgroundColor{0.96f, 0.88f, 0.76f, 1};
    float blendTime = 0.6f;
    float minAspect = 0;
    float maxFieldOfView = 100;

    // The first enabled camera of the current world, or nullptr.
    static Camera* Main();

    // The picture's size: the screen above its reserved bottom (see
    // engine/platform/Screen.h). Screen points count from the screen's
    // bottom left corner, so the picture starts at y = BottomInset().
    int ScreenWidth() const;
    int ScreenHeight() const;
    int BottomInset() const;
    float Aspect() const { return static_cast<float>(ScreenWidth()) / static_cast<float>(ScreenHeight()); }

    // Screen pixels from the bottom left corner; z is the distance in front
    // of the camera in metres (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The inverse: the ray from the near plane through a screen pixel, away
    // from the camera. Every point on it projects back onto `screen`.
    Ray ScreenPointToRay(Vector2 screen) const;

    // The pose the picture is taken from (virtual camera, blend and shake included).
    Vector3 ViewPosition() const;
    Quaternion ViewRotation() const;
    Matrix4x4 ViewMatrix() const { return Matrix4x4::View(ViewPosition(), ViewRotation()); }
    // The vertical field of view the picture is taken with, in degrees.
    float EffectiveFieldOfView() const;
    // Perspective with the picture's centre moved onto the free area's centre.
    Matrix4x4 ProjectionMatrix() const;
    // Where the picture's centre sits, in normalised device units (-1..1 across
    // the picture); zero while the whole picture is free.
    Vector2 CentreShift() const { return _shift; }

    VirtualCamera* LiveVirtualCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blending; }

    // Picks the live virtual camera and advances the blend; runs every late tick.
    void UpdateView(float deltaTime);

    static void Describe(Fields<Camera>& f) {
        f.Field("fieldOfView", &Camera::fieldOfView).Field("nearClipPlane", &Camera::nearClipPlane);
        f.Field("farClipPlane", &Camera::farClipPlane).Field("backgroundColor", &Camera::backgroundColor);
        f.Field("blendTime", &Camera::blendTime).Field("minAspect", &Camera::minAspect);
        f.Field("maxFieldOfView", &Camera::maxFieldOfView);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // The pose without shake: the target pose, blended from where the view was.
    void BasePose(Vector3& position, Quaternion& rotation) const;
    // The pose the picture is taken from: the base pose, shaken.
    void ViewPose(Vector3& position, Quaternion& rotation) const;

    Ref<VirtualCamera> _live;
    bool _hasLive = false;
    bool _poseKnown = false;
    Vector3 _lastPosition;  // the pose of the last late tick, where a switch blends from
    Quaternion _lastRotation;
    bool _blending = false;
    float _blendElapsed = 0;
    Vector3 _fromPosition;
    Quaternion _fromRotation;
    Vector2 _shift;
    bool _shiftKnown = false;
};

}  // namespace engine
