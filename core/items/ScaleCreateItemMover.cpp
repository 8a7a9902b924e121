/*
 * Seats an item at zero scale, then grows it frame by frame in a routine that reports the arrival
 * at the end.
 */
#include "core/items/ScaleCreateItemMover.h"

namespace shopfloor {

void ScaleCreateItemMover::Move(Item* item, ItemSlot* slot) {
    if (!item || !slot) return;
    slot->Seat(*item);
    item->Transform().SetLocalScale(engine::Vector3::Zero());
    StartRoutine(Grow(item));
}

engine::Routine ScaleCreateItemMover::Grow(engine::Ref<Item> item) {
    float elapsed = 0;
    while (elapsed < _scaleDuration) {
        elapsed += GetTime().deltaTime;
        // The item may be destroyed between two frames, so it is tested again after each wait.
        if (!item) co_return;
        item->Transform().SetLocalScale(engine::Vector3::One() * _scaleCurve.Evaluate(elapsed / _scaleDuration));
        co_await engine::WaitForNextFrame{};
    }
    if (!item) co_return;
    item->Transform().SetLocalScale(engine::Vector3::One());
    AddArrived(*item);
}

}  // namespace shopfloor
