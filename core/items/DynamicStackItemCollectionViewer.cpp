/*
 * Keeps a slot for each held item and restacks the slots every frame. Registering an item claims a
 * slot and starts the mover towards it, removing the item frees the slot, and Update then moves
 * the slots, not the items.
 */
#include "core/items/DynamicStackItemCollectionViewer.h"

#include <algorithm>

#include "core/items/ViewerLog.h"

namespace shopfloor {

void DynamicStackItemCollectionViewer::Start() {
    _itemsCollection->ItemRegisteredEvent.Add(this, &DynamicStackItemCollectionViewer::OnItemRegistered);
    _itemsCollection->ItemRemoveEvent.Add(this, &DynamicStackItemCollectionViewer::OnItemRemoved);
    // Taken before any slot can be added, so it counts only the authored ones.
    _authoredSlots = _slots.size();
    PlaceHeldItems(*this, *_itemsCollection, _slots, _authoredSlots, 0);
}

void DynamicStackItemCollectionViewer::OnDestroy() {
    if (!_itemsCollection) return;
    _itemsCollection->ItemRegisteredEvent.Remove(this, &DynamicStackItemCollectionViewer::OnItemRegistered);
    _itemsCollection->ItemRemoveEvent.Remove(this, &DynamicStackItemCollectionViewer::OnItemRemoved);
}

void DynamicStackItemCollectionViewer::OnItemRegistered(Item* item) {
    // No layer height is needed here, since Update sets the slot's position anyway.
    ItemSlot* slot = ItemSlot::FindOrAdd(_slots, _authoredSlots, 0);
    if (!slot) {
        LogNoFreeSlot(*this, *item);
        return;
    }
    // Claimed before the move starts, so Update can find the slot by its item.
    slot->Item = item;
    _itemMover->Move(item, slot);
}

void DynamicStackItemCollectionViewer::OnItemRemoved(Item* item) {
    if (ItemSlot* slot = ItemSlot::FindHolding(_slots, item)) slot->Item = nullptr;
}

void DynamicStackItemCollectionViewer::Update() {
    if (!_itemsCollection || !_upAnchor) return;
    const engine::Vector3 base = GetSceneObject().Position();
    const engine::Vector3 anchor = _upAnchor->Position();
    float height = 0;
    for (const auto& held : _itemsCollection->GetEnumerator(false)) {
        Item* item = held.Get();
        if (!item) continue;
        ItemSlot* slot = ItemSlot::FindHolding(_slots, item);
        if (!slot) continue;  // reported when it found no free slot
        // With maxHigh 2 and the default linear curve, a slot at height 0.5 gets k = 0.25, a
        // quarter of the way to the anchor.
        const float k = std::clamp(_positionCurve.Evaluate(height / maxHigh), 0.0f, 1.0f);
        slot->Transform().SetPosition(
            {base.x + (anchor.x - base.x) * k, base.y + height, base.z + (anchor.z - base.z) * k});
        // Added after placing, so the first slot sits at the viewer's own height, and a skipped
        // item leaves no gap.
        height += item->Size();
    }
}

}  // namespace shopfloor
