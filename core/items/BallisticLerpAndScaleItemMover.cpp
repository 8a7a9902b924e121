/*
 * Moves an item along the inherited flight while blending its scale from the starting value to the
 * finish value.
 */
#include "core/items/BallisticLerpAndScaleItemMover.h"

namespace shopfloor {

void BallisticLerpAndScaleItemMover::PlaceInFlight(Item& item, const Flight& flight, float t,
                                                   engine::Vector3 slotPosition, engine::Quaternion slotRotation) {
    BallisticLerpItemMover::PlaceInFlight(item, flight, t, slotPosition, slotRotation);
    const float s = _scaleCurve.Evaluate(t);
    // With start scale 1, finish 0 and a curve value of 0.5, the item is drawn at 0.5.
    item.Transform().SetLocalScale(flight.startScale + (_finishScale - flight.startScale) * s);
}

// The scale is set after seating, so it holds whatever Seat did to the transform, and before the
// add, so the collection receives the item at its final size.
void BallisticLerpAndScaleItemMover::Land(Item& item, ItemSlot& slot) {
    slot.Seat(item);
    item.Transform().SetLocalScale(_finishScale);
    AddArrived(item);
}

}  // namespace shopfloor
