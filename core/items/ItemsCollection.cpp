#include "core/items/ItemsCollection.h"

#include <algorithm>

#include "core/items/Item.h"
#include "core/items/ItemFilter.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/debug/Debuger.h"
#include "infrastructure/events/EventManager.h"

namespace shopfloor {

void ItemsCollection::Awake() {
    OldSize = Size();
    EventManager::Instance().RegisterClientEventListener(ClientEventType::UseHolderProp, this);
    EventManager::Instance().RegisterClientEventListener(ClientEventType::EndHolderProp, this);
}

void ItemsCollection::OnDestroy() {
    EventManager::Instance().UnRegisterClientEventListener(ClientEventType::UseHolderProp, this);
    EventManager::Instance().UnRegisterClientEventListener(ClientEventType::EndHolderProp, this);
}

void ItemsCollection::SetSize(int value) {
    _size = value;
    ChangeSizeEvent.Raise(value);
}

bool ItemsCollection::IsRegistered(const Item* item) const {
    return std::find(_registeredItems.begin(), _registeredItems.end(), item) != _registeredItems.end();
}

bool ItemsCollection::CanAdd(const Item* item) const { return item && IsRegistered(item); }

bool ItemsCollection::TryRegisterItem(Item* item, bool toTail) {
    if (!item || Count() >= _size) return false;
    if (toTail) {
        _items.Add(item);
    } else {
        _items.AddFirst(item);
    }
    _registeredItems.push_back(item);
    ItemRegisteredEvent.Raise(item);
    ChangeItemsCountEvent.Raise();
    return true;
}

bool ItemsCollection::TryAddItem(Item* item) {
    if (!CanAdd(item)) return false;
    Debuger::Log(item->GetSceneObject().Name());
    _registeredItems.erase(std::find(_registeredItems.begin(), _registeredItems.end(), item));
    ItemAddedEvent.Raise(item);
    ChangeItemsCountEvent.Raise();
    Debuger::Log("获取物品");
    return true;
}

bool ItemsCollection::Contains(const Item* item) const {
    for (const auto& held : _items.Forward()) {
        if (held.Get() == item) return true;
    }
    return false;
}

Item* ItemsCollection::GetItem(bool isBackEnumerating) const {
    for (const auto& held : GetEnumerator(isBackEnumerating)) {
        Item* item = held.Get();
        if (item && !IsRegistered(item)) return item;
    }
    return nullptr;
}

Item* ItemsCollection::GetItem(const ItemFilter& filter, bool isBackEnumerating) const {
    for (const auto& held : GetEnumerator(isBackEnumerating)) {
        Item* item = held.Get();
        if (item && !IsRegistered(item) && filter.IsPass(*item)) return item;
    }
    return nullptr;
}

void ItemsCollection::RemoveItem(Item* item) {
    if (!item || !Contains(item)) return;
    if (auto it = std::find(_registeredItems.begin(), _registeredItems.end(), item); it != _registeredItems.end()) {
        _registeredItems.erase(it);
    }
    _items.Remove(engine::Ref<Item>(item));
    ItemRemoveEvent.Raise(item);
    ChangeItemsCountEvent.Raise();
    Debuger::Log("RemoveItem");
}

void ItemsCollection::OnClientEventHandler(ClientEventType type, const std::vector<std::any>&) {
    if (type == ClientEventType::UseHolderProp) {
        SetSize(2 * OldSize);
    } else if (type == ClientEventType::EndHolderProp) {
        SetSize(OldSize);
    }
}

}  // namespace shopfloor
