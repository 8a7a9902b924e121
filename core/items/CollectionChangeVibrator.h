#pragma once
// A medium haptic tick on every change of a collection's item count. One item
// moved in ticks twice: on registration and on arrival.
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class CollectionChangeVibrator : public engine::Component {
public:
    static void Describe(engine::Fields<CollectionChangeVibrator>& f) {
        f.Field("itemsCollection", &CollectionChangeVibrator::itemsCollection).Required();
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnItemsCountChanged();

    engine::Ref<ItemsCollection> itemsCollection;
};

}  // namespace shopfloor
