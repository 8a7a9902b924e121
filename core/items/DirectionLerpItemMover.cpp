/*
 * Flies an item straight to its slot through the base class flight loop, with one curve driving
 * both position and rotation.
 */
#include "core/items/DirectionLerpItemMover.h"

namespace shopfloor {

void DirectionLerpItemMover::Move(Item* item, ItemSlot* slot) { StartFlight(item, slot, _moveDuration); }

void DirectionLerpItemMover::PlaceInFlight(Item& item, const Flight& flight, float t, engine::Vector3 slotPosition,
                                           engine::Quaternion slotRotation) {
    const float m = _moveCurve.Evaluate(t);
    engine::SceneObject& object = item.Transform();
    // From x = 0 to a slot at x = 2, a curve value of 1.1 puts the item at 2.2; landing then seats
    // it in the slot.
    object.SetPosition(flight.startPosition + (slotPosition - flight.startPosition) * m);
    object.SetRotation(engine::Quaternion::Lerp(flight.startRotation, slotRotation, m));
}

}  // namespace shopfloor
