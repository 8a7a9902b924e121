#pragma once
// A straight flight along a curve: the curve is not clamped, so an
// overshooting curve carries the item past its slot before it settles.
#include "core/items/ItemMover.h"
#include "engine/anim/AnimationCurve.h"

namespace shopfloor {

class DirectionLerpItemMover : public ItemMover {
public:
    void Move(Item* item, ItemSlot* slot) override;

    static void Describe(engine::Fields<DirectionLerpItemMover>& f) {
        DescribeMover(f);
        f.Field("_moveDuration", &DirectionLerpItemMover::_moveDuration);
        f.Field("_moveCurve", &DirectionLerpItemMover::_moveCurve);
    }

protected:
    void PlaceInFlight(Item& item, const Flight& flight, float t, engine::Vector3 slotPosition,
                       engine::Quaternion slotRotation) override;

private:
    float _moveDuration = 0.3f;
    engine::AnimationCurve _moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
};

}  // namespace shopfloor
