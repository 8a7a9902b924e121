#pragma once
// An arrow on the screen's edge pointing at a world target while the target
// is off screen; optionally it sits on the target while it is on screen. The
// creator sets Target right after creating it, before its first frame.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

class BorderArrow : public engine::Component {
public:
    engine::SceneObject* Target() const { return _target.Get(); }
    void SetTarget(engine::SceneObject* target) { _target = target; }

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
};

}  // namespace shopfloor
