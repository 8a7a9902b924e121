/*
 * Supplies what the shared level-following base needs: which variable to follow and what to do
 * with a level. The subclass itself keeps no subscription; it holds only the collection, the level
 * variable and the size table.
 */
#pragma once
// Sets the size of a station's input stack from its upgrade level.
#include <vector>

#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "gamelogic/levels/ByLevelTable.h"
#include "gamelogic/levels/LevelDrivenChanger.h"
#include "gamelogic/levels/SaveableVariable.h"

namespace shopfloor {

class ServiceInputStackSizeChanger : public LevelDrivenChanger {
public:
    // True has the base load the level at Start, the step ServiceFormChanger declines by passing
    // false.
    ServiceInputStackSizeChanger() : LevelDrivenChanger(true) {}
    ItemsCollection* Collection() const { return _itemsCollection.Get(); }

    static void Describe(engine::Fields<ServiceInputStackSizeChanger>& f) {
        using C = ServiceInputStackSizeChanger;
        f.Field("_itemsCollection", &C::_itemsCollection).Required();
        f.Field("_saveableVariable", &C::_saveableVariable).Required();
        // Checked against the level variable as well, since the table is indexed by that
        // variable's level.
        f.Field("_stackSizeByLevelValues", &C::_stackSizeByLevelValues).Check([](const C& c) {
            return CheckLevelTable(c._stackSizeByLevelValues, c._saveableVariable);
        });
    }

protected:
    SaveableVariable* Level() const override { return _saveableVariable.Get(); }
    void Apply(int level) override;

private:
    engine::Ref<ItemsCollection> _itemsCollection;
    engine::Ref<SaveableVariable> _saveableVariable;
    std::vector<int> _stackSizeByLevelValues;
};

}  // namespace shopfloor
