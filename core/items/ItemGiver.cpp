/*
 * Forwards item queries and removal to the collection, with the enumeration flag choosing which
 * end is searched first.
 */
#include "core/items/ItemGiver.h"

#include "infrastructure/debug/Debuger.h"
#include "infrastructure/saveload/RavoTool.h"

namespace shopfloor {

Item* ItemGiver::GetItem(const ItemFilter& filter) const {
    return _itemsCollection->GetItem(filter, _isBackEnumerating);
}

bool ItemGiver::HasItem(const Item* item) const { return _itemsCollection->Contains(item); }

void ItemGiver::RemoveItem(Item* item) {
    _itemsCollection->RemoveItem(item);
    Debuger::Log("--------RemoveItem------------");
    // The tick follows every call, whether or not the collection held the item.
    RavoTool::Vibrate(engine::HapticKind::Selection);
}

}  // namespace shopfloor
