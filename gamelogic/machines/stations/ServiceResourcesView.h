#pragma once
// A sign shown exactly while the station's input stack holds items, and
// optionally its opposite, shown exactly while the stack is empty (the
// "needs boxes" warning).
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

class ServiceResourcesView : public engine::Component {
public:
    static void Describe(engine::Fields<ServiceResourcesView>& f) {
        f.Field("_itemsCollection", &ServiceResourcesView::_itemsCollection).Required();
        f.Field("_object", &ServiceResourcesView::_object).Required();
        f.Field("_emptyObject", &ServiceResourcesView::_emptyObject);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply();

    engine::Ref<ItemsCollection> _itemsCollection;
    engine::Ref<engine::SceneObject> _object;
    engine::Ref<engine::SceneObject> _emptyObject;
    bool _subscribed = false;
};

}  // namespace shopfloor
