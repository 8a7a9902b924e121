#pragma once
// Offers the items of a collection to take areas, from its head or its tail.
#include "core/items/IItemGiver.h"
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class ItemGiver : public engine::Component, public IItemGiver {
public:
    float TakeCoolDownCoeff() const override { return _takeCoolDownCoeff; }
    Item* GetItem(const ItemFilter& filter) const override;
    bool HasItem(const Item* item) const override;
    // Removes the item from the collection, with a haptic tick.
    void RemoveItem(Item* item) override;

    static void Describe(engine::Fields<ItemGiver>& f) {
        f.Field("_itemsCollection", &ItemGiver::_itemsCollection).Required();
        f.Field("_takeCoolDownCoeff", &ItemGiver::_takeCoolDownCoeff);
        f.Field("_isBackEnumerating", &ItemGiver::_isBackEnumerating);
    }

    engine::Ref<ItemsCollection> _itemsCollection;
    float _takeCoolDownCoeff = 1;
    bool _isBackEnumerating = false;
};

}  // namespace shopfloor
