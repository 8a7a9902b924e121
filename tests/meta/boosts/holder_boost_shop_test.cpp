// The holder boost in the real shop: it doubles the sizes bought (a station's
// stack level, the player's carrying level) and gives them back when it ends,
// and a boost taken up from the save after a restart does the same.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "core/items/ItemsCollection.h"
#include "engine/store/KeyValueStore.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "meta/boosts/Prop.h"
#include "tests/support/MainSceneFixture.h"

namespace shopfloor::testing {
namespace {

class HolderBoostShopTest : public MainSceneFixture {
protected:
    // The first washer built with its stack at level 2 (8 boxes), the
    // player's carrying at level 2 (5 boxes).
    void WriteSave() {
        auto store = engine::KeyValueStore::Open(save);
        for (const auto& [key, value] : std::map<std::string, int>{{"IsStartMoneyCollected", 1},
                                                                   {"Machine_WashAIsOpen", 1},
                                                                   {"Machine_WashAIsCreated", 1},
                                                                   {"WashAStation_StackLevel", 2},
                                                                   {"Player_Power", 2}}) {
            store->SetInt(key, value);
        }
    }
    void Start() {
        SessionSettings settings;
        settings.save = save;
        Boot(settings);
        ASSERT_TRUE(session->FatalError().empty()) << session->FatalError();
        Seconds(2);  // the built washer shows itself
    }
    Prop& Holder() {
        for (Prop* prop : session->World().FindObjectsOfType<Prop>(true)) {
            if (prop->Id == Prop::HolderId) return *prop;
        }
        throw std::logic_error("no holder prop");
    }
    int Station() { return Get<ItemsCollection>("WashA/Built/Body/WashAStation/InStack").Size(); }
    int Carried() { return Get<ItemsCollection>("Player").Size(); }
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    testsupport::TempDir dir;
    std::filesystem::path save = dir / "save.db";
};

TEST_F(HolderBoostShopTest, TheBoostDoublesTheBoughtSizesAndGivesThemBack) {
    WriteSave();
    Start();
    EXPECT_EQ(Station(), 8);
    EXPECT_EQ(Carried(), 5);
    Holder().GetSceneObject().SetActive(true);
    Holder().Activate();
    EXPECT_EQ(Station(), 16);
    EXPECT_EQ(Carried(), 10);
    Seconds(60);
    EXPECT_EQ(Station(), 16);
    Seconds(60.5f);
    EXPECT_FALSE(Holder().GetSceneObject().ActiveSelf()) << "the boost ended";
    EXPECT_EQ(Station(), 8) << "the stack level's size, not the size the station was made with";
    EXPECT_EQ(Carried(), 5) << "the carrying level's size";
}

TEST_F(HolderBoostShopTest, ABoostTakenUpAfterARestartDoublesAgainAndEndsAtTheBoughtSizes) {
    WriteSave();
    Start();
    Holder().GetSceneObject().SetActive(true);
    Holder().Activate();
    Seconds(60);
    session.reset();  // the run ends in the middle of the boost

    Start();
    ASSERT_TRUE(Holder().InUse());
    EXPECT_EQ(Station(), 16);
    EXPECT_EQ(Carried(), 10);
    Seconds(70);
    EXPECT_FALSE(Holder().GetSceneObject().ActiveSelf()) << "the boost ended";
    EXPECT_EQ(Station(), 8);
    EXPECT_EQ(Carried(), 5);
}

// A stack level bought while the boost runs is doubled too, and is what the
// station keeps when the boost ends.
TEST_F(HolderBoostShopTest, AStackLevelBoughtDuringTheBoostIsKeptAfterIt) {
    WriteSave();
    {
        auto store = engine::KeyValueStore::Open(save);
        store->SetInt("WashAStation_StackLevel", 1);
    }
    Start();
    EXPECT_EQ(Station(), 5);
    Holder().GetSceneObject().SetActive(true);
    Holder().Activate();
    EXPECT_EQ(Station(), 10);
    Get<SaveableVariable>("WashA/Built/Body/WashAStation/StackLevel").SetValue(2);
    EXPECT_EQ(Station(), 16);
    Seconds(121);
    EXPECT_EQ(Station(), 8);
}

}  // namespace
}  // namespace shopfloor::testing
