#pragma once
// Shared steps of the collection viewers, and the lines they write when their
// slots do not fit the collection.
#include <vector>

#include "core/items/Item.h"
#include "core/items/ItemSlot.h"
#include "core/items/ItemsCollection.h"
#include "engine/scene/Component.h"

namespace shopfloor {

// No free slot is left for a registered item: the slot array is shorter than the collection can grow.
void LogNoFreeSlot(const engine::Component& viewer, const Item& item);
// An item of the collection holds no slot of the viewer.
void LogNoSlot(const engine::Component& viewer, const Item& item);

// Places every item already in the collection, head to tail, at once in the
// next free slot, adding slots past the authored ones as ItemSlot::FindOrAdd.
void PlaceHeldItems(const engine::Component& viewer, const ItemsCollection& collection,
                    std::vector<engine::Ref<ItemSlot>>& slots, size_t layer, float rise);

}  // namespace shopfloor
