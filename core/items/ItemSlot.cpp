/*
 * Parents items under slot transforms and searches slot lists in order; both searches skip entries
 * whose slot reference is empty.
 */
#include "core/items/ItemSlot.h"

namespace shopfloor {

void ItemSlot::Seat(shopfloor::Item& item) const {
    engine::SceneObject& object = item.Transform();
    object.SetParent(&Transform(), false);
    object.SetLocalPosition(engine::Vector3::Zero());
    object.SetLocalRotation(engine::Quaternion::Identity());
}

void ItemSlot::PlaceAtOnce(shopfloor::Item& item) {
    Item = &item;
    Seat(item);
}

ItemSlot* ItemSlot::FindFree(const std::vector<engine::Ref<ItemSlot>>& slots) {
    for (const auto& slot : slots) {
        if (slot && !slot->Item) return slot.Get();
    }
    return nullptr;
}

ItemSlot* ItemSlot::FindHolding(const std::vector<engine::Ref<ItemSlot>>& slots, const shopfloor::Item* item) {
    // Without this check a null item would match the first free slot, because an empty slot's
    // reference yields null too.
    if (!item) return nullptr;
    for (const auto& slot : slots) {
        if (slot && slot->Item.Get() == item) return slot.Get();
    }
    return nullptr;
}

}  // namespace shopfloor
