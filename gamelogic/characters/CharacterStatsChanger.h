/*
 * Declares the link between two saved levels and the player's body. Each level has its own table
 * and change handler; capacity belongs to the items collection and speed to the navigation agent.
 * Client events come in separately through the listener interface.
 */
#pragma once
// Sets the player's carrying capacity and walking speed from two upgrade
// levels, and doubles the speed while a speed boost runs.
#include <vector>

#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "gamelogic/levels/ByLevelTable.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "infrastructure/events/IClientEventListener.h"

namespace shopfloor {

class CharacterStatsChanger : public engine::Component, public IClientEventListener {
public:
    // The parameters are std::any, so reading one takes a std::any_cast to exactly the type that
    // was stored.
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override;

    static void Describe(engine::Fields<CharacterStatsChanger>& f) {
        using C = CharacterStatsChanger;
        f.Field("_agent", &C::_agent).Required();
        f.Field("_itemsCollection", &C::_itemsCollection).Required();
        f.Field("_powerSaveableVariable", &C::_powerSaveableVariable).Required();
        f.Field("_speedSaveableVariable", &C::_speedSaveableVariable).Required();
        // Each table is checked against its own variable; swapping the two would check it against
        // the wrong levels.
        f.Field("_powerByLevelValues", &C::_powerByLevelValues).Check([](const C& c) {
            return CheckLevelTable(c._powerByLevelValues, c._powerSaveableVariable);
        });
        f.Field("_speedByLevelValues", &C::_speedByLevelValues).Check([](const C& c) {
            return CheckLevelTable(c._speedByLevelValues, c._speedSaveableVariable);
        });
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPowerChanged(int);
    void OnSpeedChanged(int);
    void RefreshPower();
    // The speed of the current level, times `factor`.
    void RefreshSpeed(float factor = 1);

    // The agent itself, not an AgentMover as in AgentSpeedChanger.
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<ItemsCollection> _itemsCollection;
    engine::Ref<SaveableVariable> _powerSaveableVariable;
    engine::Ref<SaveableVariable> _speedSaveableVariable;
    std::vector<int> _powerByLevelValues;
    // Speeds before the factor of RefreshSpeed: an entry of 3 gives 6 with a factor of 2.
    std::vector<float> _speedByLevelValues;
    bool _started = false;
};

}  // namespace shopfloor
