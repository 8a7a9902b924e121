#pragma once
// A count/capacity text over a collection ("3/5"), rewritten only when either
// number changes. Registered items count, so the number rises as soon as an
// item is on its way.
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiText.h"

namespace shopfloor {

class ItemsCollectionMonitor : public engine::Component {
public:
    int MaxItemCount() const { return _maxItemsCount; }
    void SetMaxItemCount(int value) { _maxItemsCount = value; }

    static void Describe(engine::Fields<ItemsCollectionMonitor>& f) {
        f.Field("itemsCollection", &ItemsCollectionMonitor::itemsCollection).Required();
        f.Field("_monitorTextField", &ItemsCollectionMonitor::_monitorTextField).Required();
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSizeChanged(int size);
    void UpdateMonitor();

    engine::Ref<ItemsCollection> itemsCollection;
    engine::Ref<engine::UiText> _monitorTextField;
    int _itemsCount = -1;
    int _maxItemsCount = -1;
};

}  // namespace shopfloor
