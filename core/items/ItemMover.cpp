/*
 * Brings items to their slots, either at once or through a per-frame routine that derived movers
 * shape by overriding PlaceInFlight and Land. Both ways end by seating the item and then adding it
 * to the collection.
 */
#include "core/items/ItemMover.h"

namespace shopfloor {

void ItemMover::Move(Item* item, ItemSlot* slot) {
    if (!item || !slot) return;
    slot->Seat(*item);
    AddArrived(*item);
}

void ItemMover::AddArrived(Item& item) {
    if (_itemsCollection) _itemsCollection->TryAddItem(&item);
}

void ItemMover::StartFlight(Item* item, ItemSlot* slot, float duration) {
    if (!item || !slot) return;
    const engine::SceneObject& object = item->Transform();
    Flight flight;
    flight.item = item;
    flight.slot = slot;
    flight.duration = duration;
    flight.startPosition = object.Position();
    flight.startRotation = object.Rotation();
    flight.startScale = object.LocalScale();
    StartRoutine(FlightRoutine(std::move(flight)));
}

void ItemMover::PlaceInFlight(Item&, const Flight&, float, engine::Vector3, engine::Quaternion) {}

void ItemMover::Land(Item& item, ItemSlot& slot) {
    slot.Seat(item);
    AddArrived(item);
}

// The flight is taken by value so that it lives in the coroutine's own frame across waits. A
// duration of 0 skips the loop, and with it the division by the duration.
engine::Routine ItemMover::FlightRoutine(Flight flight) {
    while (flight.elapsed < flight.duration) {
        flight.elapsed += GetTime().deltaTime;
        // A disposed item or a destroyed slot ends the flight where it is.
        Item* item = flight.item.Get();
        // Both references are resolved again after each wait, since either object may have gone in
        // between.
        ItemSlot* slot = flight.slot.Get();
        if (!item || !slot || item->IsDestroying()) co_return;
        const engine::SceneObject& target = slot->Transform();
        // With duration 0.3, elapsed 0.25 and a 0.1 frame, t is about 1.17; landing follows on the
        // next frame.
        PlaceInFlight(*item, flight, flight.elapsed / flight.duration, target.Position(), target.Rotation());
        co_await engine::WaitForNextFrame{};
    }
    if (flight.item && flight.slot && !flight.item->IsDestroying()) Land(*flight.item, *flight.slot);
}

}  // namespace shopfloor
