// The shop's goals: one at a time from the scene's table, progress kept in the
// save with every step, rewards credited with the step to the next goal.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "gamelogic/machines/stations/CashClientService.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/saveload/RavoTool.h"
#include "infrastructure/services/AllServices.h"
#include "meta/progress/GoalBoard.h"
#include "meta/progress/GoalViewer.h"
#include "meta/sdk/SDKManager.h"
#include "tests/support/MainSceneFixture.h"

namespace shopfloor::testing {
namespace {

class GoalsTest : public MainSceneFixture {
protected:
    void BootOnSave() {
        SessionSettings settings;
        settings.save = save;
        Boot(settings);
        Frames(30);
    }
    GoalBoard& Board() { return *GoalBoard::Instance(); }
    void Pay(int clients) {
        auto* till = session->World().FindObjectOfType<CashClientService>(true);
        for (int i = 0; i < clients; ++i) till->ClientPaidEvent.Raise(nullptr);
    }
    SaveableVariable& Level(const std::string& saveKey) {
        for (SaveableVariable* variable : session->World().FindObjectsOfType<SaveableVariable>(true)) {
            if (variable->SaveKey() == saveKey) return *variable;
        }
        throw std::runtime_error("no upgrade level " + saveKey);
    }
    std::optional<int> Saved(const char* key) {
        session.reset();
        return engine::KeyValueStore::Open(save)->GetInt(key);
    }

    testsupport::TempDir dir;
    std::filesystem::path save = dir / "save.db";
};

TEST_F(GoalsTest, ServingProgressSurvivesARestartAndTheRewardComesWithTheNextGoal) {
    {
        auto store = engine::KeyValueStore::Open(save);
        store->SetInt(GoalBoard::DoneKey, 2);  // the third goal: serve 50 clients
        store->SetInt("CoinsCount", 0);
    }
    BootOnSave();
    ASSERT_EQ(Board().Done(), 2);
    ASSERT_EQ(Board().Current()->kind, "serve");
    const int target = Board().Target();
    Pay(12);
    EXPECT_EQ(Board().Progress(), 12);
    // Each payment is in the save as it happens, so a kill keeps it too.
    EXPECT_EQ(Saved(GoalBoard::ServedKey), 12);

    BootOnSave();
    EXPECT_EQ(Board().Done(), 2);
    EXPECT_EQ(Board().Progress(), 12);
    EXPECT_NE(Board().CurrentText().find(" 12/" + std::to_string(target)), std::string::npos) << Board().CurrentText();
    const int reward = Board().Current()->reward;
    const int coins = AllServices::Container().Single<IGameVariables>()->CoinsCount();
    // The reward is a coin gain like the daily gift's: the earn boost doubles it.
    RavoTool::EarnRate = 2;
    Pay(target);  // beyond the target counts no further
    Frames(30);
    RavoTool::EarnRate = 1;
    EXPECT_EQ(Board().Done(), 3);
    EXPECT_EQ(Board().Progress(), Board().Current()->kind == "serve" ? 0 : Board().Progress());
    EXPECT_EQ(AllServices::Container().Single<IGameVariables>()->CoinsCount() - coins, 2 * reward);
    EXPECT_EQ(Saved(GoalBoard::DoneKey), 3);
    EXPECT_EQ(engine::KeyValueStore::Open(save)->GetInt(GoalBoard::ServedKey), 0);
}

TEST_F(GoalsTest, AGoalAlreadyMetIsDoneAtOnceAndTheMissionNamesComeInOrder) {
    {
        auto store = engine::KeyValueStore::Open(save);
        // The second washer built and level 2: the first two goals are met.
        for (const char* key : {"Machine_WashAIsOpen", "Machine_WashAIsCreated", "Machine_WashBIsOpen",
                                "Machine_WashBIsCreated", "IsStartMoneyCollected"}) {
            store->SetInt(key, 1);
        }
        store->SetInt("LevelNumber", 2);
    }
    BootOnSave();
    Frames(60);
    EXPECT_EQ(Board().Done(), 2);
    EXPECT_GE(Board().Total(), 10);
    EXPECT_EQ(Board().Current()->kind, "serve");
    // Achievement_mission1 for the first goal done; there is no "mission2".
    EXPECT_EQ(SDKManager::Stats().analytics, 1);
}

// The HUD's line follows the goal's progress, and words it again when
// something else wrote over it.
TEST_F(GoalsTest, TheGoalLineFollowsTheProgress) {
    {
        auto store = engine::KeyValueStore::Open(save);
        store->SetInt(GoalBoard::DoneKey, 2);  // serve 50 clients
    }
    BootOnSave();
    auto* viewer = session->World().FindObjectOfType<GoalViewer>(true);
    ASSERT_NE(viewer, nullptr);
    engine::SceneObject* text = viewer->GetSceneObject().Find("Body/Text");
    ASSERT_NE(text, nullptr);
    auto& line = *text->GetComponent<engine::UiText>();
    const std::string target = "/" + std::to_string(Board().Target());
    EXPECT_NE(line.text.find(" 0" + target), std::string::npos) << line.text;
    Pay(12);
    Frames(1);
    EXPECT_NE(line.text.find(" 12" + target), std::string::npos) << line.text;
    const std::string shown = line.text;
    line.text = "something else";
    Frames(1);
    EXPECT_EQ(line.text, shown);
}

// Each upgrade goal reads its own level as it changes, not the one of the goal
// before it (the board keeps the level it found).
TEST_F(GoalsTest, UpgradeGoalsFollowTheirOwnLevel) {
    {
        auto store = engine::KeyValueStore::Open(save);
        store->SetInt(GoalBoard::DoneKey, 4);  // upgrade Room1_Assistants to 1, then the till's cashier
        store->SetInt("IsStartMoneyCollected", 1);
    }
    BootOnSave();
    ASSERT_EQ(Board().Current()->target, "Room1_Assistants");
    ASSERT_EQ(Board().Progress(), 0);
    Level("Room1_Assistants").SetValue(1);
    EXPECT_EQ(Board().Progress(), 1);
    Frames(30);
    ASSERT_EQ(Board().Done(), 5);
    ASSERT_EQ(Board().Current()->target, "CashDesk_CashAutomation");
    EXPECT_EQ(Board().Progress(), 0) << Board().CurrentText();
    Level("CashDesk_CashAutomation").SetValue(1);
    EXPECT_EQ(Board().Progress(), 1);
    Frames(30);
    EXPECT_EQ(Board().Done(), 6);
}

}  // namespace
}  // namespace shopfloor::testing
