#pragma once
// A thrown flight that also scales the item towards `_finishScale` (by
// default to nothing: items that vanish into a sink). The scale curve is not
// clamped; on arrival the scale is exactly `_finishScale`.
#include "core/items/BallisticLerpItemMover.h"

namespace shopfloor {

class BallisticLerpAndScaleItemMover : public BallisticLerpItemMover {
public:
    static void Describe(engine::Fields<BallisticLerpAndScaleItemMover>& f) {
        DescribeBallistic(f);
        f.Field("_finishScale", &BallisticLerpAndScaleItemMover::_finishScale);
        f.Field("_scaleCurve", &BallisticLerpAndScaleItemMover::_scaleCurve);
    }

protected:
    void PlaceInFlight(Item& item, const Flight& flight, float t, engine::Vector3 slotPosition,
                       engine::Quaternion slotRotation) override;
    void Land(Item& item, ItemSlot& slot) override;

private:
    engine::Vector3 _finishScale = engine::Vector3::Zero();
    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
};

}  // namespace shopfloor
