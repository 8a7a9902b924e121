#pragma once
// Receives the items a take area moves: registers them with its collection,
// at the tail or the head, if they pass its filter.
#include "core/items/IItemTaker.h"
#include "core/items/ItemFilter.h"
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class ItemTaker : public engine::Component, public IItemTaker {
public:
    const ItemFilter& Filter() const override { return *_filter; }
    float TakeItemCoolDown() const override { return _takeItemCoolDown; }
    void SetTakeItemCoolDown(float value) { _takeItemCoolDown = value; }
    bool IsFool() const override { return _itemCollection->IsFool(); }
    bool TryTakeItem(Item* item) override { return _itemCollection->TryRegisterItem(item, _isTailAdd); }

    static void Describe(engine::Fields<ItemTaker>& f) {
        f.Field("_itemCollection", &ItemTaker::_itemCollection).Required();
        f.Field("_takeItemCoolDown", &ItemTaker::_takeItemCoolDown);
        f.Field("_filter", &ItemTaker::_filter).Required();
        f.Field("_isTailAdd", &ItemTaker::_isTailAdd);
    }

    engine::Ref<ItemsCollection> _itemCollection;
    engine::Ref<ItemFilter> _filter;
    bool _isTailAdd = false;

private:
    float _takeItemCoolDown = 0.25f;
};

}  // namespace shopfloor
