/*
 * Switches an object on or off after each count change of an items collection, and once at Start
 * for the items already there.
 */
#include "gamelogic/machines/ServiceResourcesView.h"

#include "core/items/ItemsCollection.h"

namespace shopfloor {

void ServiceResourcesView::Start() {
    if (!_itemsCollection) return;
    _itemsCollection->ChangeItemsCountEvent.Add(this, &ServiceResourcesView::Apply);
    _subscribed = true;
    Apply();
}

void ServiceResourcesView::OnDestroy() {
    if (_subscribed && _itemsCollection) _itemsCollection->ChangeItemsCountEvent.Remove(this, &ServiceResourcesView::Apply);
}

void ServiceResourcesView::Apply() {
    // The collection is used unchecked here because Start subscribes only when there is one.
    if (_object) _object->SetActive(!_itemsCollection->IsEmpty());
}

}  // namespace shopfloor
