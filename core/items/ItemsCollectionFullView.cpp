#include "core/items/ItemsCollectionFullView.h"

namespace shopfloor {

void ItemsCollectionFullView::Start() {
    if (!_itemsCollection) return;
    _itemsCollection->ChangeItemsCountEvent.Add(this, &ItemsCollectionFullView::Apply);
    _itemsCollection->ChangeSizeEvent.Add(this, &ItemsCollectionFullView::OnSizeChanged);
    _subscribed = true;
    Apply();
}

void ItemsCollectionFullView::OnDestroy() {
    if (!_subscribed || !_itemsCollection) return;
    _itemsCollection->ChangeItemsCountEvent.Remove(this, &ItemsCollectionFullView::Apply);
    _itemsCollection->ChangeSizeEvent.Remove(this, &ItemsCollectionFullView::OnSizeChanged);
}

void ItemsCollectionFullView::Apply() {
    if (_object) _object->SetActive(_itemsCollection->Size() > 0 && _itemsCollection->IsFool());
}

}  // namespace shopfloor
