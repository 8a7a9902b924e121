/*
 * Writes the collection's count and capacity as text, once from Start and then from its events.
 * Both handlers end in UpdateMonitor, which compares against the last pair it stored.
 */
#include "core/items/ItemsCollectionMonitor.h"

#include <string>

namespace shopfloor {

void ItemsCollectionMonitor::Start() {
    itemsCollection->ChangeSizeEvent.Add(this, &ItemsCollectionMonitor::OnSizeChanged);
    itemsCollection->ChangeItemsCountEvent.Add(this, &ItemsCollectionMonitor::UpdateMonitor);
    UpdateMonitor();
}

void ItemsCollectionMonitor::OnDestroy() {
    if (!itemsCollection) return;
    itemsCollection->ChangeSizeEvent.Remove(this, &ItemsCollectionMonitor::OnSizeChanged);
    itemsCollection->ChangeItemsCountEvent.Remove(this, &ItemsCollectionMonitor::UpdateMonitor);
}

void ItemsCollectionMonitor::OnSizeChanged(int) { UpdateMonitor(); }

void ItemsCollectionMonitor::UpdateMonitor() {
    const int count = itemsCollection->Count();
    const int size = itemsCollection->Size();
    // The stored pair begins at -1, so the first call writes even "0/5". An item's arrival raises
    // the count event without changing Count, and stops here.
    if (count == _itemsCount && size == _maxItemsCount) return;
    _itemsCount = count;
    _maxItemsCount = size;
    if (_monitorTextField) _monitorTextField->text = std::to_string(count) + "/" + std::to_string(size);
}

}  // namespace shopfloor
