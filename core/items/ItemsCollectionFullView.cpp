/*
 * Switches an object on and off from the collection's count and size events, and moves it every
 * frame while it is active if it follows the top. Start subscribes and applies the current state;
 * OnDestroy unsubscribes only if Start got that far.
 */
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
    // An empty collection of size 0 would count as full (0 >= 0), so that case is excluded.
    if (_object) _object->SetActive(_itemsCollection->Size() > 0 && _itemsCollection->IsFool());
    // Positions the object in the same call that shows it, without waiting for the next frame's
    // update.
    LateUpdate();
}

void ItemsCollectionFullView::LateUpdate() {
    if (!_followTop || !_object || !_object->ActiveSelf() || !_itemsCollection) return;
    const Item* top = nullptr;
    float topY = 0;
    for (const auto& held : _itemsCollection->GetEnumerator(false)) {
        const Item* item = held.Get();
        if (!item) continue;
        const float y = item->GetSceneObject().Position().y + item->Size();
        // The first live item is accepted at any height, so the initial topY of 0 does not hide a
        // stack lying below zero.
        if (!top || y > topY) {
            top = item;
            topY = y;
        }
    }
    if (!top) return;
    const engine::Vector3 at = top->GetSceneObject().Position();
    _object->SetPosition({at.x, topY + _topMargin, at.z});
}

}  // namespace shopfloor
