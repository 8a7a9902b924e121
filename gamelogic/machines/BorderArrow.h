#pragma once
// An arrow on the screen's edge pointing at a world target while the target
// is off screen; optionally it sits on the target while it is on screen. The
// creator sets Target right after creating it, before its first frame.
//
// Every frame the target is projected through the camera (the main camera
// unless one is set) and Place() turns its screen point, relative to the
// screen centre, into where the pivot goes and which way it points. The
// screen size is read once, when the arrow is created; the pivot's local
// position is in pixels of the parent canvas.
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
    // `r`: the target's screen point minus the screen centre. `canvasScale`:
    // the local scale of the canvas the arrow sits on.
    Placement Place(engine::Vector2 r, engine::Vector2 canvasScale = {1, 1}) const;

    // Projects the target and places the pivot; runs every frame.
    void Refresh();
    // Screen pixels per local unit of the parent: its local scale, times the
    // scale factor when the parent is a screen-space canvas.
    engine::Vector2 CanvasScale() const;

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
};

}  // namespace shopfloor
