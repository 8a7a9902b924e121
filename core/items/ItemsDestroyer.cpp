/*
 * Starts one routine for each item that arrives, which takes it out of the collection and then
 * disposes of it.
 */
#include "core/items/ItemsDestroyer.h"

namespace shopfloor {

void ItemsDestroyer::Awake() { _itemsCollection->ItemAddedEvent.Add(this, &ItemsDestroyer::OnItemAdded); }

void ItemsDestroyer::OnDestroy() {
    if (_itemsCollection) _itemsCollection->ItemAddedEvent.Remove(this, &ItemsDestroyer::OnItemAdded);
}

void ItemsDestroyer::OnItemAdded(Item* item) { StartRoutine(DestroyItem(item)); }

engine::Routine ItemsDestroyer::DestroyItem(engine::Ref<Item> item) {
    co_await engine::WaitForNextFrame{};
    // Either object may have been destroyed during the wait, so both references are tested again.
    if (!item || !_itemsCollection) co_return;
    _itemsCollection->RemoveItem(item.Get());
    item->Dispose();
}

}  // namespace shopfloor
