/*
 * Declares a level-driven component: Level() names the variable that supplies the level, and
 * Apply() turns a level into a single speed shared by the listed movers.
 */
#pragma once
// Sets the walking speed of a group of characters (a shop's assistants) from
// one upgrade level.
#include <vector>

#include "engine/assets/Fields.h"
#include "gamelogic/characters/AgentMover.h"
#include "gamelogic/levels/ByLevelTable.h"
#include "gamelogic/levels/LevelDrivenChanger.h"
#include "gamelogic/levels/SaveableVariable.h"

namespace shopfloor {

class AgentSpeedChanger : public LevelDrivenChanger {
public:
    AgentSpeedChanger() : LevelDrivenChanger(true) {}

    static void Describe(engine::Fields<AgentSpeedChanger>& f) {
        using C = AgentSpeedChanger;
        f.Field("_agents", &C::_agents).Required();
        f.Field("_saveableVariable", &C::_saveableVariable).Required();
        // The table is checked together with the variable whose level indexes it.
        f.Field("_speedByLevelValues", &C::_speedByLevelValues).Check([](const C& c) {
            return CheckLevelTable(c._speedByLevelValues, c._saveableVariable);
        });
    }

protected:
    SaveableVariable* Level() const override { return _saveableVariable.Get(); }
    void Apply(int level) override;

private:
    // Empty entries are allowed at run time; Apply skips them.
    std::vector<engine::Ref<AgentMover>> _agents;
    engine::Ref<SaveableVariable> _saveableVariable;
    // When the lookup for a level fails, Apply leaves the movers' speeds as they were.
    std::vector<float> _speedByLevelValues;
};

}  // namespace shopfloor
