/*
 * Gives each item of a collection a slot for as long as it is held. Items already there at the
 * start are placed without the mover; later ones arrive by event and fly to their slot.
 */
#include "core/items/FixPositionItemCollectionViewer.h"

namespace shopfloor {

void FixPositionItemCollectionViewer::Start() {
    _itemsCollection->ItemRegisteredEvent.Add(this, &FixPositionItemCollectionViewer::OnItemRegistered);
    _itemsCollection->ItemRemoveEvent.Add(this, &FixPositionItemCollectionViewer::OnItemRemoved);
    // Must be read before FindOrAdd can lengthen `_slots`.
    _authoredSlots = _slots.size();
    for (const auto& held : _itemsCollection->GetEnumerator(false)) {
        Item* item = held.Get();
        if (!item) continue;
        if (ItemSlot* slot = ItemSlot::FindOrAdd(_slots, _authoredSlots, item->Size())) slot->PlaceAtOnce(*item);
    }
}

void FixPositionItemCollectionViewer::OnDestroy() {
    if (!_itemsCollection) return;
    _itemsCollection->ItemRegisteredEvent.Remove(this, &FixPositionItemCollectionViewer::OnItemRegistered);
    _itemsCollection->ItemRemoveEvent.Remove(this, &FixPositionItemCollectionViewer::OnItemRemoved);
}

void FixPositionItemCollectionViewer::OnItemRegistered(Item* item) {
    // Past the authored slots the next layer stands on the one below.
    ItemSlot* slot = ItemSlot::FindOrAdd(_slots, _authoredSlots, item->Size());
    // Without a slot the item stays in the collection, but this viewer does not move it.
    if (!slot) return;
    slot->Item = item;
    _itemMover->Move(item, slot);
}

void FixPositionItemCollectionViewer::OnItemRemoved(Item* item) {
    // Only the claim is cleared; the slot stays in the list for a later item.
    if (ItemSlot* slot = ItemSlot::FindHolding(_slots, item)) slot->Item = nullptr;
}

}  // namespace shopfloor
