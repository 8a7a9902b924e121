#pragma once
// An arrow on the screen's edge pointing at a world target while the target
// is off screen; optionally it sits on the target while it is on screen. The
// creator sets Target right after creating it, before its first frame.
//
// Place() is the screen geometry: given the target's screen point relative to
// the screen centre, where the pivot goes and which way it points. The frame
// tick that projects the target through the camera is wired with the camera.
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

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

    static void Describe(engine::Fields<BorderArrow>& f) {
        f.Field("_borderOffset", &BorderArrow::_borderOffset);
        f.Field("_arrowPivot", &BorderArrow::_arrowPivot);
        f.Field("_viewInScreen", &BorderArrow::_viewInScreen);
        f.Field("_centerOffZone", &BorderArrow::_centerOffZone);
    }

private:
    float _borderOffset = 0;
    engine::Ref<engine::SceneObject> _arrowPivot;
    engine::Ref<engine::SceneObject> _target;
    bool _viewInScreen = false;
    float _centerOffZone = 0;
    float _screenYh = 0;
    float _screenXh = 0;
    float _screenTg = 0;
    engine::Vector2 _center;
};

}  // namespace shopfloor
