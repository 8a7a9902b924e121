#pragma once
// Item movers bring a registered item to its slot and then add it to their
// collection, which completes the two-phase add. The base places the item at
// once; the derived movers fly it there as a routine on the mover, one routine
// per item. A flight reads the slot's world pose anew every frame, so it
// follows a slot that moves (a stack on a walking character). Stopping or
// destroying the mover ends its flights without arrival.
#include "core/items/Item.h"
#include "core/items/ItemSlot.h"
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class ItemMover : public engine::Component {
public:
    virtual void Move(Item* item, ItemSlot* slot);

    template <class S>
    static void DescribeMover(engine::Fields<S>& f) {
        f.Field("_itemsCollection", &ItemMover::_itemsCollection).Required();
    }
    static void Describe(engine::Fields<ItemMover>& f) { DescribeMover(f); }

protected:
    // One item on its way to its slot. Start pose and scale are the item's
    // when the flight began.
    struct Flight {
        engine::Ref<Item> item;
        engine::Ref<ItemSlot> slot;
        float duration = 0;
        engine::Vector3 startPosition;
        engine::Quaternion startRotation;
        engine::Vector3 startScale;
        float elapsed = 0;
    };

    // Starts the frame loop that all flights share; its first frame runs
    // inside this call, so a duration of 0 arrives at once.
    void StartFlight(Item* item, ItemSlot* slot, float duration);
    // Poses the item at normalised flight time t (the last frame may pass 1
    // slightly) towards the slot's world pose of this frame.
    virtual void PlaceInFlight(Item& item, const Flight& flight, float t, engine::Vector3 slotPosition,
                               engine::Quaternion slotRotation);
    // The end of a flight: seat the item in its slot and add it.
    virtual void Land(Item& item, ItemSlot& slot);
    // Adds an arrived item. An item that is no longer registered (added by its
    // owner already, or removed during the flight) is refused and stays where it is.
    void AddArrived(Item& item);

    engine::Ref<ItemsCollection> _itemsCollection;

private:
    engine::Routine FlightRoutine(Flight flight);
};

}  // namespace shopfloor
