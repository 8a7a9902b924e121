/*
 * Links collection events to slots: a registered item is written into a slot and given to the
 * mover, and a removed one clears its slot. Both handlers end in RefreshPositions, which works out
 * every height anew from the collection's order and starts fresh glides. The slots move, and their
 * Item fields are the record of who sits where.
 */
#include "core/items/StackItemCollectionViewer.h"

#include <algorithm>

#include "core/items/ViewerLog.h"

namespace shopfloor {

void StackItemCollectionViewer::Start() {
    _itemsCollection->ItemRegisteredEvent.Add(this, &StackItemCollectionViewer::OnItemRegistered);
    _itemsCollection->ItemRemoveEvent.Add(this, &StackItemCollectionViewer::OnItemRemoved);
    // A pile filled before this frame: placed at once; the slots keep their
    // authored positions until the first change.
    _authoredSlots = _slots.size();
    // The authored count is taken before this call because placing items can append slots.
    PlaceHeldItems(*this, *_itemsCollection, _slots, _authoredSlots, 0);
}

void StackItemCollectionViewer::OnDestroy() {
    if (!_itemsCollection) return;
    _itemsCollection->ItemRegisteredEvent.Remove(this, &StackItemCollectionViewer::OnItemRegistered);
    _itemsCollection->ItemRemoveEvent.Remove(this, &StackItemCollectionViewer::OnItemRemoved);
}

void StackItemCollectionViewer::OnItemRegistered(Item* item) {
    ItemSlot* slot = ItemSlot::FindOrAdd(_slots, _authoredSlots, 0);
    if (!slot) {
        LogNoFreeSlot(*this, *item);  // the item stays registered where it is
        return;
    }
    // Set before RefreshPositions, which finds an item's slot through this field.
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
    // A glide left running would write the same slot's position as its replacement.
    for (engine::RoutineHandle glide : _glides) StopRoutine(glide);
    _glides.clear();
    // At least one, since the slot index is taken modulo this number.
    const size_t columns = std::max<size_t>(_columns.size(), 1);
    _heights.assign(columns, 0.0f);
    for (const auto& held : _itemsCollection->GetEnumerator(false)) {
        Item* item = held.Get();
        if (!item) continue;
        const auto slot = std::find_if(_slots.begin(), _slots.end(),
                                       [item](const engine::Ref<ItemSlot>& s) { return s && s->Item.Get() == item; });
        if (slot == _slots.end()) {
            LogNoSlot(*this, *item);
            continue;
        }
        // The column follows the slot's index, not the item's place in the collection: with 3
        // columns, slot 4 stands in column 1.
        const size_t column = static_cast<size_t>(slot - _slots.begin()) % columns;
        engine::Vector3 to = _columns.empty() ? engine::Vector3{} : _columns[column];
        to.y += _heights[column];
        if (engine::RoutineHandle glide = StartRoutine(Glide(*slot, to, _refreshPositionsDuration))) {
            _glides.push_back(glide);
        }
        // Raised after the target is set: sizes 0.5 and 0.3 in one column rest at 0 and 0.5,
        // leaving 0.8 for the next.
        _heights[column] += item->Size();
    }
}

engine::Routine StackItemCollectionViewer::Glide(engine::Ref<ItemSlot> slot, engine::Vector3 to, float duration) {
    // Starting from the present position lets a glide that replaces a stopped one go on without a
    // jump.
    const engine::Vector3 from = slot->Transform().LocalPosition();
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += GetTime().deltaTime;
        // The slot may be destroyed while the routine waits for a frame, so it is tested again
        // after each wait.
        if (!slot) co_return;
        slot->Transform().SetLocalPosition(from + (to - from) * (elapsed / duration));
        co_await engine::WaitForNextFrame{};
    }
    if (slot) slot->Transform().SetLocalPosition(to);
}

}  // namespace shopfloor
