// The balance table (docs/design/balance.md) is the shop's own: every
// purchase the main scene sells, its price at each level and what each level
// does, read from the running scene (prices from the purchase spots and
// upgrade rows, effects by setting each level and looking at the shop), must
// stand in the table as a row. On a mismatch the test prints the table as the scene has it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/items/ItemsCollection.h"
#include "gamelogic/characters/AgentMover.h"
#include "gamelogic/staff/ProductionAssistant.h"
#include "gamelogic/machines/stations/CashClientService.h"
#include "gamelogic/machines/stations/CustomClientService.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/unlocking/MachineActivator.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "gamelogic/machines/stations/ServiceInputStackSizeChanger.h"
#include "gamelogic/machines/upgrades/VariableUpgradePanel.h"
#include "gamelogic/room/LevelUper.h"
#include "tests/support/MainSceneFixture.h"

namespace shopfloor {
namespace {

using testing::MainSceneFixture;

std::string Number(double value) {
    std::ostringstream out;
    out << std::round(value * 100) / 100;
    return out.str();
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : " / ") + part;
    return out;
}

class BalanceTableTest : public MainSceneFixture {
protected:
    // One row per machine: its spot's price and what building it gives.
    std::vector<std::string> MachineRows() {
        std::vector<std::string> rows;
        std::vector<MachineActivator*> spots = session->World().FindObjectsOfType<MachineActivator>(true);
        for (MachineActivator* spot : spots) {
            Machine* machine = spot->GetMachine();
            if (!machine) continue;
            std::string effect;
            if (const auto* up = machine->GetSceneObject().GetComponent<LevelUper>()) {
                effect = "opens level " + std::to_string(up->ToLevel());
            } else if (auto* station = machine->GetSceneObject().GetComponentInChildren<CustomClientService>(true)) {
                effect = "a station whose clients pay " + std::to_string(station->Cost()) + ", " +
                         Number(station->ProcessingDuration()) + " s a client";
            } else {
                effect = "a table with upgrades";
            }
            rows.push_back("| `" + machine->GetSceneObject().Name() + "` | " + std::to_string(spot->Cost()) + " | " +
                           effect + " |");
        }
        return rows;
    }

    // What a level of `variable` does, seen in the shop.
    std::string Effect(SaveableVariable& variable) {
        const std::string name = variable.GetSceneObject().Name();
        engine::SceneObject* owner = variable.GetSceneObject().Parent();
        const std::string ownerName = owner ? owner->Name() : "";
        if (name == "StackLevel") {
            auto* station = owner->GetComponent<CustomClientService>();
            return std::to_string(station->InStack()->OldSize) + " boxes";
        }
        if (name == "TimeLevel") return Number(owner->GetComponent<CustomClientService>()->ProcessingDuration()) + " s";
        if (name == "FormLevel") return "look " + std::to_string(variable.Value());
        if (ownerName == "Player" && name == "Speed") return Number(Get<AgentMover>("Player").MaxSpeed());
        if (ownerName == "Player" && name == "Power") return std::to_string(Get<ItemsCollection>("Player").OldSize);
        if (name == "Count") {
            int shown = 0;
            std::vector<ProductionAssistant*> helpers;
            owner->GetComponentsInChildren(helpers, true);
            for (const ProductionAssistant* helper : helpers) shown += helper->GetSceneObject().ActiveSelf() ? 1 : 0;
            return std::to_string(shown);
        }
        if (ownerName == "Staff" && name == "Speed") {
            std::vector<AgentMover*> movers;
            Object("Staff").GetComponentsInChildren(movers, true);
            return movers.empty() ? "?" : Number(movers.front()->MaxSpeed());
        }
        if (name == "Automation") return owner->GetComponent<CashClientService>()->IsAutomate() ? "on" : "off";
        if (name == "PileLevel") {
            const auto* changer = variable.GetSceneObject().GetComponent<ServiceInputStackSizeChanger>();
            return std::to_string(changer->Collection()->OldSize) + " payments";
        }
        return "?";
    }

    // One row per upgrade level variable: the price of each next level and
    // the effect at each level from 0.
    std::vector<std::string> UpgradeRows() {
        std::vector<std::string> rows;
        std::vector<SaveableVariable*> seen;
        for (VariableUpgradePanel* panel : session->World().FindObjectsOfType<VariableUpgradePanel>(true)) {
            SaveableVariable* variable = panel->Variable();
            if (!variable || std::find(seen.begin(), seen.end(), variable) != seen.end()) continue;
            seen.push_back(variable);
            variable->Initialize();
            std::vector<std::string> prices, effects;
            for (int level = 0; level <= variable->MaxValue(); ++level) {
                variable->SetValue(level);
                Frames(1);
                effects.push_back(Effect(*variable));
                if (level < variable->MaxValue()) prices.push_back(std::to_string(panel->NextPrice()));
            }
            variable->SetValue(0);
            rows.push_back("| `" + variable->SaveKey() + "` | " + Joined(prices) + " | " + Joined(effects) + " |");
        }
        return rows;
    }
};

TEST_F(BalanceTableTest, TheReadmeHasEveryPriceAndEffectOfTheScene) {
    testsupport::TempDir dir;
    SessionSettings settings;
    settings.save = dir / "save.db";
    Boot(settings);
    ASSERT_TRUE(session->FatalError().empty()) << session->FatalError();
    Frames(2);
    std::vector<std::string> rows = MachineRows();
    // Everything built, so that every station applies its levels.
    // (A room's level-up raises the level by one at most, in whatever order
    // they come: a few rounds reach the last room.)
    for (int round = 0; round < 6; ++round) {
        for (Machine* machine : session->World().FindObjectsOfType<Machine>(true)) machine->CreateMachine();
        Frames(30);
    }
    const std::vector<std::string> upgrades = UpgradeRows();
    ASSERT_GE(rows.size(), 22u) << "every machine, table and room of six rooms";
    ASSERT_GE(upgrades.size(), 40u);
    rows.insert(rows.end(), upgrades.begin(), upgrades.end());

    std::ifstream file(std::string(SHOPFLOOR_SOURCE_DIR) + "/docs/design/balance.md");
    ASSERT_TRUE(file) << "docs/design/balance.md not found";
    std::stringstream text;
    text << file.rdbuf();
    const std::string table_file = text.str();
    std::string missing;
    for (const std::string& row : rows) {
        if (table_file.find(row + "\n") == std::string::npos) missing += row + "\n";
    }
    std::string table;
    for (const std::string& row : rows) table += row + "\n";
    EXPECT_TRUE(missing.empty()) << "docs/design/balance.md rows missing or out of date:\n"
                                 << missing << "\nthe scene's table:\n"
                                 << table;
}

}  // namespace
}  // namespace shopfloor
