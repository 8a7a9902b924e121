/*
 * Start applies the saved level through Apply and then subscribes it to level changes, so
 * ProcessingCoeff follows the upgrade without polling.
 */
#pragma once
// Keeps the time value of a cashier figure for its speed upgrade level.
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "gamelogic/levels/ByLevelTable.h"
#include "gamelogic/levels/SaveableVariable.h"

namespace shopfloor {

class CashAssistant : public engine::Component {
public:
    float ProcessingCoeff() const { return _byeTime; }

    static void Describe(engine::Fields<CashAssistant>& f) {
        f.Field("_speedLevel", &CashAssistant::_speedLevel).Required();
        // Checks the table against the level variable it is indexed by.
        f.Field("_byeTimeByLevelValues", &CashAssistant::_byeTimeByLevelValues).Check([](const CashAssistant& c) {
            return CheckLevelTable(c._byeTimeByLevelValues, c._speedLevel);
        });
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(int level);

    engine::Ref<SaveableVariable> _speedLevel;
    std::vector<float> _byeTimeByLevelValues;
    // Stays 0 until a level found in the table is applied.
    float _byeTime = 0;
    // Lets OnDestroy remove only a subscription that Start made.
    bool _subscribed = false;
};

}  // namespace shopfloor
