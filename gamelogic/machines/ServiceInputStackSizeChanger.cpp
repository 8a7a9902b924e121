/*
 * Follows an upgrade level and passes the matching table entry to an items collection as its size.
 * Start initializes the level, subscribes and applies the present value; later changes arrive
 * through the event until OnDestroy unsubscribes.
 */
#include "gamelogic/machines/ServiceInputStackSizeChanger.h"

#include "core/items/ItemsCollection.h"

namespace shopfloor {

void ServiceInputStackSizeChanger::Start() {
    if (!_saveableVariable) return;
    _saveableVariable->Initialize();
    _saveableVariable->ValueChangedEvent.Add(this, &ServiceInputStackSizeChanger::Apply);
    _subscribed = true;
    Apply(_saveableVariable->Value());
}

void ServiceInputStackSizeChanger::OnDestroy() {
    // The level may outlive the station's object.
    if (_subscribed && _saveableVariable) {
        _saveableVariable->ValueChangedEvent.Remove(this, &ServiceInputStackSizeChanger::Apply);
    }
}

void ServiceInputStackSizeChanger::Apply(int level) {
    int size = 0;
    // When the lookup fails, the collection keeps the size it had; the 0 above is not applied.
    if (_itemsCollection && TryGetByLevel(_stackSizeByLevelValues, level, size, *this, "_stackSizeByLevelValues")) {
        _itemsCollection->SetSize(size);
    }
}

}  // namespace shopfloor
