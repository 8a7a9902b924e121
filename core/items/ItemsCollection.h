#pragma once
// An ordered, capacity-limited collection of items. Moving an item in is two
// phases: TryRegisterItem reserves its place at once (the layout opens a slot,
// the capacity counts it), TryAddItem completes it when the item has arrived.
// While the holder boost runs, every collection holds twice its own size (the
// one it was made with, or the one an upgrade bought since, even during the
// boost); when the boost ends it holds its own size again. A collection that
// wakes while the boost runs (a station just built, a run resumed) starts
// boosted. An item destroyed while it is held or on its way in
// leaves the collection at once (ChangeItemsCountEvent, but no
// ItemRemoveEvent: nobody took it out).
#include <vector>

#include "core/items/DoublyLinkedList.h"
#include "core/items/Item.h"
#include "engine/assets/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "infrastructure/events/IClientEventListener.h"

namespace shopfloor {

class ItemFilter;

class ItemsCollection : public engine::Component, public IClientEventListener {
public:
    ~ItemsCollection() override;

    engine::Event<int> ChangeSizeEvent;
    engine::Event<> ChangeItemsCountEvent;
    engine::Event<Item*> ItemRegisteredEvent;
    engine::Event<Item*> ItemAddedEvent;
    engine::Event<Item*> ItemRemoveEvent;

    // The collection's own capacity, without the holder boost: the base it
    // doubles from and returns to.
    int OldSize = 0;

    // The capacity now: twice OldSize while the holder boost runs.
    int Size() const { return _size; }
    // Sets the collection's own capacity (OldSize); while the holder boost
    // runs it holds twice that. Always raises ChangeSizeEvent with the
    // capacity, even when unchanged.
    void SetSize(int value);
    bool HolderBoosted() const { return _holderBoosted; }
    // Whether the holder boost runs for the collections awake now.
    static bool HolderBoostRunning();
    int Count() const { return _items.Count(); }
    int RegisteredCount() const { return static_cast<int>(_registeredItems.size()); }
    int ContainedCount() const { return Count() - RegisteredCount(); }
    bool IsEmpty() const { return Count() == 0; }
    // Full: registered items count.
    bool IsFool() const { return Count() >= _size; }

    bool CanRegister(const Item*) const { return Count() < _size; }
    bool CanAdd(const Item* item) const;
    // Does not check whether the item is in the collection already.
    bool TryRegisterItem(Item* item, bool toTail);
    bool TryAddItem(Item* item);
    bool Contains(const Item* item) const;
    // The first contained (arrived) item from the head, or from the tail.
    Item* GetItem(bool isBackEnumerating) const;
    Item* GetItem(const ItemFilter& filter, bool isBackEnumerating) const;
    void RemoveItem(Item* item);
    // Every item, registered ones included, head to tail or tail to head.
    DoublyLinkedList<engine::Ref<Item>>::Range GetEnumerator(bool isBackEnumerating) const {
        return isBackEnumerating ? _items.BackEnumerator() : _items.Forward();
    }

    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override;

    static void Describe(engine::Fields<ItemsCollection>& f) { f.Field("_size", &ItemsCollection::_size); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool IsRegistered(const Item* item) const;
    void OnItemDestroyed(Item* item);
    void UnsubscribeFromItems();
    void Forget();

    int _size = 1;
    bool _holderBoosted = false;
    bool _counted = false;  // among the awake collections
    // The boost is the awake collections' state (kept in the world's
    // runtime): it ends with the last of them.
    struct Shared {
        bool holderBoostRunning = false;
        int awakeCount = 0;
    };
    Shared& SharedState() const;
    DoublyLinkedList<engine::Ref<Item>> _items;
    std::vector<engine::Ref<Item>> _registeredItems;
};

}  // namespace shopfloor
