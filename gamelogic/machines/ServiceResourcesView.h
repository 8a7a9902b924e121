/*
 * Declares a view driven by the collection's count event rather than by polling each frame. Start
 * subscribes and shows the present state, and OnDestroy takes the handler off again.
 */
#pragma once
// A sign shown exactly while the station's input stack holds items.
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
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply();

    engine::Ref<ItemsCollection> _itemsCollection;
    engine::Ref<engine::SceneObject> _object;
    // Records that Start added the handler, so OnDestroy knows whether to remove it.
    bool _subscribed = false;
};

}  // namespace shopfloor
