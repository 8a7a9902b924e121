#pragma once
// A place in a collection viewer that holds at most one item: a child
// transform the item is parented to once it has arrived.
#include <vector>

#include "core/items/Item.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

class ItemSlot : public engine::Component {
public:
    // The item this slot holds; empty when the slot is free (or its item was destroyed).
    engine::Ref<shopfloor::Item> Item;

    engine::SceneObject& Transform() const { return GetSceneObject(); }

    // Parents the item to this slot with a zero local position and an identity local rotation.
    void Seat(shopfloor::Item& item) const;
    // Takes the item at once, without a flight: holds it and seats it.
    void PlaceAtOnce(shopfloor::Item& item);

    // The first slot, in array order, that holds nothing; nullptr when all are taken.
    static ItemSlot* FindFree(const std::vector<engine::Ref<ItemSlot>>& slots);
    // The first free slot; when every slot is taken (a collection grown past
    // the authored slots: a bought stack size, the holder boost), a new one
    // beside the others, so that a registered item always has a place to
    // arrive at. Slot n stands at slot n - `layer` (the authored count) raised
    // by `rise`; nullptr only without any slot to copy.
    static ItemSlot* FindOrAdd(std::vector<engine::Ref<ItemSlot>>& slots, size_t layer, float rise);
    // The first slot holding `item`; nullptr when none does.
    static ItemSlot* FindHolding(const std::vector<engine::Ref<ItemSlot>>& slots, const shopfloor::Item* item);
};

}  // namespace shopfloor
