/*
 * Reads the collection once at Start and again on each count change, so the two objects are
 * switched to opposite states together.
 */
#include "gamelogic/machines/stations/ServiceResourcesView.h"

#include "core/items/ItemsCollection.h"

namespace shopfloor {

void ServiceResourcesView::Start() {
    if (!_itemsCollection) return;
    _itemsCollection->ChangeItemsCountEvent.Add(this, &ServiceResourcesView::Apply);
    _subscribed = true;
    Apply();
}

void ServiceResourcesView::OnDestroy() {
    if (_subscribed && _itemsCollection)
        _itemsCollection->ChangeItemsCountEvent.Remove(this, &ServiceResourcesView::Apply);
}

// Uses the collection without a null test: it runs only from Start, after the test there, or from
// the collection's own event.
void ServiceResourcesView::Apply() {
    const bool empty = _itemsCollection->IsEmpty();
    if (_object) _object->SetActive(!empty);
    if (_emptyObject) _emptyObject->SetActive(empty);
}

}  // namespace shopfloor
