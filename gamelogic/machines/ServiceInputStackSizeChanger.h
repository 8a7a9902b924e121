/*
 * Ties three described fields together: the level to follow, the table to look it up in and the
 * collection to resize. The level reaches Apply once from Start and then through the level's
 * change event.
 */
#pragma once
// Sets the size of a station's input stack from its upgrade level.
#include <vector>

#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "gamelogic/machines/ByLevelTable.h"
#include "gamelogic/machines/SaveableVariable.h"

namespace shopfloor {

class ServiceInputStackSizeChanger : public engine::Component {
public:
    static void Describe(engine::Fields<ServiceInputStackSizeChanger>& f) {
        using C = ServiceInputStackSizeChanger;
        f.Field("_itemsCollection", &C::_itemsCollection).Required();
        f.Field("_saveableVariable", &C::_saveableVariable).Required();
        // The check takes the whole component because the table is judged together with the level
        // variable it is indexed by.
        f.Field("_stackSizeByLevelValues", &C::_stackSizeByLevelValues).Check([](const C& c) {
            return CheckLevelTable(c._stackSizeByLevelValues, c._saveableVariable);
        });
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(int level);

    engine::Ref<ItemsCollection> _itemsCollection;
    engine::Ref<SaveableVariable> _saveableVariable;
    std::vector<int> _stackSizeByLevelValues;
    // Set once Start has added the handler, so OnDestroy removes only what was added.
    bool _subscribed = false;
};

}  // namespace shopfloor
