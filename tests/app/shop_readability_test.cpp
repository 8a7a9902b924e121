// What the shop shows a player about its state: piles keep their layout,
// stations say when they need boxes and how many they hold, a full carried
// stack says MAX. Played on the real main scene, headless, on a fresh save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/GameSession.h"
#include "core/items/Item.h"
#include "core/items/ItemSlot.h"
#include "core/items/ItemsCollection.h"
#include "core/items/IItemsFactory.h"
#include "engine/render/Camera.h"
#include "engine/ui/DebugOverlay.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiText.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/AllServices.h"
#include "tests/support/MainSceneFixture.h"
#include "tests/support/TestSupport.h"

namespace shopfloor::testing {
namespace {

class ShopReadabilityTest : public MainSceneFixture {
protected:
    // Every test body starts two frames into a freshly booted session.
    ShopReadabilityTest() {
        Boot();
        Frames(2);
    }
    Item* NewBox() { return AllServices::Container().Single<IItemsFactory>()->CreateResourceItem({0, 0, 0}); }
};

// Taking boxes off a pile and letting it grow back leaves every box in one of
// the pile's authored places: the pile never turns into a tower.
TEST_F(ShopReadabilityTest, APileKeepsItsLayoutAsBoxesAreTakenAndGrowBack) {
    auto& pile = Get<ItemsCollection>("PileA");
    // Five seconds at 60 frames each, for the pile to fill up before its places are recorded.
    Frames(5 * 60);
    ASSERT_EQ(pile.Count(), pile.Size());
    std::vector<engine::Vector3> authored;
    std::vector<engine::SceneObject*> slots;
    engine::SceneObject& slotRoot = Object("PileA/Slots");
    for (size_t i = 0; i < slotRoot.ChildCount(); ++i) {
        slots.push_back(slotRoot.Child(i));
        // Local positions are kept, so the later comparison is against the pile's own root.
        authored.push_back(slotRoot.Child(i)->LocalPosition());
    }
    for (int taken = 0; taken < 3; ++taken) {
        Item* item = pile.GetItem(true);
        ASSERT_NE(item, nullptr);
        // The box leaves the pile before its object is destroyed, so the pile is not left holding
        // a destroyed item.
        pile.RemoveItem(item);
        session->World().Destroy(&item->GetSceneObject());
        // A few frames pass so that a slot which wrongly follows the change has time to move.
        Frames(6);
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_LT((slots[i]->LocalPosition() - authored[i]).Magnitude(), 1e-4f) << "slot " << i << " moved";
        }
    }
    Frames(3 * 60);
    ASSERT_EQ(pile.Count(), pile.Size()) << "the pile grew back";
    std::set<int> columns;
    float highest = 0;
    for (const auto& ref : pile.GetEnumerator(false)) {
        const engine::SceneObject& box = ref->GetSceneObject();
        const engine::SceneObject* slot = box.Parent();
        ASSERT_NE(slot, nullptr);
        EXPECT_NE(slot->GetComponent<ItemSlot>(), nullptr) << "every box rests in a slot";
        // Rounded to hundredths, so float noise does not split a column: 0.5 and 0.50001 both give
        // 50. A tower would leave a single entry in the set.
        columns.insert(static_cast<int>(std::lround(slot->LocalPosition().x * 100)));
        // The height is taken in the world, not within the slot, because a box stacked on others
        // inside one slot would only show up there.
        highest = std::max(highest, box.Position().y);
    }
    EXPECT_GE(columns.size(), 2u) << "still laid out in columns";
    EXPECT_LT(highest, 2.0f) << "no box stands higher than the pile's top row";
}

// The washer's sign warns while it has no box, and its count says how many it holds.
TEST_F(ShopReadabilityTest, AStationWarnsWhenItNeedsBoxesAndCountsThem) {
    // The station's objects are looked up under the machine's "Built" branch, so the machine is
    // created first and given a second of frames.
    Get<Machine>("WashA").CreateMachine();
    Frames(60);
    const std::string station = "WashA/Built/Body/WashAStation";
    auto& stack = Get<ItemsCollection>(station + "/InStack");
    ASSERT_TRUE(stack.IsEmpty());
    EXPECT_TRUE(Object(station + "/ResourcesSign/Sign").ActiveInHierarchy()) << "an empty station shows the warning";
    // The count reads boxes held over places: "0/3" now, and "1/3" after one box is registered
    // below.
    EXPECT_EQ(Get<engine::UiText>(station + "/ResourcesSign/Count/Text").text, "0/3");

    Item* box = NewBox();
    ASSERT_TRUE(stack.TryRegisterItem(box, true));
    Frames(60);
    EXPECT_FALSE(Object(station + "/ResourcesSign/Sign").ActiveInHierarchy()) << "a stocked station hides the warning";
    EXPECT_TRUE(Object(station + "/ResourcesSign/Count/Stocked").ActiveInHierarchy());
    EXPECT_EQ(Get<engine::UiText>(station + "/ResourcesSign/Count/Text").text, "1/3");
}

// An upgrade sign shows while something is left to buy there: the tables'
// and the tills' piles as the stations'.
TEST_F(ShopReadabilityTest, AnUpgradeSignHidesOnceEveryLevelThereIsBought) {
    // A null machine means that there is nothing to create before the sign is looked up. The shop
    // level is the lowest one at which the case can run.
    struct Case {
        const char* machine;
        std::string sign;
        std::vector<std::string> levels;
        int shopLevel = 1;
    };
    // The shop level is only ever raised and the cases share one session, so the case that needs
    // level 4 stands last; placed earlier, it would make the others run at level 4 too.
    const Case cases[] = {
        {"PlayerTable", "PlayerTable/Built/Body/Zone/Sign", {"Player/Speed", "Player/Power"}},
        {"StaffTable",
         "StaffTable/Built/Body/Zone/Sign",
         {"Staff/Room1/Count", "Staff/Room2/Count", "Staff/Room3/Count", "CashDesk/Automation"}},
        {"StaffTable2",
         "StaffTable2/Built/Body/Zone/Sign",
         {"Staff/Room4/Count", "Staff/Room5/Count", "Staff/Room6/Count", "Staff/Speed"}},
        {nullptr, "TillUpgrades/Zone/Sign", {"TillUpgrades/PileLevel"}},
        {"WashA",
         "WashA/Built/Body/WashAStation/UpgradeZone/Sign",
         {"WashA/Built/Body/WashAStation/StackLevel", "WashA/Built/Body/WashAStation/TimeLevel",
          "WashA/Built/Body/WashAStation/FormLevel"}},
        // The second till opens with room 4.
        {nullptr, "Till2/Open/Upgrades/Zone/Sign", {"Till2/Open/Upgrades/PileLevel"}, 4},
    };
    auto* gameVariables = AllServices::Container().Single<IGameVariables>();
    for (const Case& c : cases) {
        while (gameVariables->LevelNumber() < c.shopLevel) gameVariables->IterateLevelNumber();
        if (c.machine != nullptr) Get<Machine>(c.machine).CreateMachine();
        Frames(60);
        EXPECT_TRUE(Object(c.sign).ActiveInHierarchy()) << c.sign << ": nothing bought yet";
        for (const std::string& level : c.levels) {
            // Asked before each purchase, so the sign has to outlast all but the last one: for
            // WashA it is checked with none, one and two of the three levels at their maximum.
            EXPECT_TRUE(Object(c.sign).ActiveInHierarchy()) << c.sign << ": " << level << " still to buy";
            auto& variable = Get<SaveableVariable>(level);
            variable.SetValue(variable.MaxValue());
        }
        // No frame runs between the last SetValue and this check, so the sign has to follow the
        // change of value itself, not a later update.
        EXPECT_FALSE(Object(c.sign).ActiveInHierarchy()) << c.sign << ": every level bought";
        // One level back at 0 is enough to bring the sign back, even with the others still at
        // their maximum.
        Get<SaveableVariable>(c.levels.front()).SetValue(0);
        EXPECT_TRUE(Object(c.sign).ActiveInHierarchy()) << c.sign << ": a level to buy again";
    }
}

// The developer overlay's boxes stack down the right edge below the corner
// buttons, landscape or portrait.
TEST_F(ShopReadabilityTest, TheDeveloperOverlayStartsBelowTheHudsCornerButtons) {
    // The first entry names its type because the bare braces after it cannot be deduced on their
    // own.
    for (const auto& [width, height] : {std::pair{1280, 720}, {720, 1280}, {960, 540}}) {
        engine::UiLayout layout;
        // The layout is built for the given size, so the actual screen size does not matter.
        layout.Build(session->World(), engine::Camera::Main(), width, height);
        const float top = engine::DebugOverlay::ColumnTop(layout, width, height);
        int corner = 0;
        for (const engine::UiButton* button : session->World().FindObjectsOfType<engine::UiButton>()) {
            const std::string& name = button->GetSceneObject().Name();
            if (name != "BtnSetting" && name != "BtnDailyReward") continue;
            const auto rect = layout.RectOf(button->GetSceneObject());
            ASSERT_TRUE(rect.has_value()) << name;
            // The button's rectangle counts y from the bottom up, the column's top from the top
            // down. With a height of 720 and a lower edge at y 620, the button ends 100 below the
            // top, and the column has to start beyond 100.
            EXPECT_GT(top, static_cast<float>(height) - rect->min.y) << name << " at " << width << "x" << height;
            ++corner;
        }
        // Without this count, a renamed button would be skipped and the loop would pass with
        // nothing checked.
        EXPECT_EQ(corner, 2);
        // Bounds the column from the other side: at a height of 720 it must start before 288.
        EXPECT_LT(top, static_cast<float>(height) * 0.4f) << "still near the top";
    }
}

// Fills the player's stack one box at a time, so the sign is checked at each count on the way,
// then takes one box off again.
TEST_F(ShopReadabilityTest, AFullCarriedStackSaysMax) {
    auto& carried = Get<ItemsCollection>("Player");
    engine::SceneObject& max = Object("Player/Full/Max");
    EXPECT_FALSE(max.ActiveInHierarchy());
    std::vector<Item*> boxes;
    while (!carried.IsFool()) {
        boxes.push_back(NewBox());
        // A refused box ends the test here; otherwise the stack would never fill and the loop
        // would not end.
        ASSERT_TRUE(carried.TryRegisterItem(boxes.back(), true));
        Frames(1);
        // The box that fills the stack is left out of this check, since the sign is due from then
        // on.
        if (!carried.IsFool()) {
            EXPECT_FALSE(max.ActiveInHierarchy()) << carried.Count() << " of " << carried.Size();
        }
    }
    EXPECT_TRUE(max.ActiveInHierarchy());
    carried.RemoveItem(boxes.back());
    // The sign gets one frame to follow the stack, as after each added box.
    Frames(1);
    EXPECT_FALSE(max.ActiveInHierarchy());
}

}  // namespace
}  // namespace shopfloor::testing
