/*
 * Finds, adds and fills the slots that a collection's items are parented to. Seat only parents the
 * item and leaves the slot's Item reference alone, so a caller using Seat by itself must set that
 * reference, or FindFree will offer the slot again.
 */
#include "core/items/ItemSlot.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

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

ItemSlot* ItemSlot::FindOrAdd(std::vector<engine::Ref<ItemSlot>>& slots, size_t layer, float rise) {
    if (ItemSlot* free = FindFree(slots)) return free;
    // Dead references go first, so that the index below counts and dereferences only live slots.
    std::erase_if(slots, [](const engine::Ref<ItemSlot>& slot) { return !slot; });
    if (slots.empty() || layer == 0) return nullptr;
    // With `layer` 4, the fifth slot copies slot 0 and the sixth slot 1; the ninth copies slot 4,
    // itself raised once, and so stands two rises up.
    const ItemSlot& model = *slots[slots.size() >= layer ? slots.size() - layer : 0];
    engine::SceneObject* parent = model.Transform().Parent();
    engine::SceneObject* object =
        model.GetWorld().CreateObject(model.Transform().Name() + "+" + std::to_string(slots.size()), parent);
    object->SetLocalPosition(model.Transform().LocalPosition() + engine::Vector3{0, rise, 0});
    object->SetLocalRotation(model.Transform().LocalRotation());
    ItemSlot* slot = object->AddComponent<ItemSlot>();
    slots.emplace_back(slot);
    return slot;
}

ItemSlot* ItemSlot::FindHolding(const std::vector<engine::Ref<ItemSlot>>& slots, const shopfloor::Item* item) {
    // A null item would otherwise match the first free slot, whose reference is null too.
    if (!item) return nullptr;
    for (const auto& slot : slots) {
        if (slot && slot->Item.Get() == item) return slot.Get();
    }
    return nullptr;
}

}  // namespace shopfloor
