#pragma once
// Shows an object exactly while its collection is full (registered items
// count, as for the collection's own IsFool): the "MAX" over a carried stack.
// With `_followTop` the object hovers `_topMargin` over the top of the highest
// item while it shows, so the sign sits on the stack at any height.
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
        f.Field("_followTop", &ItemsCollectionFullView::_followTop);
        f.Field("_topMargin", &ItemsCollectionFullView::_topMargin);
    }

protected:
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void Apply();
    void OnSizeChanged(int) { Apply(); }

    engine::Ref<ItemsCollection> _itemsCollection;
    engine::Ref<engine::SceneObject> _object;
    bool _followTop = false;
    float _topMargin = 0.4f;
    bool _subscribed = false;
};

}  // namespace shopfloor
