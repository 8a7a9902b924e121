/*
 * Counts what is left to buy in two walks over the world: one for each distinct machine not yet
 * created, then the missing levels of each distinct variable. The two lists hold what has been
 * counted, so sharing a machine or variable adds nothing twice. It is not a pure query, as it
 * initializes the variables it meets.
 */
#include "app/ShopPurchases.h"

#include <algorithm>
#include <vector>

#include "engine/scene/World.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/unlocking/MachineActivator.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "gamelogic/machines/upgrades/VariableUpgradePanel.h"

namespace shopfloor {

int PurchasesLeft(engine::World& world) {
    int left = 0;
    std::vector<const Machine*> machines;
    for (const MachineActivator* activator : world.FindObjectsOfType<MachineActivator>(true)) {
        const Machine* machine = activator->GetMachine();
        if (!machine || machine->IsCreated()) continue;
        if (std::find(machines.begin(), machines.end(), machine) != machines.end()) continue;
        machines.push_back(machine);
        ++left;
    }
    std::vector<SaveableVariable*> levels;
    for (const VariableUpgradePanel* panel : world.FindObjectsOfType<VariableUpgradePanel>(true)) {
        SaveableVariable* level = panel->Variable();
        if (!level || std::find(levels.begin(), levels.end(), level) != levels.end()) continue;
        levels.push_back(level);
        // A row in a popup that never opened has not read its level yet.
        level->Initialize();
        // Level 2 of 5 adds 3; a value above the maximum adds 0 instead of lowering the total.
        left += std::max(0, level->MaxValue() - level->Value());
    }
    return left;
}

}  // namespace shopfloor
