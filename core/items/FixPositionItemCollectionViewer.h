#pragma once
// Slots at fixed authored places. A registered item takes the first free slot
// and is handed to the mover; with every slot taken (the holder boost doubles
// a pile) a new layer of slots rises on the authored ones, an item's height
// above them. Slots never move.
#include <vector>

#include "core/items/ItemMover.h"
#include "core/items/ItemSlot.h"
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class FixPositionItemCollectionViewer : public engine::Component {
public:
    static void Describe(engine::Fields<FixPositionItemCollectionViewer>& f) {
        f.Field("_itemsCollection", &FixPositionItemCollectionViewer::_itemsCollection).Required();
        f.Field("_slots", &FixPositionItemCollectionViewer::_slots);
        f.Field("_itemMover", &FixPositionItemCollectionViewer::_itemMover).Required();
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnItemRegistered(Item* item);
    void OnItemRemoved(Item* item);

    engine::Ref<ItemsCollection> _itemsCollection;
    std::vector<engine::Ref<ItemSlot>> _slots;
    size_t _authoredSlots = 0;
    engine::Ref<ItemMover> _itemMover;
};

}  // namespace shopfloor
