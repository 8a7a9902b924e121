/*
 * Keeps items in two lists: _items has every item in order, _registeredItems those still on their
 * way. Registering enters an item in both, TryAddItem takes it out of the second, and GetItem
 * offers only items that are not in the second. The boost flag and the number of awake collections
 * are shared through the runtime, while each collection keeps its own boosted flag and base size.
 */
#include "core/items/ItemsCollection.h"

#include <algorithm>

#include "core/items/Item.h"
#include "core/items/ItemFilter.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "infrastructure/debug/Debuger.h"
#include "infrastructure/events/EventManager.h"

namespace shopfloor {

ItemsCollection::Shared& ItemsCollection::SharedState() const { return GetWorld().GetRuntime().Get<Shared>(); }

bool ItemsCollection::HolderBoostRunning() {
    return engine::Runtime::Current("ItemsCollection::HolderBoostRunning").Get<Shared>().holderBoostRunning;
}

void ItemsCollection::Awake() {
    // Must come before SetSize below: _size is still the plain capacity here and becomes the base
    // that the boost doubles.
    OldSize = Size();
    EventManager::Instance().RegisterClientEventListener(ClientEventType::UseHolderProp, this);
    EventManager::Instance().RegisterClientEventListener(ClientEventType::EndHolderProp, this);
    _counted = true;
    Shared& shared = SharedState();
    ++shared.awakeCount;
    if (shared.holderBoostRunning) {
        _holderBoosted = true;
        SetSize(OldSize);
    }
}

void ItemsCollection::OnDestroy() {
    EventManager::Instance().UnRegisterClientEventListener(ClientEventType::UseHolderProp, this);
    EventManager::Instance().UnRegisterClientEventListener(ClientEventType::EndHolderProp, this);
    UnsubscribeFromItems();
    Forget();
}

ItemsCollection::~ItemsCollection() {
    UnsubscribeFromItems();
    Forget();
}

// Runs from both OnDestroy and the destructor. _counted lets only the first call lower the shared
// count, and keeps a collection that never woke from lowering it at all.
void ItemsCollection::Forget() {
    if (!_counted) return;
    _counted = false;
    Shared& shared = SharedState();
    if (--shared.awakeCount == 0) shared.holderBoostRunning = false;
}

// One subscription per entry in _items: the items outliving the collection
// must not call it back.
void ItemsCollection::UnsubscribeFromItems() {
    for (const auto& held : _items.Forward()) {
        if (Item* item = held.Get()) item->DestroyedEvent.Remove(this, &ItemsCollection::OnItemDestroyed);
    }
}

void ItemsCollection::OnItemDestroyed(Item* item) {
    // Loops because TryRegisterItem accepts an item that is already held, so one item may have
    // several entries.
    bool dropped = false;
    while (_items.Remove(engine::Ref<Item>(item))) dropped = true;
    std::erase_if(_registeredItems, [item](const engine::Ref<Item>& registered) { return registered.Get() == item; });
    if (dropped) ChangeItemsCountEvent.Raise();
}

void ItemsCollection::SetSize(int value) {
    OldSize = value;
    // Doubling starts from the base, so a repeated boost does not compound: a base of 4 gives 8
    // each time and 4 again afterwards. Items above a reduced capacity stay; registering is
    // refused until Count() drops below _size.
    _size = _holderBoosted ? 2 * value : value;
    ChangeSizeEvent.Raise(_size);
}

bool ItemsCollection::IsRegistered(const Item* item) const {
    if (!item) return false;
    return std::any_of(_registeredItems.begin(), _registeredItems.end(),
                       [item](const engine::Ref<Item>& registered) { return registered.Get() == item; });
}

bool ItemsCollection::CanAdd(const Item* item) const { return item && IsRegistered(item); }

bool ItemsCollection::TryRegisterItem(Item* item, bool toTail) {
    // Items on their way use up capacity: with _size 3, two arrived and one registered, the next
    // is refused.
    if (!item || Count() >= _size) return false;
    if (toTail) {
        _items.Add(item);
    } else {
        _items.AddFirst(item);
    }
    _registeredItems.emplace_back(item);
    item->DestroyedEvent.Add(this, &ItemsCollection::OnItemDestroyed);
    // Both lists are filled before the events, so a listener may call TryAddItem from inside
    // ItemRegisteredEvent.
    ItemRegisteredEvent.Raise(item);
    ChangeItemsCountEvent.Raise();
    return true;
}

bool ItemsCollection::TryAddItem(Item* item) {
    if (!CanAdd(item)) return false;
    Debuger::Log(item->GetSceneObject().Name());
    // CanAdd has ensured that find_if finds an entry; erasing end() would be undefined. _items is
    // not touched, so Count() stays the same and ContainedCount() rises by one.
    _registeredItems.erase(
        std::find_if(_registeredItems.begin(), _registeredItems.end(),
                     [item](const engine::Ref<Item>& registered) { return registered.Get() == item; }));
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
    // An item can be removed before it arrives. Its registration must go as well, or
    // RegisteredCount() would stay too high and a later TryAddItem would accept an item no longer
    // held.
    if (auto it = std::find_if(_registeredItems.begin(), _registeredItems.end(),
                               [item](const engine::Ref<Item>& registered) { return registered.Get() == item; });
        it != _registeredItems.end()) {
        _registeredItems.erase(it);
    }
    _items.Remove(engine::Ref<Item>(item));
    item->DestroyedEvent.Remove(this, &ItemsCollection::OnItemDestroyed);
    ItemRemoveEvent.Raise(item);
    ChangeItemsCountEvent.Raise();
    Debuger::Log("RemoveItem");
}

void ItemsCollection::OnClientEventHandler(ClientEventType type, const std::vector<std::any>&) {
    if (type == ClientEventType::UseHolderProp) {
        SharedState().holderBoostRunning = true;
        // Set before SetSize, which reads this flag to choose the capacity.
        _holderBoosted = true;
        SetSize(OldSize);
    } else if (type == ClientEventType::EndHolderProp) {
        SharedState().holderBoostRunning = false;
        _holderBoosted = false;
        SetSize(OldSize);
    }
}

}  // namespace shopfloor
