/*
 * Flies an item to its slot in an arc by starting the shared flight loop, which calls back here
 * each frame to pose it.
 */
#include "core/items/BallisticLerpItemMover.h"

#include <algorithm>

namespace shopfloor {

void BallisticLerpItemMover::Move(Item* item, ItemSlot* slot) { StartFlight(item, slot, _moveDuration); }

void BallisticLerpItemMover::PlaceInFlight(Item& item, const Flight& flight, float t, engine::Vector3 slotPosition,
                                           engine::Quaternion slotRotation) {
    const float m = _moveCurve.Evaluate(t);
    engine::Vector3 position = flight.startPosition + (slotPosition - flight.startPosition) * std::clamp(m, 0.0f, 1.0f);
    // The lift depends on t, not on the clamped move value, so the rise and the progress along the
    // line are shaped independently. With `_high` 2 and a curve value of 0.5 the item is 1 unit
    // above the line.
    position.y += _high * _hightCurve.Evaluate(t);
    engine::SceneObject& object = item.Transform();
    object.SetPosition(position);
    object.SetRotation(engine::Quaternion::Lerp(flight.startRotation, slotRotation, m));
}

}  // namespace shopfloor
