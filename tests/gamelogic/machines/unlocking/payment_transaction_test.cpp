/*
 * Pays a machine's whole price by letting a player stand on its purchase spot, and reads the save
 * file during every step of the payment. The scene puts Hero and Spot at the same default
 * position, so paying starts without any input. Listeners on the coin, sum, level and machine
 * events all call CheckWhole, which compares the committed values with one another. The store must
 * be installed before the coins are added and the scene is loaded, since the checks read only what
 * reached that file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/items/ItemsFactory.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/unlocking/MachineActivator.h"
#include "infrastructure/services/AssetProvider.h"
#include "infrastructure/services/input/IInputService.h"
#include "tests/support/CommittedSave.h"
#include "tests/support/ShopFixture.h"

namespace shopfloor::testing {
namespace {

// Reports no movement, so the player stays on the spot for the whole test and the payment is not
// interrupted.
class StickAtRest final : public IInputService {
public:
    engine::Vector2 Axis() const override { return {}; }
    bool IsAttackButtonUp() const override { return false; }
};

using testsupport::Committed;

// A player standing on the purchase spot of a machine priced 100 whose
// creation raises the level to 2, on a save file with 1000 coins.
class PaymentTransactionTest : public ShopFixture {
protected:
    PaymentTransactionTest() {
        // The recursive option is needed for templates that lie in subfolders; a plain copy of a
        // directory takes only the files directly inside it.
        std::filesystem::copy(std::filesystem::path(SHOPFLOOR_DEFAULT_ASSETS) / "templates", dir / "templates",
                              std::filesystem::copy_options::recursive);
        AllServices::Container().RegisterSingle<IInputService>(std::make_shared<StickAtRest>());
        AllServices::Container().RegisterSingle<IItemsFactory>(std::make_shared<ItemsFactory>(*assetProvider));
        // Installed before AddCoins, because CheckWhole expects to find the 1000 coins in this
        // file.
        engine::Prefs::Use(engine::KeyValueStore::Open(save));
        gameVariables->AddCoins(1000);
    }

    // At every step of a payment the file holds a whole state: every coin is
    // either in the wallet or in the price, and the machine is built, and the
    // level raised, exactly when the price is paid.
    void CheckWhole(const char* when) {
        // Read anew on each call, from inside the event being raised. A key that is not in the
        // file yet reads as 0 through the map's operator[], so an unpaid spot counts as sum 0.
        std::map<std::string, int> disk = Committed(save);
        const int sum = disk["SpotCurrentSum"];
        EXPECT_EQ(disk["CoinsCount"] + sum, 1000) << when;
        // Comparing two truth values tests both directions: at a sum of 17 the machine must not be
        // built yet, and at 100 it must be.
        EXPECT_EQ(disk["Machine_WashIsCreated"] == 1, sum == 100) << when << ", paid " << sum;
        EXPECT_EQ(disk["LevelNumber"] == 2, sum == 100) << when << ", paid " << sum;
        ++checks;
    }

    std::shared_ptr<AssetProvider> assetProvider = std::make_shared<AssetProvider>();
    std::filesystem::path save = dir / "save.db";
    // Counts the calls, so the test can tell that the listeners really ran and did not pass by
    // never checking.
    int checks = 0;
};

TEST_F(PaymentTransactionTest, EachPaymentReachesTheSaveWholeWithTheMachineAndTheLevel) {
    Load(R"([
      {"name": "Floor", "components": [{"type": "NavFloor", "size": [40, 0.2, 40]}]},
      {"name": "Camera", "position": [0, 10, -10], "rotation": [50, 0, 0], "components": [{"type": "Camera"}]},
      {"name": "Wash", "components": [{"type": "Machine", "_openForm": "Wash/Open", "_createForm": "Wash/Built"},
                                      {"type": "LevelUper", "_machine": "Wash", "_toLevel": 2}],
       "children": [
         {"name": "Open", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Wash/Open/Body"}],
          "children": [{"name": "Body"}]},
         {"name": "Built", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Wash/Built/Body"}],
          "children": [{"name": "Body"}]}]},
      {"name": "Spot", "components": [
         {"type": "MachineActivator", "_machine": "Wash", "_cost": 100},
         {"type": "SpendMoneyArea", "_machineActivator": "Spot", "_moneyCollection": "Spot/Pile", "_zone": "Spot/Zone"},
         {"type": "BoxCollider", "isTrigger": true, "size": [2, 1, 2]}],
       "children": [
         {"name": "Pile", "components": [{"type": "ItemsCollection", "_size": 20}]},
         {"name": "Zone", "components": [{"type": "MeshRenderer", "primitive": "Plane"}, {"type": "ActivatableZone", "_zoneSprite": "Spot/Zone"}]}]},
      {"name": "Hero", "components": [
         {"type": "NavMeshAgent"}, {"type": "AgentMover"}, {"type": "Player", "_mover": "Hero"},
         {"type": "BoxCollider", "size": [0.6, 1.8, 0.6], "center": [0, 0.9, 0]}]}
    ])");
    Frames(2);
    // Attached after the first two frames, well inside the half second of standing that passes
    // before the first payment, so no payment is missed.
    const auto coinsWatch = gameVariables->ChangeCoinsCountEvent.Add([this](int) { CheckWhole("coins spent"); });
    const auto levelWatch = gameVariables->ChangeLevelNumberEvent.Add([this](int) { CheckWhole("level raised"); });
    Get<MachineActivator>("Spot").CurrentSumChangedEvent.Add([this](int) { CheckWhole("sum paid in"); });
    Get<Machine>("Wash").CreateMachineEvent.Add([this](Machine&) { CheckWhole("machine built"); });

    // 120 frames are 2 s: half a second of waiting and six payments a tenth of a second apart take
    // about 1 s.
    Frames(120);
    ASSERT_TRUE(Get<Machine>("Wash").IsCreated());
    // The price of 100 goes in as five payments of 17 and one of 15, which gives six coin events
    // and six sum events, then one for the level and one for the machine.
    EXPECT_EQ(checks, 6 + 6 + 1 + 1);
    std::map<std::string, int> disk = Committed(save);
    EXPECT_EQ(disk["CoinsCount"], 900);
    EXPECT_EQ(disk["SpotCurrentSum"], 100);
    EXPECT_EQ(disk["Machine_WashIsOpen"], 1);
    EXPECT_EQ(disk["Machine_WashIsCreated"], 1);
    EXPECT_EQ(disk["LevelNumber"], 2);
    // The listeners capture this test object, so they are taken off before it ends; a later change
    // of coins or level then no longer runs CheckWhole.
    gameVariables->ChangeCoinsCountEvent.Remove(coinsWatch);
    gameVariables->ChangeLevelNumberEvent.Remove(levelWatch);
}

}  // namespace
}  // namespace shopfloor::testing
