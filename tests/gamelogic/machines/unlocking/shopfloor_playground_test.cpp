/*
 * Plays the opening of the shop in the real playground scene, steering the player with a stick
 * that the test holds. Walking forward picks up the start money, which opens the washer and shows
 * its purchase spot; standing there pays the price and builds it. The test follows this through
 * the spot's pad colour, the arrow, the wallet and the stored values, then restarts to see that
 * the result lasts. The services are registered in the fixture's constructor, before the scene is
 * loaded.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/items/Item.h"
#include "core/items/ItemsFactory.h"
#include "engine/render/MeshRenderer.h"
#include "gamelogic/machines/unlocking/BorderArrow.h"
#include "gamelogic/machines/unlocking/BorderArrowFactory.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/unlocking/MachineActivator.h"
#include "infrastructure/services/AssetProvider.h"
#include "infrastructure/services/input/IInputService.h"
#include "tests/support/ShopFixture.h"

namespace shopfloor::testing {
namespace {

class Stick final : public IInputService {
public:
    engine::Vector2 axis;
    engine::Vector2 Axis() const override { return axis; }
    bool IsAttackButtonUp() const override { return false; }
};

class ShopfloorPlaygroundTest : public ShopFixture {
protected:
    ShopfloorPlaygroundTest() {
        AllServices::Container().RegisterSingle<IInputService>(stick);
        AllServices::Container().RegisterSingle<IAssetProvider>(assetProvider);
        AllServices::Container().RegisterSingle<IItemsFactory>(std::make_shared<ItemsFactory>(*assetProvider));
        AllServices::Container().RegisterSingle<IBorderArrowFactory>(
            std::make_shared<BorderArrowFactory>(*assetProvider));
        // Empties the wallet, so that the final count comes only from the start money and the
        // price.
        gameVariables->TrySpendCoins(gameVariables->CoinsCount());
    }
    // The same object is registered as the input service, so setting its axis in a test steers the
    // player from the next frame on.
    std::shared_ptr<Stick> stick = std::make_shared<Stick>();
    std::shared_ptr<AssetProvider> assetProvider = std::make_shared<AssetProvider>();
};

// The player walks up the shop over the start money onto the washer's
// purchase spot and stands there until the washer is built.
TEST_F(ShopfloorPlaygroundTest, TheStartMoneyPaysForTheFirstMachine) {
    LoadGameScene("ShopfloorPlayground");
    Frames(5);
    auto& wash = Get<Machine>("Wash");
    EXPECT_FALSE(wash.IsOpen());
    EXPECT_EQ(world->FindObjectOfType<BorderArrow>(true), nullptr) << "no spot to point at yet";

    // The spot's pad, the floor marker the player sees, lights up while the player stands on it.
    const engine::Color idlePad = Get<engine::MeshRenderer>("Wash/Open/Body/WashSpot/Pad").color;
    stick->axis = {0, 1};
    int frames = 0;
    // The limit of 600 frames, 10 s, turns a blocked player into a failed assertion instead of an
    // endless loop.
    while (Object("Player").Position().z < 2 && frames < 600) {
        Frames(1);
        ++frames;
    }
    ASSERT_LT(frames, 600) << "the player never got to the spot";
    // Lets go of the stick at once, since the player has to stay on the spot for the payment to
    // run.
    stick->axis = {0, 0};
    EXPECT_TRUE(wash.IsOpen()) << "the first coin picked up opened the washer";
    EXPECT_EQ(Stored("IsStartMoneyCollected"), 1);
    BorderArrow* arrow = world->FindObjectOfType<BorderArrow>(true);
    ASSERT_NE(arrow, nullptr) << "the price label points at its spot once it shows";
    // The pad gets two frames to change before its colour is compared with the idle one read
    // before the walk.
    Frames(2);
    const engine::Color activePad = Get<engine::MeshRenderer>("Wash/Open/Body/WashSpot/Pad").color;
    EXPECT_NE(activePad, idlePad);

    Frames(3 * 60);
    EXPECT_TRUE(wash.IsCreated());
    // The wallet began at 0, the pickups bring 70 and the washer takes 50, which leaves 20.
    EXPECT_EQ(gameVariables->CoinsCount(), 5 + 5 + 60 - 50);
    Frames(60);
    EXPECT_FALSE(arrow->GetSceneObject().ActiveInHierarchy()) << "the spot went with the open form";

    // The next run: the washer stands, and no start money lies about.
    Restart();
    // Objects are looked up again from here on, because wash and arrow belong to the scene of the
    // run before.
    Frames(2);
    EXPECT_TRUE(Get<Machine>("Wash").IsCreated());
    EXPECT_EQ(world->ActiveScene()->Find("StartMoney"), nullptr);
    EXPECT_EQ(world->FindObjectsOfType<Item>(true).size(), 0u);
}

}  // namespace
}  // namespace shopfloor::testing
