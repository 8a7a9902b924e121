/*
 * Shows a collection's items in a fixed set of slots: registration reserves a slot and starts the
 * mover, removal frees the slot for a later item.
 */
#include "core/items/FixPositionItemCollectionViewer.h"

namespace shopfloor {

void FixPositionItemCollectionViewer::Start() {
    _itemsCollection->ItemRegisteredEvent.Add(this, &FixPositionItemCollectionViewer::OnItemRegistered);
    _itemsCollection->ItemRemoveEvent.Add(this, &FixPositionItemCollectionViewer::OnItemRemoved);
    // Items already in the collection are seated without a flight, as long as slots last.
    for (const auto& held : _itemsCollection->GetEnumerator(false)) {
        Item* item = held.Get();
        ItemSlot* slot = ItemSlot::FindFree(_slots);
        if (item && slot) slot->PlaceAtOnce(*item);
    }
}

void FixPositionItemCollectionViewer::OnDestroy() {
    // The collection may be destroyed before this viewer, leaving nothing to unsubscribe from.
    if (!_itemsCollection) return;
    _itemsCollection->ItemRegisteredEvent.Remove(this, &FixPositionItemCollectionViewer::OnItemRegistered);
    _itemsCollection->ItemRemoveEvent.Remove(this, &FixPositionItemCollectionViewer::OnItemRemoved);
}

void FixPositionItemCollectionViewer::OnItemRegistered(Item* item) {
    ItemSlot* slot = ItemSlot::FindFree(_slots);
    if (!slot) return;
    // Reserved before the move, so the slot counts as taken while the item is still in flight.
    slot->Item = item;
    _itemMover->Move(item, slot);
}

void FixPositionItemCollectionViewer::OnItemRemoved(Item* item) {
    // An item that never got a slot is not found, and nothing changes.
    if (ItemSlot* slot = ItemSlot::FindHolding(_slots, item)) slot->Item = nullptr;
}

}  // namespace shopfloor
