/*
 * Checks a till that takes queued clients one at a time, turns each payment into a money item on a
 * pile and stops when nobody works it or the pile is full. The desk works while a registered
 * worker stands in its area or while the Automation variable is on. Each client then passes
 * through the queue, a processing timer, the payment and a short pause before the next one is
 * taken. Tests follow this through the desk's events, its progress and the one-digit status codes
 * in the log: 3 for a worker at the till, 2 for automation, 4 for nobody working and 1 for a full
 * pile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CharactersPlaygroundDrivers.h"
#include "core/items/ItemProperty.h"
#include "core/items/ItemsFactory.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/UiImage.h"
#include "gamelogic/characters/AgentMover.h"
#include "gamelogic/machines/stations/CashClientService.h"
#include "gamelogic/clients/ClientQueuesManager.h"
#include "gamelogic/clients/ClientsQueue.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/services/AssetProvider.h"
#include "tests/gamelogic/TemplateShopFixture.h"

namespace shopfloor::testing {
namespace {

using engine::Vector3;

// The game's cash desk with a 5 s base time and a 0.5 s pause after each
// client, its cash queue, and two stand-in workers (coefficient 0.1) waiting
// away from the till.
std::string Shop(int pileSize = 10) {
    // Only the pile size varies between tests. With a worker the 5 s base shrinks to 5 * 0.1 = 0.5
    // s, so a round takes about 1 s with the pause; with automation alone it takes 5.5 s.
    return R"({"template": "Stations/CashDesk", "name": "Desk", "position": [0, 0, 6],
               "overrides": {"#CashClientService": {"_processingDuration": 5, "_nextClientTimer": 0.5},
                             "MoneyPile#ItemsCollection": {"_size": )" +
           std::to_string(pileSize) + R"(}}},
            {"name": "CashQueues", "position": [0, 0, -2], "components": [{"type": "ClientQueuesManager",
              "_serviceType": "PAY", "_customerServiceLocations": ["Desk/Queue"], "_clientPoint": "CashQueues"}]},
            {"template": "Characters/PlaygroundCashWorker", "name": "Worker", "position": [10, 0, 0]},
            {"template": "Characters/PlaygroundCashWorker", "name": "Other", "position": [-10, 0, 0]})";
}

class CashDeskTest : public TemplateShopTest {
protected:
    // The factory is built from the provider, so the provider comes first. Tests also fetch the
    // factory from the container when they lay coins on the pile by hand.
    CashDeskTest() {
        world.SetAssets(&assets);
        auto provider = std::make_shared<AssetProvider>();
        AllServices::Container().RegisterSingle<IAssetProvider>(provider);
        AllServices::Container().RegisterSingle<IItemsFactory>(std::make_shared<ItemsFactory>(*provider));
    }

    // Loads the shop and runs its first frame, in which the desk wakes.
    void Open(const std::string& shop) {
        Load(shop);
        Frame();
    }
    CashClientService& Desk() { return Get<CashClientService>("Desk"); }
    ItemsCollection& Pile() { return Get<ItemsCollection>("Desk/MoneyPile"); }
    PlaygroundCashWorker& Worker(const char* name = "Worker") { return Get<PlaygroundCashWorker>(name); }
    Vector3 Area() { return Object("Desk/WorkerArea").Position(); }
    // Sets the position outright instead of walking there. The frame afterwards lets the desk's
    // area notice who came in or went out, so the effect can be checked right after the call.
    void Walk(const char* name, Vector3 to) {
        Object(name).SetPosition(to);
        Frame();
    }
    // Goes through the saved variable, as an upgrade would, so the desk has to react to the change
    // by itself.
    void Automate(int level) { Get<SaveableVariable>("Desk/Automation").SetValue(level); }

    // A client standing in the cash queue, served once the desk takes it.
    Client& Queued(const std::string& name, float x = 0) {
        // The client is put straight into the cash queue, so it needs no service manager and gets
        // a null one. Tests that queue several clients together pass different x values to keep
        // them from spawning on one spot.
        Client& client = Spawn(name, {x, 0, -4});
        Frame();
        client.Initialize(&Get<ClientQueuesManager>("CashQueues"), nullptr, {x, 0, -10});
        Get<ClientQueuesManager>("CashQueues").AddClient(&client);
        return client;
    }
    // The desk's progress at the moment processing begins.
    float ProgressAtStart() {
        float progress = -1;
        // The progress is read inside the event because the timer starts to run down right
        // afterwards; a reading between frames could already be lower.
        auto id = Desk().ProcessingStatusChangeEvent.Add([&](bool on) {
            if (on) progress = Desk().ProcessingProgress();
        });
        EXPECT_TRUE(RunUntil([&] { return progress >= 0; }));
        // The listener refers to the local variable above, so it must be removed before this
        // method returns. If processing never begins, the expectation fails and -1 is returned.
        Desk().ProcessingStatusChangeEvent.Remove(id);
        return progress;
    }
    float Now() const { return static_cast<float>(world.GetTime().time); }

    // The work-status codes written since the capture began.
    static std::vector<std::string> StatusCodes(const engine::LogCapture& log) {
        std::vector<std::string> codes;
        for (const engine::LogLine& line : log.Lines()) {
            // A line counts only if it is a single character from 1 to 4. Longer messages such as
            // "SET WORKER" are skipped, so the result is the bare sequence of codes.
            if (line.text.size() == 1 && line.text[0] >= '1' && line.text[0] <= '4') codes.push_back(line.text);
        }
        return codes;
    }
};

using CodeList = std::vector<std::string>;

TEST_F(CashDeskTest, AWorkerShortensProcessingAndEachPaymentPutsMoneyOnThePile) {
    Open(Shop());
    engine::LogCapture log;
    Walk("Worker", Area());
    EXPECT_EQ(Desk().CashWorker(), &Worker());
    EXPECT_TRUE(Desk().IsWork());
    EXPECT_EQ(StatusCodes(log), CodeList{"3"});
    EXPECT_TRUE(log.Contains("SET WORKER"));
    EXPECT_TRUE(log.Contains("DetectCashWorkerArea - Detect"));

    Client& client = Queued("Client");
    int paid = 0;
    // Adds 1 only for the expected client, so a payment by anyone else would leave the count at 0.
    Desk().ClientPaidEvent.Add([&](Client* c) { paid += c == &client; });
    EXPECT_NEAR(ProgressAtStart(), 0.1f, 1e-6f) << "timer 0.5 of a 5 s base";
    const float start = Now();
    ASSERT_TRUE(RunUntil([&] { return paid == 1; }));
    EXPECT_NEAR(Now() - start, 0.5f, kFrame) << "the timer runs while the client walks up";
    // The count belongs to the class and not to one desk, so an exact 1 also requires that it
    // stood at zero when this test began.
    EXPECT_EQ(CashClientService::PaymentsCount(), 1);
    EXPECT_TRUE(log.Contains("创建金钱"));
    ASSERT_EQ(Pile().Count(), 1);
    Item* money = (*Pile().GetEnumerator(true).begin()).Get();  // registered, still flying
    ASSERT_NE(money->GetProperty<MoneyProperty>(), nullptr);
    EXPECT_EQ(money->GetProperty<MoneyProperty>()->Cost, 2);
    // The client is already walking off and the coin is flying, hence the wide tolerance of 0.3
    // around the 2 units.
    EXPECT_NEAR(money->GetSceneObject().Position().y, client.GetSceneObject().Position().y + 2, 0.3f)
        << "made above the client";
    EXPECT_EQ(client.Mover()->Priority(), 12) << "on the exit walk";
    // The paying client leaves happy: one of the two happy faces, nothing else.
    std::vector<std::string> icons;
    for (const char* icon : {"Pay", "Wash", "Grooming", "Massage", "Training", "Happy1", "Happy2", "Sad1", "Sad2"}) {
        if (client.GetSceneObject().Find(std::string("Bubble/") + icon)->ActiveSelf()) icons.push_back(icon);
    }
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_TRUE(icons[0] == "Happy1" || icons[0] == "Happy2") << icons[0];
    EXPECT_TRUE(client.GetSceneObject().Find("Bubble")->GetComponent<engine::Animator>()->GetBool("IsActive"));
    EXPECT_TRUE(Desk().IsProcessing()) << "the pause after a client";

    ASSERT_TRUE(RunUntil([&] { return !Desk().IsProcessing(); }));
    // 0.5 s of shortened processing plus the 0.5 s pause: the desk is free about 1 s after
    // processing began.
    EXPECT_NEAR(Now() - start, 0.5f + 0.5f, 2 * kFrame);
    // Count includes coins still in the air, while ContainedCount takes only those that have
    // landed. That is why the first was 1 long before the second.
    ASSERT_TRUE(RunUntil([&] { return Pile().ContainedCount() == 1; }, 2)) << "the coin lands on the pile";
}

TEST_F(CashDeskTest, AWorkerWalkingAwayFreezesTheTimerUntilItReturns) {
    Open(Shop());
    Walk("Worker", Area());
    Queued("Client");
    ProgressAtStart();
    // Half of the 0.5 s timer runs off, so the progress freezes near 0.25 / 5 = 0.05.
    Seconds(0.25f);
    // The capture begins after the worker's arrival, so its code 3 is not in this log and the
    // first code seen is the 4 for leaving.
    engine::LogCapture log;
    Walk("Worker", {10, 0, 0});
    EXPECT_EQ(StatusCodes(log), CodeList{"4"});
    EXPECT_FALSE(Desk().IsWork());
    EXPECT_EQ(Desk().CashWorker(), nullptr);
    EXPECT_TRUE(log.Contains("DetectCashWorkerArea - Remove"));
    const float frozen = Desk().ProcessingProgress();
    // Two seconds is far more than the quarter second left on the timer; had it kept running, a
    // coin would lie on the pile by now.
    Seconds(2);
    EXPECT_EQ(Desk().ProcessingProgress(), frozen);
    EXPECT_EQ(Pile().Count(), 0);

    Walk("Worker", Area());
    EXPECT_EQ(StatusCodes(log), (CodeList{"4", "3"}));
    const float back = Now();
    ASSERT_TRUE(RunUntil([&] { return Pile().Count() == 1; }));
    // Progress is a share of the 5 s base time, so multiplying by 5 gives the seconds left: 0.05
    // stands for 0.25 s.
    EXPECT_NEAR(Now() - back, frozen * 5, 2 * kFrame) << "the rest of the shortened time";
}

TEST_F(CashDeskTest, AWorkerWhoLeavesTheAutomatedDeskIsLetGoAndTheBaseTimeApplies) {
    Open(Shop());
    Walk("Worker", Area());
    engine::LogCapture log;
    // The worker is already registered when automation comes on and stays so, which lets both
    // apply to the first client.
    Automate(1);
    EXPECT_EQ(StatusCodes(log), CodeList{"2"});
    EXPECT_TRUE(Object("Desk/Cashier").ActiveSelf());
    Queued("Client");
    EXPECT_NEAR(ProgressAtStart(), 0.1f, 1e-6f) << "the worker still at the till speeds the desk up";

    Walk("Worker", {10, 0, 0});
    EXPECT_TRUE(log.Contains("DetectCashWorkerArea - Remove"));
    EXPECT_EQ(Desk().CashWorker(), nullptr);
    EXPECT_TRUE(Desk().IsWork()) << "the automation goes on";
    ASSERT_TRUE(RunUntil([&] { return !Desk().IsProcessing(); }, 10));
    Queued("Next");
    // Progress 1 means the full 5 s. The shortening goes with the worker and is not kept for later
    // clients.
    EXPECT_NEAR(ProgressAtStart(), 1, 1e-6f) << "the next client takes the automation's base time";
}

TEST_F(CashDeskTest, AutomationWithNobodyAtTheTillServesAtTheBaseTime) {
    Open(Shop());
    EXPECT_FALSE(Desk().IsWork());
    EXPECT_FALSE(Object("Desk/Cashier").ActiveSelf());
    engine::LogCapture log;
    Automate(1);
    EXPECT_EQ(StatusCodes(log), CodeList{"2"});
    EXPECT_TRUE(Desk().IsWork());
    EXPECT_TRUE(Object("Desk/Cashier").ActiveSelf());
    Queued("Client");
    EXPECT_NEAR(ProgressAtStart(), 1, 1e-6f);
    const float start = Now();
    ASSERT_TRUE(RunUntil([&] { return Pile().Count() == 1; }));
    EXPECT_NEAR(Now() - start, 5, kFrame);

    // A worker walking in while automated is not registered.
    Walk("Worker", Area());
    EXPECT_EQ(Desk().CashWorker(), nullptr);
    // The worker still stands in the area but was never registered, so switching the automation
    // off leaves the desk with nobody and the last code is 4.
    Automate(0);
    EXPECT_FALSE(Object("Desk/Cashier").ActiveSelf());
    EXPECT_EQ(StatusCodes(log).back(), "4");
}

// The holder boost doubles the pile; every coin it then holds still finds a
// place on the tray (a coin without one never arrives, and the desk stops).
TEST_F(CashDeskTest, ThePileHasAPlaceForEveryCoinDuringTheHolderBoost) {
    Open(Shop(12));
    EventManager::Instance().DispatchClientEvent(ClientEventType::UseHolderProp);
    // The size is read directly after the event, with no frame between, so the boost must apply at
    // once: 12 places become 24.
    ASSERT_EQ(Pile().Size(), 24);
    for (int i = 0; i < 24; ++i) {
        ASSERT_TRUE(
            Pile().TryRegisterItem(AllServices::Container().Single<IItemsFactory>()->CreateMoneyItem({}, 2), true))
            << i;
    }
    // The coins have to fly to their places first; sixty frames give them time before the landed
    // ones are counted.
    Frames(60);
    EXPECT_EQ(Pile().ContainedCount(), 24) << "every coin arrived on the tray";
    EventManager::Instance().DispatchClientEvent(ClientEventType::EndHolderProp);
}

TEST_F(CashDeskTest, APaymentThatFillsThePileStopsTheDeskUntilMoneyIsTaken) {
    Open(Shop(2));
    Automate(1);
    // One coin already lies there: room for exactly one more.
    ASSERT_TRUE(Pile().TryRegisterItem(AllServices::Container().Single<IItemsFactory>()->CreateMoneyItem({}, 2), true));
    Client& first = Queued("First", 0);
    Client& second = Queued("Second", 1);
    engine::LogCapture log;
    int paid = 0;
    Desk().ClientPaidEvent.Add([&](Client*) { ++paid; });
    ASSERT_TRUE(RunUntil([&] { return paid == 1; }));
    // The first payment brings the pile to its size of 2, and the desk reports 1 for full although
    // the automation is still on.
    EXPECT_EQ(StatusCodes(log).back(), "1");
    EXPECT_FALSE(Desk().IsWork());
    EXPECT_EQ(first.Mover()->Priority(), 12) << "the paying client leaves";

    // A full round takes 5.5 s, so in eight seconds a desk that was still working would have
    // served the second client.
    Seconds(8);
    EXPECT_EQ(paid, 1) << "the next client waits";
    EXPECT_FALSE(Desk().IsProcessing());
    EXPECT_EQ(Pile().Count(), 2);

    Item* coin = Pile().GetItem(true);
    ASSERT_NE(coin, nullptr);
    // Removal alone makes room and sets the desk working again: code 2 is checked below without a
    // frame in between. The coin is disposed of only after it has left the pile.
    Pile().RemoveItem(coin);
    coin->Dispose();
    EXPECT_EQ(StatusCodes(log).back(), "2");
    ASSERT_TRUE(RunUntil([&] { return paid == 2; }, 10));
    EXPECT_EQ(second.Mover()->Priority(), 12);
}

// A client pays what its station charged, and the money item looks its value;
// a client charged nothing pays the desk's 2.
TEST_F(CashDeskTest, EachPaymentIsWorthWhatTheClientWasChargedAndLooksIt) {
    Open(Shop());
    Automate(1);
    struct Case {
        int charged;
        int paid;
        const char* look;
    };
    // A charge of 0 falls back to the desk's own 2 and looks like a single coin. Other charges
    // pass through unchanged, so 18 pays 18 and shows the bundle.
    const Case cases[] = {{0, 2, "Coin"}, {3, 3, "BigCoin"}, {5, 5, "Stack"}, {8, 8, "Note"}, {18, 18, "Bundle"}};
    std::vector<Item*> coins;
    // Collects each coin as it is registered, so the newest payment is at the back of the list.
    // The five coins fit the default pile of ten, so the desk never stops in between.
    Pile().ItemRegisteredEvent.Add([&](Item* item) { coins.push_back(item); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charged);
        Client& client = Queued("Client" + std::to_string(c.charged));
        client.SetMoney(c.charged);
        const size_t before = coins.size();
        ASSERT_TRUE(RunUntil([&] { return coins.size() > before; }, 20));
        Frame();
        Item* coin = coins.back();
        EXPECT_EQ(coin->GetProperty<MoneyProperty>()->Cost, c.paid);
        // Joins the names of all active looks. If two were shown together the text would read like
        // "CoinStack" and match no case.
        std::string shown;
        const engine::SceneObject* model = coin->GetSceneObject().Find("Model");
        ASSERT_NE(model, nullptr);
        for (size_t i = 0; i < model->ChildCount(); ++i) {
            if (model->Child(i)->ActiveSelf()) shown += model->Child(i)->Name();
        }
        EXPECT_EQ(shown, c.look);
    }
}

// The pile fills up after the timer ran out and before the money is made: the
// money is lost, and so it is no payment.
TEST_F(CashDeskTest, APaymentWhoseMoneyFindsThePileFullIsNotCounted) {
    Open(Shop(1));
    Automate(1);
    Queued("Client");
    ProgressAtStart();
    int paid = 0;
    Desk().ClientPaidEvent.Add([&](Client*) { ++paid; });
    // Stops in the short gap where the timer has run out but the payment has not been made, which
    // the zero count below confirms.
    ASSERT_TRUE(RunUntil([&] { return Desk().ProcessingProgress() <= 0; }));
    ASSERT_EQ(paid, 0);
    engine::LogCapture log;
    // This coin takes the only place just before the payment arrives, so the client's money finds
    // no room.
    ASSERT_TRUE(Pile().TryRegisterItem(AllServices::Container().Single<IItemsFactory>()->CreateMoneyItem({}, 2), true));
    Seconds(1);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(CashClientService::PaymentsCount(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the payment is lost"), 1);
    // The one coin on the pile is the one laid there by hand; the client's never joined it.
    EXPECT_EQ(Pile().Count(), 1);
}

TEST_F(CashDeskTest, TheAreaRegistersOneCashWorkerAtATime) {
    Open(Shop());
    engine::LogCapture log;
    Walk("Worker", Area());
    // Both workers now stand inside the area, 0.3 apart, so the second is turned down because the
    // place is taken and not because it was missed.
    Walk("Other", Area() + Vector3{0.3f, 0, 0});
    EXPECT_EQ(Desk().CashWorker(), &Worker()) << "a second worker is ignored";
    Walk("Other", {-10, 0, 0});
    EXPECT_EQ(Desk().CashWorker(), &Worker()) << "its leaving changes nothing";
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "DetectCashWorkerArea - Detect"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "DetectCashWorkerArea - Remove"), 0);

    // Once the first has gone, the second one must come in again to be taken.
    Walk("Other", Area() + Vector3{0.3f, 0, 0});
    // The second worker is already inside when the first leaves. Registration happens on entering,
    // so it does not move up by itself.
    Walk("Worker", {10, 0, 0});
    EXPECT_EQ(Desk().CashWorker(), nullptr);
    // Out and in again: the new entry, now with the place free, is what registers the second
    // worker.
    Walk("Other", {-10, 0, 0});
    Walk("Other", Area());
    EXPECT_EQ(Desk().CashWorker(), &Worker("Other"));

    // A client walking through is no cash worker.
    log.Clear();
    Client& client = Spawn("Passer", Area() + Vector3{0, 0, 0.2f});
    Frame();
    (void)client;
    // The area did notice the client, so the absence of "SET WORKER" below shows it was turned
    // down and not overlooked.
    EXPECT_TRUE(log.Contains("DetectCashWorkerArea - Trigger enter"));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "SET WORKER"), 0);
}

TEST_F(CashDeskTest, TheProcessingFillShowsTheTimeLeftAndFadesAfterwards) {
    Open(Shop());
    Automate(1);
    engine::SceneObject& group = Object("Desk/Progress/Group");
    auto& fill = Get<engine::UiImage>("Desk/Progress/Group/Fill");
    EXPECT_FALSE(group.ActiveSelf());
    Queued("Client");
    ProgressAtStart();
    Frames(2);
    EXPECT_TRUE(group.ActiveSelf());
    // The fill may lag the desk by one frame. One frame is kFrame / 5 of a 5 s timer, and the
    // small extra term covers rounding.
    EXPECT_NEAR(fill.FillAmount(), Desk().ProcessingProgress(), kFrame / 5 + 1e-4f);
    // About half of the 5 s has passed, so the fill should stand near 0.5; the tolerance of 0.05
    // equals a quarter of a second.
    Seconds(2.5f);
    EXPECT_NEAR(fill.FillAmount(), 0.5f, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return !Desk().IsProcessing(); }));
    // Gives the fade time to finish, since the group is switched off only after it.
    Seconds(0.5f);
    EXPECT_FALSE(group.ActiveSelf()) << "hidden once the desk is free";
}

// A second lane before the same desk (4 places beside the desk's 5): clients
// join the lane with more room, and the desk takes them from both, one at a
// time, each at its full time.
TEST_F(CashDeskTest, TwoLanesFeedOneDeskOneClientAtATime) {
    std::string shop = Shop();
    // This text must match the one in Shop letter for letter. Otherwise find returns npos and
    // replace throws.
    const std::string one = R"("_customerServiceLocations": ["Desk/Queue"])";
    shop.replace(shop.find(one), one.size(), R"("_customerServiceLocations": ["Desk/Queue", "Lane2"])");
    // Starts with a comma because it extends the object list that Shop returns. The lane names
    // Desk as its service, which ties it to the same till as the desk's own queue.
    shop += R"(, {"name": "Lane2", "position": [1.2, 0, 6], "components": [{"type": "ClientsQueue",
                 "_clientService": "Desk", "_clientsLookPoint": "Lane2/Look", "_waitPoints": ["Lane2/S0", "Lane2/S1", "Lane2/S2", "Lane2/S3"]}],
               "children": [{"name": "Look", "position": [-0.6, 0, -0.9]}, {"name": "S0", "position": [0, 0, -2]},
                            {"name": "S1", "position": [0, 0, -3.2]}, {"name": "S2", "position": [0, 0, -4.4]},
                            {"name": "S3", "position": [0, 0, -5.6]}]})";
    Open(shop);
    Automate(1);
    std::vector<float> paidAt;
    Desk().ClientPaidEvent.Add([&](Client*) { paidAt.push_back(Now()); });
    for (int i = 0; i < 4; ++i) Queued("Client" + std::to_string(i), static_cast<float>(i) * 0.8f);
    // A client already taken by the desk may be in neither lane, so the current client is added to
    // make the sum come to four.
    EXPECT_EQ(Get<ClientsQueue>("Desk/Queue").ClientsCount() + Get<ClientsQueue>("Lane2").ClientsCount() +
                  (Desk().CurrentClient() ? 1 : 0),
              4);
    EXPECT_GE(Get<ClientsQueue>("Lane2").ClientsCount(), 1) << "the second lane takes its share";
    // Four rounds of 5.5 s take about 22 s, well within the limit of 40.
    ASSERT_TRUE(RunUntil([&] { return paidAt.size() == 4; }, 40));
    for (size_t i = 1; i < paidAt.size(); ++i) {
        // Payments must lie a full round apart: 5 s of processing plus the 0.5 s pause, less one
        // frame for sampling. Two clients served side by side would pay closer together.
        EXPECT_GE(paidAt[i] - paidAt[i - 1], 5 + 0.5f - kFrame) << "payment " << i << ": never two clients at once";
    }
    EXPECT_EQ(CashClientService::PaymentsCount(), 4);
}

TEST_F(CashDeskTest, ADeskWithoutItsMoneyPileOrLookPointIsRefused) {
    struct Case {
        const char* overrides;
        const char* field;
    };
    // Each case sets a single reference to null on a different component, so the message can be
    // checked for exactly that field.
    for (const Case& c : {Case{R"({"#CashClientService": {"_outStack": null}})", "_outStack"},
                          Case{R"({"#CashClientService": {"_clientLookPoint": null}})", "_clientLookPoint"},
                          Case{R"({"Automation#CashAutomatizer": {"_service": null}})", "_service"},
                          Case{R"({"WorkerArea#DetectCashWorkerArea": {"_cash": null}})", "_cash"}}) {
        const std::string message = RefusalOf(
            std::string(R"({"template": "Stations/CashDesk", "name": "Desk", "overrides": )") + c.overrides + "}");
        // The closing quote belongs to the search, so "_service" cannot be satisfied by a longer
        // name such as "_serviceType".
        EXPECT_NE(message.find(std::string("field \"") + c.field + "\""), std::string::npos) << message;
        EXPECT_NE(message.find("required"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace shopfloor::testing
