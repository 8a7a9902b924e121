/*
 * Looks the level up in the size table and resizes the collection; a failed lookup leaves the size
 * alone.
 */
#include "gamelogic/machines/stations/ServiceInputStackSizeChanger.h"

#include "core/items/ItemsCollection.h"

namespace shopfloor {

void ServiceInputStackSizeChanger::Apply(int level) {
    int size = 0;
    if (_itemsCollection && TryGetByLevel(_stackSizeByLevelValues, level, size, *this, "_stackSizeByLevelValues")) {
        _itemsCollection->SetSize(size);
    }
}

}  // namespace shopfloor
