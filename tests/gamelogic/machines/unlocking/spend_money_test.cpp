/*
 * Checks the rhythm and the amounts of the payments made while a player stands on a purchase spot.
 * The player never moves; Enter and Leave carry the spot to the player and away again, and Stand
 * runs frames while counting the seconds since the last Enter. Watch listens to the activator's
 * running sum and turns it into single payments with their times. It has to be called again after
 * each Restart, since its listener belongs to the activator of the loaded scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/items/Item.h"
#include "core/items/ItemProperty.h"
#include "core/items/ItemsCollection.h"
#include "core/items/ItemsFactory.h"
#include "engine/core/Log.h"
#include "gamelogic/machines/unlocking/ActivatableZone.h"
#include "gamelogic/machines/unlocking/MachineActivator.h"
#include "gamelogic/machines/unlocking/SpendMoneyArea.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/services/AssetProvider.h"
#include "infrastructure/services/input/IInputService.h"
#include "tests/support/ShopFixture.h"

namespace shopfloor::testing {
namespace {

// Keeps the player at the origin, the place to which Enter moves the spot.
class StickAtRest final : public IInputService {
public:
    engine::Vector2 Axis() const override { return {}; }
    bool IsAttackButtonUp() const override { return false; }
};

// Counts the requests for the add-money panel.
class PanelWatch final : public IClientEventListener {
public:
    PanelWatch() { EventManager::Instance().RegisterClientEventListener(ClientEventType::OpenAddMoneyPanel, this); }
    // The event manager is a shared instance that was handed a plain pointer to this object, so
    // the pointer must be withdrawn before the object goes.
    ~PanelWatch() override {
        EventManager::Instance().UnRegisterClientEventListener(ClientEventType::OpenAddMoneyPanel, this);
    }
    // Runs only for OpenAddMoneyPanel, the one event type registered, so the type needs no check.
    void OnClientEventHandler(ClientEventType, const std::vector<std::any>&) override { ++requests; }
    int requests = 0;
};

// A machine priced 100 whose purchase spot is moved onto the standing player
// ("Enter") and away again ("Leave").
class SpendMoneyTest : public ShopFixture {
protected:
    SpendMoneyTest() {
        std::filesystem::copy(std::filesystem::path(SHOPFLOOR_DEFAULT_ASSETS) / "templates", dir / "templates",
                              std::filesystem::copy_options::recursive);
        AllServices::Container().RegisterSingle<IInputService>(std::make_shared<StickAtRest>());
        AllServices::Container().RegisterSingle<IItemsFactory>(std::make_shared<ItemsFactory>(*assetProvider));
        Load(R"([
          {"name": "Floor", "components": [{"type": "NavFloor", "size": [40, 0.2, 40]}]},
          {"name": "Camera", "position": [0, 10, -10], "rotation": [50, 0, 0], "components": [{"type": "Camera"}]},
          {"name": "Wash", "components": [{"type": "Machine", "_openForm": "Wash/Open", "_createForm": "Wash/Built"}],
           "children": [
             {"name": "Open", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Wash/Open/Body"}],
              "children": [{"name": "Body"}]},
             {"name": "Built", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Wash/Built/Body"}],
              "children": [{"name": "Body"}]}]},
          {"name": "Spot", "position": [10, 0, 10], "components": [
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
        // The scene runs for two frames with the spot still at (10, 0, 10), away from the player,
        // so nothing has been paid when Watch begins.
        Frames(2);
        Watch();
    }

    // Records the payments from now on.
    void Watch() {
        payments.clear();
        paidAt.clear();
        // Starts from the current sum, so that money paid in earlier does not show up as part of
        // the first payment.
        _lastSum = Sum();
        Get<MachineActivator>("Spot").CurrentSumChangedEvent.Add([this](int sum) {
            // The event carries the running total, and the difference is the single payment:
            // totals of 17, 34 and 40 become 17, 17 and 6.
            payments.push_back(sum - _lastSum);
            paidAt.push_back(_seconds);
            _lastSum = sum;
        });
    }

    void SetCoins(int coins) {
        // Spends whatever is left first, so the wallet ends at exactly the given count whatever an
        // earlier case left behind.
        gameVariables->TrySpendCoins(gameVariables->CoinsCount());
        gameVariables->AddCoins(coins);
    }
    void Enter() {
        Object("Spot").SetPosition({0, 0, 0});
        // Restarts the clock that paidAt is measured by, so times count from the moment the spot
        // arrives.
        _seconds = 0;
    }
    // Returns the spot to the place it has in the scene, out of the player's reach.
    void Leave() { Object("Spot").SetPosition({10, 0, 10}); }
    void Stand(float seconds) {
        // Rounds to the nearest whole frame, since cutting off could lose one to float error: 0.7
        // s has to give 42 frames, not 41.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / Frame)); ++i) {
            Frames(1);
            // Advanced after the frame has run, so a payment is stamped with the time at which its
            // frame began.
            _seconds += Frame;
        }
    }
    int Sum() { return Get<MachineActivator>("Spot").CurrentSum(); }

    std::shared_ptr<AssetProvider> assetProvider = std::make_shared<AssetProvider>();
    PanelWatch panel;
    engine::LogCapture log;
    std::vector<int> payments;
    std::vector<float> paidAt;  // seconds since the last Enter

private:
    int _lastSum = 0;
    float _seconds = 0;
};

TEST_F(SpendMoneyTest, ThePriceGoesInSixthsAfterHalfASecondLimitedByTheCoinsAtHand) {
    struct Case {
        int coins;
        std::vector<int> payments;
        int coinsLeft;
        int panelRequests;
    };
    // A sixth of 100 rounds up to 17; five such payments make 85, so the last one is 15. With 40
    // coins two payments leave 6, the third takes those, and the empty wallet then asks for the
    // panel once.
    const Case cases[] = {
        {1000, {17, 17, 17, 17, 17, 15}, 900, 0},
        {40, {17, 17, 6}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        // Wipes the stored sum before restarting, otherwise the second case would find the price
        // already paid by the first.
        saveLoad->CleanAllData();
        Restart();
        Frames(2);
        Watch();
        SetCoins(c.coins);
        // The panel counter and the log run on through both cases, so only the growth since here
        // is compared.
        const int panelBefore = panel.requests;
        const int shortBefore = log.Count(engine::LogLevel::Info, SpendMoneyArea::NotEnoughCoinsLog);

        Enter();
        Stand(0.45f);
        EXPECT_TRUE(payments.empty()) << "nothing is paid in the first half second";
        EXPECT_TRUE(Get<ActivatableZone>("Spot/Zone").IsActive());
        // Together with the first 0.45 s this makes 147 frames. With 40 coins the money is gone
        // after roughly 0.7 s, which leaves about 100 frames of shortage, well above the 60 asked
        // for below.
        Stand(2);
        EXPECT_EQ(payments, c.payments);
        EXPECT_EQ(gameVariables->CoinsCount(), c.coinsLeft);
        EXPECT_EQ(panel.requests - panelBefore, c.panelRequests) << "once per visit, however long the wait";
        const int shortLines = log.Count(engine::LogLevel::Info, SpendMoneyArea::NotEnoughCoinsLog) - shortBefore;
        if (c.panelRequests > 0) {
            EXPECT_GT(shortLines, 60) << "the shortage is logged every frame";
        } else {
            EXPECT_EQ(shortLines, 0);
        }

        // Every payment sends one money item worth nothing into the spot.
        auto& pile = Get<ItemsCollection>("Spot/Pile");
        EXPECT_EQ(pile.Count(), static_cast<int>(c.payments.size()));
        for (const auto& item : pile.GetEnumerator(false)) {
            ASSERT_TRUE(item);
            EXPECT_EQ(item->GetProperty<MoneyProperty>()->Cost, 0);
        }
    }
}

TEST_F(SpendMoneyTest, PaymentsFollowOneAnotherEveryTenthOfASecond) {
    SetCoins(1000);
    Enter();
    // Long enough for all six payments: the first at about 0.5 s and the last about half a second
    // later.
    Stand(1.5f);
    ASSERT_EQ(paidAt.size(), 6u);
    // The trigger reports after the next physics step, so the first payment
    // may come up to a few frames after 0.5 s.
    EXPECT_GE(paidAt[0], 0.5f);
    EXPECT_LT(paidAt[0], 0.5f + 4 * Frame);
    for (size_t i = 1; i < paidAt.size(); ++i) {
        // Six frames of 1/60 s, not seven.
        EXPECT_NEAR(paidAt[i] - paidAt[i - 1], 0.1f, 0.5f * Frame) << i;
    }
    EXPECT_TRUE(Get<MachineActivator>("Spot").IsTargetSumReached());
    EXPECT_TRUE(Get<Machine>("Wash").IsCreated());
}

// Three visits with 40 coins: the first pays 17 twice, the second pays the remaining 6 and then
// asks for the panel, and the third finds an empty wallet and asks again.
TEST_F(SpendMoneyTest, LeavingRestartsTheDelayKeepsTheSumAndAllowsThePanelAgain) {
    SetCoins(40);
    Enter();
    // 42 frames fit two payments but not a third, which would come 12 frames after the first and
    // so in the 43rd frame at the earliest.
    Stand(0.7f);
    ASSERT_EQ(Sum(), 34);
    Leave();
    Stand(0.2f);
    EXPECT_EQ(Sum(), 34);
    EXPECT_FALSE(Get<ActivatableZone>("Spot/Zone").IsActive());

    Enter();
    Stand(0.45f);
    EXPECT_EQ(Sum(), 34) << "the half second of standing starts again";
    Stand(0.2f);
    EXPECT_EQ(Sum(), 40);
    Stand(0.5f);
    // The first visit ended with 6 coins still in the wallet, so only the second one ran short.
    EXPECT_EQ(panel.requests, 1);

    Leave();
    Stand(0.2f);
    Enter();
    Stand(0.7f);
    EXPECT_EQ(panel.requests, 2) << "a new visit may ask again";
    EXPECT_EQ(Sum(), 40);
}

}  // namespace
}  // namespace shopfloor::testing
