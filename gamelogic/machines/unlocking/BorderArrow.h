#pragma once
// An arrow on the screen's edge pointing at a world target while the target
// is off screen; optionally it sits on the target while it is on screen. The
// creator sets Target right after creating it, before its first frame.
//
// Every frame the target is projected through the camera (the main camera
// unless one is set) and Place() turns its screen point, relative to the
// screen centre, into where the pivot goes and which way it points. The
// "screen" is the part the HUD leaves free (engine::Screen::FreeArea), read
// every frame, so the arrows stay clear of the HUD and follow a resized
// window; the pivot's local position is in pixels of the parent canvas. The
// container spreads arrows on the border that would stack (SpreadAlongBorder).
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"

namespace shopfloor {

class BorderArrow : public engine::Component {
public:
    struct Placement {
        engine::Vector3 pivotLocalPosition;
        // Where the arrow points, in screen pixels (x right, y up); the pivot's forward.
        engine::Vector2 direction;
        bool onBorder = false;
        // Moved far outside the canvas: this is how the arrow hides.
        bool hidden = false;
    };

    engine::SceneObject* Target() const { return _target.Get(); }
    void SetTarget(engine::SceneObject* target) { _target = target; }

    // Usable half sizes and centre of a screen of this size, in pixels.
    void SetScreenSize(float width, float height);
    // The same for a rectangle of the screen (pixels from the bottom left).
    void SetScreenArea(float minX, float minY, float maxX, float maxY);
    // `r`: the target's screen point minus the screen centre. `canvasScale`:
    // the local scale of the canvas the arrow sits on.
    Placement Place(engine::Vector2 r, engine::Vector2 canvasScale = {1, 1}) const;

    // Projects the target and places the pivot; runs every frame.
    void Refresh();
    // Screen pixels per local unit of the parent: its local scale, times the
    // scale factor when the parent is a screen-space canvas.
    engine::Vector2 CanvasScale() const;

    // Where the last Refresh put the arrow: on the border, at this point
    // relative to the centre (pixels).
    bool OnBorder() const { return _onBorder; }
    engine::Vector2 BorderPoint() const { return _borderPoint; }
    engine::Vector2 HalfSize() const { return {_screenXh, _screenYh}; }
    // Screen pixels the arrow's picture takes along the border.
    float Footprint() const;
    // Moves an arrow on the border to another point of it (relative to the centre).
    void MoveAlongBorder(engine::Vector2 point);
    // Points on the border of a rectangle of these half sizes (relative to its
    // centre) pushed apart along it until neighbours are `gap` apart (or
    // share the border evenly when it is too short for that); order kept.
    static void SpreadAlongBorder(std::vector<engine::Vector2>& points, engine::Vector2 halfSize, float gap);

    static void Describe(engine::Fields<BorderArrow>& f) {
        f.Field("_borderOffset", &BorderArrow::_borderOffset);
        f.Field("_canvasCamera", &BorderArrow::_canvasCamera);
        f.Field("_arrowPivot", &BorderArrow::_arrowPivot).Required();
        f.Field("_viewInScreen", &BorderArrow::_viewInScreen);
        f.Field("_centerOffZone", &BorderArrow::_centerOffZone);
    }

protected:
    void Awake() override;
    void Update() override { Refresh(); }

private:
    float _borderOffset = 0;
    engine::Ref<engine::Camera> _canvasCamera;
    engine::Ref<engine::SceneObject> _arrowPivot;
    engine::Ref<engine::SceneObject> _target;
    bool _viewInScreen = false;
    float _centerOffZone = 0;
    engine::Ref<engine::UiRect> _canvasRect;
    engine::Ref<engine::UiCanvas> _canvas;
    float _screenYh = 0;
    float _screenXh = 0;
    float _screenTg = 0;
    engine::Vector2 _center;
    bool _onBorder = false;
    engine::Vector2 _borderPoint;
};

}  // namespace shopfloor
