#pragma once
// Shows an object exactly while its collection is full (registered items
// count, as for the collection's own IsFool): the "MAX" over a carried stack.
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

class ItemsCollectionFullView : public engine::Component {
public:
    static void Describe(engine::Fields<ItemsCollectionFullView>& f) {
        f.Field("_itemsCollection", &ItemsCollectionFullView::_itemsCollection).Required();
        f.Field("_object", &ItemsCollectionFullView::_object).Required();
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply();
    void OnSizeChanged(int) { Apply(); }

    engine::Ref<ItemsCollection> _itemsCollection;
    engine::Ref<engine::SceneObject> _object;
    bool _subscribed = false;
};

}  // namespace shopfloor
