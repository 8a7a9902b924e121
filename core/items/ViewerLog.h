#pragma once
// The lines collection viewers write when their slots do not fit the collection.
#include "core/items/Item.h"
#include "engine/scene/Component.h"

namespace shopfloor {

// No free slot is left for a registered item: the slot array is shorter than the collection can grow.
void LogNoFreeSlot(const engine::Component& viewer, const Item& item);
// An item of the collection holds no slot of the viewer.
void LogNoSlot(const engine::Component& viewer, const Item& item);

}  // namespace shopfloor
