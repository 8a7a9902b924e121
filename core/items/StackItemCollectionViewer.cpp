#include "core/items/StackItemCollectionViewer.h"

#include "core/items/ViewerLog.h"

namespace shopfloor {

void StackItemCollectionViewer::Start() {
    _itemsCollection->ItemRegisteredEvent.Add(this, &StackItemCollectionViewer::OnItemRegistered);
    _itemsCollection->ItemRemoveEvent.Add(this, &StackItemCollectionViewer::OnItemRemoved);
    // A pile filled before this frame: placed at once; the slots keep their
    // authored positions until the first change.
    for (const auto& held : _itemsCollection->GetEnumerator(false)) {
        Item* item = held.Get();
        if (!item) continue;
        if (ItemSlot* slot = ItemSlot::FindFree(_slots)) {
            slot->PlaceAtOnce(*item);
        } else {
            LogNoFreeSlot(*this, *item);
        }
    }
}

void StackItemCollectionViewer::OnDestroy() {
    if (!_itemsCollection) return;
    _itemsCollection->ItemRegisteredEvent.Remove(this, &StackItemCollectionViewer::OnItemRegistered);
    _itemsCollection->ItemRemoveEvent.Remove(this, &StackItemCollectionViewer::OnItemRemoved);
}

void StackItemCollectionViewer::OnItemRegistered(Item* item) {
    ItemSlot* slot = ItemSlot::FindFree(_slots);
    if (!slot) {
        LogNoFreeSlot(*this, *item);  // the item stays registered where it is
        return;
    }
    slot->Item = item;
    _itemMover->Move(item, slot);
    RefreshPositions();
}

void StackItemCollectionViewer::OnItemRemoved(Item* item) {
    if (ItemSlot* slot = ItemSlot::FindHolding(_slots, item)) {
        slot->Item = nullptr;
    } else {
        LogNoSlot(*this, *item);
    }
    RefreshPositions();
}

void StackItemCollectionViewer::RefreshPositions() {
    for (engine::RoutineHandle glide : _glides) StopRoutine(glide);
    _glides.clear();
    float height = 0;
    for (const auto& held : _itemsCollection->GetEnumerator(false)) {
        Item* item = held.Get();
        if (!item) continue;
        ItemSlot* slot = ItemSlot::FindHolding(_slots, item);
        if (!slot) {
            LogNoSlot(*this, *item);
            continue;
        }
        if (engine::RoutineHandle glide = StartRoutine(Glide(slot, height, _refreshPositionsDuration))) {
            _glides.push_back(glide);
        }
        height += item->Size();
    }
}

engine::Routine StackItemCollectionViewer::Glide(engine::Ref<ItemSlot> slot, float height, float duration) {
    const engine::Vector3 from = slot->Transform().LocalPosition();
    const engine::Vector3 to{0, height, 0};
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += GetTime().deltaTime;
        if (!slot) co_return;
        slot->Transform().SetLocalPosition(from + (to - from) * (elapsed / duration));
        co_await engine::WaitForNextFrame{};
    }
    if (slot) slot->Transform().SetLocalPosition(to);
}

}  // namespace shopfloor
