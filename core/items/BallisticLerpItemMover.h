#pragma once
// A thrown flight: the item moves along the straight line by the move curve
// (clamped, so it never passes its slot) and rises above it by `_high` times
// the height curve.
#include "core/items/ItemMover.h"
#include "engine/anim/AnimationCurve.h"

namespace shopfloor {

class BallisticLerpItemMover : public ItemMover {
public:
    void Move(Item* item, ItemSlot* slot) override;

    template <class S>
    static void DescribeBallistic(engine::Fields<S>& f) {
        DescribeMover(f);
        f.Field("_moveDuration", &BallisticLerpItemMover::_moveDuration);
        f.Field("_moveCurve", &BallisticLerpItemMover::_moveCurve);
        f.Field("_high", &BallisticLerpItemMover::_high);
        f.Field("_hightCurve", &BallisticLerpItemMover::_hightCurve);
    }
    static void Describe(engine::Fields<BallisticLerpItemMover>& f) { DescribeBallistic(f); }

protected:
    void PlaceInFlight(Item& item, const Flight& flight, float t, engine::Vector3 slotPosition,
                       engine::Quaternion slotRotation) override;

private:
    float _moveDuration = 0.3f;
    engine::AnimationCurve _moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _high = 1;
    engine::AnimationCurve _hightCurve = engine::AnimationCurve({{0, 0, 4, 4}, {1, 0, -4, -4}});
};

}  // namespace shopfloor
