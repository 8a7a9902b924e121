#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/unlocking/MachineActivator.h"
#include "gamelogic/ui/Fade.h"
#include "tests/support/ShopFixture.h"

namespace shopfloor::testing {
namespace {

class ShopProgressPlaygroundTest : public ShopFixture {};

// The playground's chain: the reception is built from the start and offers
// the wash; paying the wash's price builds it, which raises the level, moves
// the shop into its second room and opens the level gate.
TEST_F(ShopProgressPlaygroundTest, BuyingTheWashLevelsTheShopUpIntoItsSecondRoom) {
    LoadGameScene("ShopProgressPlayground");
    Frames(60);
    Machine& wash = Get<Machine>("Wash");
    ASSERT_TRUE(wash.IsOpen());
    ASSERT_FALSE(wash.IsCreated());
    EXPECT_TRUE(Get<engine::Animator>("Wash/Open/Body/Model").GetBool("IsOpen"));
    EXPECT_EQ(Get<engine::UiText>("Wash/Open/Body/WashSpot/Price").text, "$100");
    EXPECT_TRUE(Object("Rooms/Room0").ActiveSelf());
    EXPECT_FALSE(Object("Gate/Open").ActiveSelf());

    Get<MachineActivator>("Wash/Open/Body/WashSpot").AddMoney(100);
    EXPECT_TRUE(wash.IsCreated());
    EXPECT_EQ(gameVariables->LevelNumber(), 2);
    EXPECT_TRUE(Object("Gate/Open").ActiveSelf());
    EXPECT_TRUE(Object("Wash/Blocker").ActiveSelf());
    Frames(40);
    EXPECT_EQ(Get<engine::UiText>("Wash/Open/Body/WashSpot/Price").text, "$0") << "counted down before the form closes";
    Frames(40);
    EXPECT_FALSE(Object("Wash/Open").ActiveSelf());
    EXPECT_TRUE(Object("Wash/Built/Body").ActiveSelf());
    EXPECT_TRUE(Object("Rooms/Room1").ActiveSelf());
    EXPECT_FALSE(Object("Rooms/Room0").ActiveSelf());

    // The next run starts where this one ended.
    Restart();
    Frames(60);
    EXPECT_TRUE(Get<Machine>("Wash").IsCreated());
    EXPECT_EQ(gameVariables->LevelNumber(), 2);
    EXPECT_TRUE(Object("Rooms/Room1").ActiveSelf());
    EXPECT_EQ(Get<engine::UiImage>("Fade").color.a, 1.0f);
}

}  // namespace
}  // namespace shopfloor::testing
