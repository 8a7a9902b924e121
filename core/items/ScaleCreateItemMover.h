#pragma once
// An item that appears in its slot: seated at once with zero size, it grows
// along the scale curve (not clamped) and ends at scale 1, then is added.
#include "core/items/ItemMover.h"
#include "engine/anim/AnimationCurve.h"

namespace shopfloor {

class ScaleCreateItemMover : public ItemMover {
public:
    void Move(Item* item, ItemSlot* slot) override;

    static void Describe(engine::Fields<ScaleCreateItemMover>& f) {
        DescribeMover(f);
        f.Field("_scaleDuration", &ScaleCreateItemMover::_scaleDuration);
        f.Field("_scaleCurve", &ScaleCreateItemMover::_scaleCurve);
    }

private:
    engine::Routine Grow(engine::Ref<Item> item);

    float _scaleDuration = 0.3f;
    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
};

}  // namespace shopfloor
