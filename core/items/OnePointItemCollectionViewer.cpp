/*
 * Sends newly registered items to a single slot through the mover; those already in the collection
 * at Start are seated there directly.
 */
#include "core/items/OnePointItemCollectionViewer.h"

namespace shopfloor {

void OnePointItemCollectionViewer::Start() {
    _itemsCollection->ItemRegisteredEvent.Add(this, &OnePointItemCollectionViewer::OnItemRegistered);
    for (const auto& held : _itemsCollection->GetEnumerator(false)) {
        if (Item* item = held.Get()) _slot->PlaceAtOnce(*item);
    }
}

void OnePointItemCollectionViewer::OnDestroy() {
    if (_itemsCollection)
        _itemsCollection->ItemRegisteredEvent.Remove(this, &OnePointItemCollectionViewer::OnItemRegistered);
}

void OnePointItemCollectionViewer::OnItemRegistered(Item* item) {
    // Replaces the previous reference unconditionally, so the slot names only the latest item.
    _slot->Item = item;
    _itemMover->Move(item, _slot.Get());
}

}  // namespace shopfloor
