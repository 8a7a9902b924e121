/*
 * Projects a world target onto the screen and moves a pivot there, clamping it to an inset
 * rectangle when the target lies outside. Place works in pixels relative to the screen centre,
 * then adds the centre and divides by the canvas scale to get local units. Its limits come from
 * SetScreenSize, so Awake calls that before the first Refresh.
 */
#include "gamelogic/machines/BorderArrow.h"

#include <cmath>
#include <limits>

#include "engine/platform/Screen.h"

namespace shopfloor {

void BorderArrow::Awake() {
    if (engine::SceneObject* parent = GetSceneObject().Parent()) {
        _canvas = parent->GetComponent<engine::UiCanvas>();
        _canvasRect = parent->GetComponent<engine::UiRect>();
    }
    SetScreenSize(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
    if (!_canvasCamera) _canvasCamera = engine::Camera::Main();
}

engine::Vector2 BorderArrow::CanvasScale() const {
    engine::Vector2 scale{1, 1};
    if (const engine::SceneObject* parent = GetSceneObject().Parent()) {
        scale = {parent->LocalScale().x, parent->LocalScale().y};
    }
    if (const engine::UiCanvas* canvas = _canvas.Get();
        canvas && canvas->renderMode == engine::UiCanvas::RenderMode::ScreenSpace) {
        scale = scale * canvas->ScaleFactor();
    }
    return scale;
}

void BorderArrow::Refresh() {
    // A camera made after the arrow (a scene loaded later) is picked up here.
    if (!_canvasCamera) _canvasCamera = engine::Camera::Main();
    const engine::SceneObject* target = _target.Get();
    const engine::Camera* camera = _canvasCamera.Get();
    if (!target || !camera || !_arrowPivot) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->Position());
    const engine::Vector2 r{screen.x - _center.x, screen.y - _center.y};
    const Placement placement = Place(r, CanvasScale());
    _arrowPivot->SetLocalPosition(placement.pivotLocalPosition);
    if (!placement.hidden) {
        // The direction lies in the screen plane, so an up vector along Z is never parallel to it.
        // A hidden arrow skips this and keeps its last rotation.
        _arrowPivot->SetLocalRotation(engine::Quaternion::LookRotation({r.x, r.y, 0}, {0, 0, -1}));
    }
}

void BorderArrow::SetScreenSize(float width, float height) {
    // For a 1920 by 1080 screen and an offset of 60 the half sizes are 900 and 480, the corner
    // slope is about 0.53 and the centre is (960, 540).
    _screenXh = width * 0.5f - _borderOffset;
    _screenYh = height * 0.5f - _borderOffset;
    _screenTg = _screenYh / _screenXh;
    _center = {_borderOffset + _screenXh, _borderOffset + _screenYh};
}

BorderArrow::Placement BorderArrow::Place(engine::Vector2 r, engine::Vector2 canvasScale) const {
    Placement placement;
    placement.direction = r;
    if (std::fabs(r.x) > _screenXh || std::fabs(r.y) > _screenYh) {
        const float sx = r.x < 0 ? -1.0f : 1.0f;
        const float sy = r.y < 0 ? -1.0f : 1.0f;
        // A target straight above or below would divide by zero; the largest float picks the
        // vertical edge and brings x out at practically 0.
        const float slope = r.x == 0 ? std::numeric_limits<float>::max() : std::fabs(r.y) / std::fabs(r.x);
        float x;
        float y;
        // With half sizes 900 and 480, an offset of (1000, 200) has slope 0.2 and lands on the
        // right edge at (900, 180), while (100, 800) has slope 8 and lands on the top edge at (60,
        // 480).
        if (slope > _screenTg) {  // leaves through the top or bottom edge
            y = sy * _screenYh;
            x = sx * _screenYh / slope;
        } else {  // through the left or right edge
            x = sx * _screenXh;
            y = sy * slope * _screenXh;
        }
        placement.onBorder = true;
        placement.pivotLocalPosition = {(x + _center.x) / canvasScale.x, (y + _center.y) / canvasScale.y, 0};
        return placement;
    }
    // The zone is a share of the squared half width: 0.25 hides the arrow within half of it, 450
    // pixels when the half width is 900.
    if (!_viewInScreen || r.x * r.x + r.y * r.y < _screenXh * _screenXh * _centerOffZone) {
        placement.hidden = true;
        placement.pivotLocalPosition = {_center.x * 10, _center.y * 10, 0};
        return placement;
    }
    placement.pivotLocalPosition = {(r.x + _center.x) / canvasScale.x, (r.y + _center.y) / canvasScale.y, 0};
    return placement;
}

}  // namespace shopfloor
