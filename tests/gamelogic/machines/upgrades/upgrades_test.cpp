/*
 * Sells levels of one saved variable through a popup row, a tap target in the 3D view, popup tabs
 * and a status sign, and checks what the player sees and what is stored. Small functions return
 * root objects as JSON text, List joins them and the fixture's Load builds the scene. Every scene
 * holds the level "Shop/Speed", saved as Shop_Speed, so a test that wants another starting level
 * saves it before Load. Tests then change coins, levels or machines and read texts, active flags,
 * haptics and the save, often without running a frame, because the refresh has to come from the
 * change event itself.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "gamelogic/machines/unlocking/ByMachineStatusActivator.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/upgrades/MachineUpgrader.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "gamelogic/machines/upgrades/UpgradePopupTabsActivator.h"
#include "gamelogic/machines/upgrades/VariableUpgradePanel.h"
#include "tests/support/CommittedSave.h"
#include "tests/support/ShopFixture.h"

namespace shopfloor::testing {
namespace {

using engine::HapticKind;

// A machine "<name>" with empty open and create forms.
std::string Machine(const std::string& name, bool created = false) {
    // References are full paths from the root, so this object only resolves at the top level of
    // the scene: "Wash" refers to "Wash/Open/Body" and "Wash/Built/Body". Within this namespace
    // the function hides the class of the same name, which then has to be written
    // shopfloor::Machine.
    return R"({"name": ")" + name + R"(", "components": [{"type": "Machine", "_openForm": ")" + name +
           R"(/Open", "_createForm": ")" + name + R"(/Built", "_defaultCreated": )" + (created ? "true" : "false") +
           R"(}],
        "children": [
          {"name": "Open", "components": [{"type": "SceneObjectAnimatedActivator", "_body": ")" +
           name +
           R"(/Open/Body"}], "children": [{"name": "Body"}]},
          {"name": "Built", "components": [{"type": "SceneObjectAnimatedActivator", "_body": ")" +
           name + R"(/Built/Body"}], "children": [{"name": "Body"}]}]})";
}

// "Shop/Speed", a level of at most `max`.
std::string Variable(int max = 2) {
    // The parent's name goes in front of the value name in the save key, which makes it
    // Shop_Speed; tests that preset or read the stored level rely on that.
    return R"({"name": "Shop", "children": [{"name": "Speed", "components": [{"type": "SaveableVariable",
              "_valueName": "Speed", "_concatParentObjectNameToSaveKey": true, "_maxValue": )" +
           std::to_string(max) + "}]}]}";
}

// Entry i of `prices` is the cost of going from level i to i + 1: with [10, 25] the first level
// costs 10 and the second 25. A table needs at least as many entries as the variable has levels,
// or the scene is refused.
std::string Panel(const std::string& prices = "[10, 25]") {
    return R"({"name": "Row", "components": [
        {"type": "VariableUpgradePanel", "_variable": "Shop/Speed", "_costValues": )" +
           prices + R"(,
         "_valueText": "Row/Level", "_costText": "Row/Price", "_upgreadButton": "Row/Buy", "_costIcon": "Row/Buy/Coin"}],
        "children": [{"name": "Level", "components": [{"type": "UiText"}]},
                     {"name": "Price", "components": [{"type": "UiText"}]},
                     {"name": "Buy", "components": [{"type": "UiButton"}], "children": [{"name": "Coin"}]}]})";
}

// The root objects as a JSON list.
std::string List(std::initializer_list<std::string> objects) {
    std::string list = "[";
    for (const std::string& object : objects) {
        // A length above 1 means something already follows the bracket, so the first object gets
        // no comma. One string may itself hold several roots separated by commas, as LoadTap's
        // does.
        if (list.size() > 1) list += ",";
        list += object;
    }
    return list + "]";
}

class UpgradesTest : public ShopFixture {
protected:
    SaveableVariable& Speed() { return Get<SaveableVariable>("Shop/Speed"); }
    engine::UiButton& Buy() { return Get<engine::UiButton>("Row/Buy"); }
    // The success and failure haptics played so far (coin changes tick too).
    std::vector<HapticKind> Verdicts() const {
        std::vector<HapticKind> verdicts;
        for (HapticKind kind : haptics) {
            if (kind == HapticKind::Success || kind == HapticKind::Failure) verdicts.push_back(kind);
        }
        return verdicts;
    }
    std::string Text(const std::string& path) { return Get<engine::UiText>(path).text; }
    // Spends all there is before adding, so the count ends at exactly `coins` whatever it was.
    // Both steps go through the game's own calls, so listeners hear of the change and also see the
    // amount in between.
    void SetCoins(int coins) {
        gameVariables->TrySpendCoins(gameVariables->CoinsCount());
        gameVariables->AddCoins(coins);
    }
};

TEST_F(UpgradesTest, APanelSellsOneLevelAtATimeAndItsButtonFollowsTheCoins) {
    Load(List({Variable(), Panel()}));
    Frames(1);
    EXPECT_EQ(Text("Row/Level"), "0");
    EXPECT_EQ(Text("Row/Price"), "10");
    EXPECT_TRUE(Object("Row/Buy/Coin").ActiveSelf());
    EXPECT_FALSE(Buy().interactable) << "no coins";

    // 12 coins cover the first price of 10 and leave 2, too few for the next price of 25, so the
    // same click that raises the level also has to disable the button.
    SetCoins(12);
    EXPECT_TRUE(Buy().interactable) << "refreshed on the coin change";
    EXPECT_TRUE(Buy().Click());
    EXPECT_EQ(Speed().Value(), 1);
    EXPECT_EQ(gameVariables->CoinsCount(), 2);
    EXPECT_EQ(Verdicts(), (std::vector<HapticKind>{HapticKind::Success}));
    EXPECT_EQ(Text("Row/Level"), "1");
    EXPECT_EQ(Text("Row/Price"), "25");
    EXPECT_FALSE(Buy().interactable);

    // 30 coins cover 25; the 10 spent elsewhere leave 20, which do not.
    SetCoins(30);
    EXPECT_TRUE(Buy().interactable);
    ASSERT_TRUE(gameVariables->TrySpendCoins(10));  // spent elsewhere
    EXPECT_FALSE(Buy().interactable) << "at once, without a frame";
}

// A popup's rows show their level and price on the frame the popup opens,
// not one frame later when their Start runs.
TEST_F(UpgradesTest, ARowShowsItsLevelOnTheFrameItsPopupOpens) {
    saveLoad->SaveInt("Shop_Speed", 1);
    std::string row = Panel();
    // Moves every path of the row under the popup: "Row/Buy/Coin" becomes "Popup/Row/Buy/Coin".
    // The insertion goes after the quote, so the rewritten path no longer matches and the search
    // moves on. The object's own name, "Row", has no slash and stays as it is.
    for (std::size_t at = row.find("\"Row/"); at != std::string::npos; at = row.find("\"Row/", at + 8))
        row.insert(at + 1, "Popup/");
    Load(List({Variable(), R"({"name": "Popup", "active": false, "children": [)" + row + "]}"}));
    // These frames pass while the popup is inactive, so its row has not started yet. No frame runs
    // between SetActive and the checks, so the texts must be filled in during the activation
    // itself.
    Frames(2);
    Object("Popup").SetActive(true);
    EXPECT_EQ(Text("Popup/Row/Level"), "1");
    EXPECT_EQ(Text("Popup/Row/Price"), "25");
}

TEST_F(UpgradesTest, AMaxedPanelShowsTheMarkerAndIsNeverUsableWhateverTheCoins) {
    // Level 2 is the maximum, and the two prices are those of levels 0 and 1, so there is no entry
    // left to show and the marker takes its place.
    saveLoad->SaveInt("Shop_Speed", 2);
    Load(List({Variable(), Panel()}));
    SetCoins(1000000);
    Frames(1);
    EXPECT_EQ(Text("Row/Level"), "2");
    EXPECT_EQ(Text("Row/Price"), "最高");
    EXPECT_FALSE(Object("Row/Buy/Coin").ActiveSelf()) << "no coin beside the maximum";
    EXPECT_FALSE(Buy().interactable);
    // Goes round the disabled button: Upgrade has to check the maximum itself, or it would take
    // coins for a level that cannot rise.
    Get<VariableUpgradePanel>("Row").Upgrade();  // even when called directly
    EXPECT_EQ(gameVariables->CoinsCount(), 1000000);
    EXPECT_EQ(Speed().Value(), 2);
    SetCoins(1000001);
    EXPECT_FALSE(Buy().interactable);
}

TEST_F(UpgradesTest, PriceTablesShorterThanTheLevelsAreRefusedAtLoad) {
    struct Case {
        std::string objects;
        const char* where;
    };
    const std::string upgrader = R"({"name": "Tap", "components": [
        {"type": "UpgreadableVariable", "_variable": "Shop/Speed"},
        {"type": "MachineUpgrader", "_upgreadableObject": "Tap#UpgreadableVariable", "_cost": [5], "_body": "Tap/Body"}],
        "children": [{"name": "Body"}]})";
    // The panel has two prices for three levels and the upgrader one price for two, so each table
    // lacks its last entry. `where` is the part of the message that leads to the faulty field.
    const Case cases[] = {
        {List({Variable(3), Panel()}), R"(object "Row", component VariableUpgradePanel, field "_costValues")"},
        {List({Variable(2), upgrader}), R"(object "Tap", component MachineUpgrader, field "_cost")"},
    };
    for (const Case& c : cases) {
        const std::string refusal = RefusalOf(c.objects);
        EXPECT_NE(refusal.find(c.where), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("reaches level"), std::string::npos) << refusal;
    }
    // The counterpart: two prices for two levels leave no level without a price.
    EXPECT_EQ(RefusalOf(List({Variable(2), Panel()})), "");
}

// A camera at the origin looking along +z at a tap target 10 m ahead.
class MachineUpgraderTest : public UpgradesTest {
protected:
    // `previousCreated` decides whether the machine the upgrader waits for is already built, and
    // so whether it is on from the start. The default prices are 5 and 8; the third string given
    // to List holds both the camera and the target.
    void LoadTap(bool previousCreated, const std::string& cost = "[5, 8]") {
        Load(List({Variable(), Machine("Before", previousCreated), R"(
            {"name": "Main Camera", "components": [{"type": "Camera"}]},
            {"name": "Tap", "position": [0, 0, 10], "components": [
              {"type": "BoxCollider", "size": [2, 2, 2]},
              {"type": "UpgreadableVariable", "_variable": "Shop/Speed"},
              {"type": "MachineUpgrader", "_previousMachine": "Before", "_upgreadableObject": "Tap#UpgreadableVariable",
               "_cost": )" + cost + R"(, "_body": "Tap/Body", "_costTextField": "Tap/Price",
               "_activeState": "Tap/Can", "_deactiveState": "Tap/Cannot"}],
             "children": [{"name": "Body"}, {"name": "Price", "components": [{"type": "UiText"}]},
                          {"name": "Can"}, {"name": "Cannot"}]})"}));
        Frames(1);
    }
    // A press held for `seconds` (frames of 1/60 s).
    void Tap(float seconds = 0.1f) {
        // The view ray through this point meets the tap target. The press lasts one frame plus the
        // whole frames in `seconds`: 1 + 6 by default and 1 + 36 for 0.6 s, on either side of the
        // 0.5 s limit. The frame after the release lets the upgrader see it.
        const engine::Vector2 centre{640, 360};
        world->GetInput().PointerPress(centre);
        Frames(1);
        Frames(static_cast<int>(seconds * 60));
        world->GetInput().PointerRelease(centre);
        Frames(1);
    }
    MachineUpgrader& Upgrader() { return Get<MachineUpgrader>("Tap"); }
};

TEST_F(MachineUpgraderTest, ItWaitsForThePreviousMachineThenBuysOnAShortTap) {
    LoadTap(false);
    SetCoins(20);
    EXPECT_FALSE(Upgrader().IsOn());
    EXPECT_FALSE(Object("Tap/Body").ActiveSelf());
    Tap();
    EXPECT_EQ(Speed().Value(), 0) << "off: the tap is not even a refusal";
    EXPECT_TRUE(Verdicts().empty());

    // Building the machine turns the upgrader on within this call; no frame runs before the
    // checks.
    Get<shopfloor::Machine>("Before").CreateMachine();
    EXPECT_TRUE(Upgrader().IsOn());
    EXPECT_TRUE(Object("Tap/Body").ActiveSelf());
    EXPECT_EQ(Text("Tap/Price"), "5");
    EXPECT_TRUE(Object("Tap/Can").ActiveSelf());
    Tap();
    EXPECT_EQ(Speed().Value(), 1);
    EXPECT_EQ(gameVariables->CoinsCount(), 15);
    EXPECT_EQ(Text("Tap/Price"), "8");
    EXPECT_EQ(Verdicts(), (std::vector<HapticKind>{HapticKind::Success}));
}

TEST_F(MachineUpgraderTest, ARefusedTapBuzzesALongPressDoesNothingAndTheMaximumHidesIt) {
    LoadTap(true);
    SetCoins(3);
    EXPECT_FALSE(Object("Tap/Can").ActiveSelf());
    EXPECT_TRUE(Object("Tap/Cannot").ActiveSelf());
    Tap();
    EXPECT_EQ(Verdicts(), (std::vector<HapticKind>{HapticKind::Failure}));
    EXPECT_EQ(gameVariables->CoinsCount(), 3);

    // There are now coins enough, so only the length of the press can stop the purchase. The
    // earlier failure is cleared to keep it out of the next check.
    SetCoins(100);
    haptics.clear();
    Tap(0.6f);
    EXPECT_EQ(Speed().Value(), 0) << "held longer than 0.5 s";
    EXPECT_TRUE(Verdicts().empty()) << "ignored without feedback";

    // Two short taps cost 5 + 8 = 13 and leave 87 of the 100 coins.
    Tap();
    Tap();
    EXPECT_EQ(Speed().Value(), 2);
    EXPECT_EQ(gameVariables->CoinsCount(), 87);
    EXPECT_FALSE(Object("Tap").ActiveSelf()) << "nothing left to buy";

    // At the maximum from the start: hidden, and no price is read past the table.
    Restart();
    Frames(1);
    EXPECT_FALSE(Object("Tap").ActiveSelf());
}

TEST_F(MachineUpgraderTest, ItFollowsItsLevelWhenSomethingElseRaisesIt) {
    LoadTap(true);
    SetCoins(6);
    EXPECT_EQ(Text("Tap/Price"), "5");
    EXPECT_TRUE(Object("Tap/Can").ActiveSelf());
    Speed().SetValue(1);  // as a popup selling the same level does
    EXPECT_EQ(Text("Tap/Price"), "8") << "the price of the level as it is now";
    EXPECT_FALSE(Object("Tap/Can").ActiveSelf()) << "6 coins do not cover 8";
    EXPECT_TRUE(Object("Tap/Cannot").ActiveSelf());
    // 6 coins would have covered the old price of 5, so a refusal here shows that the purchase,
    // and not just the text, uses the price of the current level.
    Tap();
    EXPECT_EQ(Speed().Value(), 1);
    EXPECT_EQ(gameVariables->CoinsCount(), 6);
    EXPECT_EQ(Verdicts(), (std::vector<HapticKind>{HapticKind::Failure}));
    Speed().SetValue(2);
    EXPECT_FALSE(Object("Tap").ActiveSelf()) << "the maximum reached elsewhere hides it too";
}

using testsupport::Committed;

// Both ways of buying a level (a popup's row, a tap target) on a save file
// with 100 coins: whenever the coins or the level change, the file holds the
// coins and the level together, so a kill in between loses neither.
TEST_F(MachineUpgraderTest, APurchaseReachesTheSaveWithItsLevel) {
    struct Case {
        const char* way;
        bool tap;
    };
    for (const Case c : {Case{"a popup row", false}, Case{"a tap target", true}}) {
        SCOPED_TRACE(c.way);
        // Each way gets its own file, so the second pass does not start from the levels bought in
        // the first. The store is switched before Load because the variable reads its level from
        // it.
        const std::filesystem::path save = dir / (std::string(c.tap ? "tap" : "row") + ".db");
        engine::Prefs::Use(engine::KeyValueStore::Open(save));
        // Prices 5 then 8 both ways.
        Load(List({Variable(), Panel("[5, 8]"), R"(
            {"name": "Main Camera", "components": [{"type": "Camera"}]},
            {"name": "Tap", "position": [0, 0, 10], "components": [
              {"type": "BoxCollider", "size": [2, 2, 2]},
              {"type": "UpgreadableVariable", "_variable": "Shop/Speed"},
              {"type": "MachineUpgrader", "_upgreadableObject": "Tap#UpgreadableVariable", "_cost": [5, 8],
               "_body": "Tap/Body"}],
             "children": [{"name": "Body"}]})"}));
        Frames(1);
        // Set before the watchers are added, because the amounts on the way to 100 would fail
        // their check.
        SetCoins(100);
        int checks = 0;
        // Adds the price of each level on disk to the coins on disk, which must give 100 at any
        // moment: 100 at level 0, 95 + 5 at level 1, 87 + 5 + 8 at level 2. Coins written ahead of
        // their level would show as 95 at level 0. A key not yet in the file reads as 0.
        const auto whole = [&](const char* when) {
            std::map<std::string, int> disk = Committed(save);
            const int level = disk["Shop_Speed"];
            EXPECT_EQ(disk["CoinsCount"] + (level >= 1 ? 5 : 0) + (level >= 2 ? 8 : 0), 100)
                << when << ", level " << level;
            ++checks;
        };
        const auto coinsWatch = gameVariables->ChangeCoinsCountEvent.Add([&](int) { whole("coins spent"); });
        const auto levelWatch = Speed().ValueChangedEvent.Add([&](int) { whole("level raised"); });
        for (int i = 0; i < 2; ++i) {
            if (c.tap) {
                Tap();
            } else {
                EXPECT_TRUE(Buy().Click());
            }
        }
        EXPECT_EQ(Speed().Value(), 2);
        // Two purchases, each with one coin event and one level event. Without this count the test
        // would also pass if the watchers had never run.
        EXPECT_EQ(checks, 4);
        std::map<std::string, int> disk = Committed(save);
        EXPECT_EQ(disk["CoinsCount"], 87);
        EXPECT_EQ(disk["Shop_Speed"], 2);
        // The watchers refer to `whole`, and through it to `save` and `checks`, which end with
        // this pass, so they must be gone before either event is raised again.
        gameVariables->ChangeCoinsCountEvent.Remove(coinsWatch);
        Speed().ValueChangedEvent.Remove(levelWatch);
    }
}

TEST_F(UpgradesTest, TabsShowTheShortLayoutUntilTheFirstLevelIsBought) {
    Load(List({Variable(), R"({"name": "Popup", "components": [{"type": "UpgradePopupTabsActivator",
          "_saveableVariable": "Shop/Speed", "_shortTab": "Popup/Short", "_longTab": "Popup/Long"}],
          "children": [{"name": "Short", "active": false}, {"name": "Long"}]})"}));
    // The scene has the short tab hidden and the long one shown, the opposite of what level 0 asks
    // for, so both have to be switched at the start.
    Frames(1);
    EXPECT_TRUE(Object("Popup/Short").ActiveSelf());
    EXPECT_FALSE(Object("Popup/Long").ActiveSelf());
    Speed().SetValue(1);
    EXPECT_FALSE(Object("Popup/Short").ActiveSelf());
    EXPECT_TRUE(Object("Popup/Long").ActiveSelf());
}

TEST_F(UpgradesTest, AStatusActivatorShowsItsObjectOnlyWhileTheMachineIsBuiltAndSomethingIsLeftToBuy) {
    struct Case {
        bool created;
        int level;
        const char* variables;
        bool shown;
    };
    // The object is active in the scene: a hidden wanted state must hide it at the first refresh.
    const Case cases[] = {
        {false, 0, R"(["Shop/Speed"])", false}, {false, 2, R"(["Shop/Speed"])", false},
        {true, 2, R"(["Shop/Speed"])", false},  {true, 0, "[]", false},
        {true, 1, R"(["Shop/Speed"])", true},
    };
    // Shown needs a built machine and a level below the maximum of 2; an empty list of variables
    // counts as nothing left to buy. The shown case has to stay last, because the part after the
    // loop restarts from its scene and save.
    for (const Case& c : cases) {
        // Wipes what the previous case stored, so that the machine's state comes from `created`
        // and not from an earlier build.
        saveLoad->CleanAllData();
        saveLoad->SaveInt("Shop_Speed", c.level);
        const std::string sign = std::string(R"({"name": "Sign", "components": [
              {"type": "ByMachineStatusActivator", "_machine": "Wash", "_activatedObject": "Sign/Look",
               "_saveableVariables": )") +
                                 c.variables + R"(}], "children": [{"name": "Look"}]})";
        Load(List({Variable(), Machine("Wash", c.created), sign}));
        Frames(1);
        EXPECT_EQ(Object("Sign/Look").ActiveSelf(), c.shown)
            << "created " << c.created << ", level " << c.level << ", variables " << c.variables;
    }
    // Then it follows the machine and the levels.
    Restart();
    Frames(1);
    EXPECT_TRUE(Object("Sign/Look").ActiveSelf());
    Speed().SetValue(2);
    EXPECT_FALSE(Object("Sign/Look").ActiveSelf()) << "every level bought";
}

}  // namespace
}  // namespace shopfloor::testing
