/*
 * Makes items through the factory and enters them in the collection, from Start in a loop and from
 * Update by a timer.
 */
#include "core/items/ResourceCreator.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void ResourceCreator::Awake() {
    _itemsFactory = AllServices::Container().Single<IItemsFactory>();
    if (!_itemsFactory) throw std::logic_error("ResourceCreator: IItemsFactory is not registered");
}

// Ends when IsFool turns true, so CreateItem has to bring the pile closer to full.
void ResourceCreator::Start() {
    while (!_itemsCollection->IsFool()) CreateItem();
}

void ResourceCreator::Update() {
    if (!_itemsCollection->IsFool()) _createTimer -= GetTime().deltaTime;
    // With a cool-down of 1 and frames of 0.25, the fourth frame reaches 0 and the fifth creates.
    if (_createTimer < 0) {
        CreateItem();
        _createTimer = _createCoolDown;
    }
}

void ResourceCreator::CreateItem() {
    Item* item = _itemsFactory->CreateResourceItemFrom(_itemTemplate, GetSceneObject().Position());
    // Registered and added at once: the pile's layout only animates it into its slot.
    _itemsCollection->TryRegisterItem(item, false);
    _itemsCollection->TryAddItem(item);
}

}  // namespace shopfloor
