#pragma once
// A sink: every item that arrives in its collection is removed and destroyed
// one frame later.
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class ItemsDestroyer : public engine::Component {
public:
    static void Describe(engine::Fields<ItemsDestroyer>& f) {
        f.Field("_itemsCollection", &ItemsDestroyer::_itemsCollection).Required();
    }

    engine::Ref<ItemsCollection> _itemsCollection;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnItemAdded(Item* item);
    engine::Routine DestroyItem(engine::Ref<Item> item);
};

}  // namespace shopfloor
