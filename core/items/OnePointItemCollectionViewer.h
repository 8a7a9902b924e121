#pragma once
// One point that every registered item flies to, even while earlier ones are
// still on their way; removals are not tracked. For sinks, where items vanish
// on arrival.
#include "core/items/ItemMover.h"
#include "core/items/ItemSlot.h"
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class OnePointItemCollectionViewer : public engine::Component {
public:
    static void Describe(engine::Fields<OnePointItemCollectionViewer>& f) {
        f.Field("_itemsCollection", &OnePointItemCollectionViewer::_itemsCollection).Required();
        f.Field("_itemMover", &OnePointItemCollectionViewer::_itemMover).Required();
        f.Field("_slot", &OnePointItemCollectionViewer::_slot).Required();
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnItemRegistered(Item* item);

    engine::Ref<ItemsCollection> _itemsCollection;
    engine::Ref<ItemMover> _itemMover;
    engine::Ref<ItemSlot> _slot;
};

}  // namespace shopfloor
