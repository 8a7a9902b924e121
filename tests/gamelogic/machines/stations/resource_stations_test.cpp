/*
 * Takes clients through whole visits at washing, grooming, massage and training stations, and
 * checks what the client, the box stack and the station report at each stage. Shop writes the
 * scene as JSON, and the fixture finds objects in it by the names used there. A visit needs a
 * loaded scene, a box in the stack and a queued client, after which the tests step the world until
 * IsProcessing turns true. The last test needs no visit: it moves clients by hand through the
 * training pipe's trigger.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/nav/NavMeshAgent.h"
#include "gamelogic/characters/AgentMover.h"
#include "gamelogic/clients/ClientQueuesManager.h"
#include "gamelogic/clients/ClientsQueue.h"
#include "gamelogic/machines/stations/CustomClientService.h"
#include "gamelogic/machines/stations/TrainingClientService.h"
#include "gamelogic/machines/stations/TrainingPipeTrigger.h"
#include "tests/gamelogic/TemplateShopFixture.h"

namespace shopfloor::testing {
namespace {

using engine::Vector3;

// A station of `kind` with a 2 s processing time and a 0.5 s pause after each
// client, its queue's manager, and a cash manager whose queue stands in for
// the desk (a massage station that never gets a box).
std::string Shop(const std::string& kind, const std::string& extraOverrides = "") {
    // The template path is built from `kind` itself but the service type comes from this chain, so
    // a new kind needs its own branch or its queue would be of type TRAINING.
    const char* type = kind == "Washing"    ? "WASH"
                       : kind == "Grooming" ? "GROOMING"
                       : kind == "Massage"  ? "MASSAGE"
                                            : "TRAINING";
    // `extraOverrides` lands right after the first entry of the overrides object, so a non-empty
    // value has to begin with a comma and leave the closing brace to this string.
    return R"({"template": "Stations/)" + kind + R"(Station", "name": "Station", "position": [0, 0, 6],
               "overrides": {"Upgrades#ServiceProcessingTimeChanger": {"_processingTimeByLevelValues": [2, 2, 2, 2, 2, 2]})" +
           extraOverrides + R"(}},
            {"template": "Stations/MassageStation", "name": "Desk", "position": [8, 0, 0]},
            {"name": "Queues", "position": [0, 0, -2], "components": [{"type": "ClientQueuesManager",
              "_serviceType": ")" +
           type + R"(", "_customerServiceLocations": ["Station/Queue"], "_clientPoint": "Queues"}]},
            {"name": "CashQueues", "position": [5, 0, 0], "components": [{"type": "ClientQueuesManager",
              "_serviceType": "PAY", "_customerServiceLocations": ["Desk/Queue"], "_clientPoint": "CashQueues"}]})";
}

class ResourceStationsTest : public TemplateShopTest {
protected:
    // A client of `kind` placed in the station's queue.
    Client& Queued(const std::string& name, float x = 0) {
        Client& client = Spawn(name, {x, 0, -4});
        Frame();
        // The cash manager is the first argument and the station's own manager the second. Both
        // are set before AddClient, which is what makes the client available to the station.
        client.Initialize(&Get<ClientQueuesManager>("CashQueues"), &Get<ClientQueuesManager>("Queues"), {x, 0, -8});
        Get<ClientQueuesManager>("Queues").AddClient(&client);
        return client;
    }
    CustomClientService& Station() { return Get<CustomClientService>("Station"); }
    ItemsCollection& Stack() { return Get<ItemsCollection>("Station/InStack"); }
    float Now() const { return static_cast<float>(world.GetTime().time); }
};

// Follows one visit stage by stage. Each duration is measured from the end of the stage before, so
// a late stage does not upset the checks after it.
TEST_F(ResourceStationsTest, OneBoxServesOneClientAndIsSpentOnlyAtTheVeryEnd) {
    Load(Shop("Washing"));
    Item& box = AddBox(Stack());
    // The Ref turns false once the item is destroyed, which lets the test tell a box that has left
    // the stack from one that is gone altogether.
    engine::Ref<Item> boxRef(&box);
    Client& client = Queued("Client");
    // Capturing starts before the service does, because the end of the jump back is recognised
    // below by a log line.
    engine::LogCapture log;
    ASSERT_TRUE(RunUntil([&] { return Station().IsProcessing(); }));
    const float start = Now();
    EXPECT_TRUE(client.IsWashing());
    EXPECT_FALSE(client.IsDirty()) << "washing starts by clearing the dirt";
    EXPECT_FALSE(client.GetSceneObject().GetComponent<engine::NavMeshAgent>()->Enabled()) << "jumped in";

    // Payment marks the end of the processing time: by the step in which Money stops being zero,
    // the pose has ended and the client is clean.
    ASSERT_TRUE(RunUntil([&] { return client.Money() != 0; }));
    EXPECT_NEAR(Now() - start, 2, kFrame);
    EXPECT_EQ(client.Money(), 2);
    EXPECT_FALSE(client.IsWashing());
    EXPECT_TRUE(client.IsClean());
    EXPECT_TRUE(boxRef) << "the box stays in the stack while the client is served";

    // The jump back takes 0.81 s: fine frames tell it from 0.75 s or 0.875 s.
    const float paid = Now();
    constexpr float kFine = 1.0f / 240;
    // 480 steps of 1/240 s cap the wait at 2 s. If the line never came, the loop would still end
    // and the 0.81 s check would fail.
    for (int i = 0; i < 480 && !log.Contains("Service: Station - client instruction - move to cash"); ++i)
        world.Step(kFine);
    EXPECT_NEAR(Now() - paid, 0.81f, kFine + 1e-4f);
    EXPECT_TRUE(boxRef);
    EXPECT_TRUE(Station().IsProcessing()) << "the pause after a client is part of processing";

    const float sent = Now();
    ASSERT_TRUE(RunUntil([&] { return !Station().IsProcessing(); }));
    EXPECT_NEAR(Now() - sent, 0.5f, kFrame);
    EXPECT_EQ(Stack().Count(), 0);
    EXPECT_FALSE(Station().IsWork()) << "no box left";
    // The box has left the stack already, but its object is expected to be gone after one more
    // frame.
    Frame();
    EXPECT_FALSE(boxRef) << "disposed";
    EXPECT_GE(client.Mover()->Priority(), 13) << "on its way to the cash desk";
}

TEST_F(ResourceStationsTest, RunningOutOfStockPausesProcessingAndMoreBoxesDoNotShortenIt) {
    Load(Shop("Grooming"));
    Item& first = AddBox(Stack());
    Queued("Client");
    ASSERT_TRUE(RunUntil([&] { return Station().IsProcessing(); }));
    const float start = Now();
    Seconds(0.5f);
    AddBox(Stack());
    AddBox(Stack());
    Seconds(0.5f);
    // Progress is the time run divided by the processing time, here 1 s / 2 s = 0.5. One frame of
    // error in time is half as much in progress, hence kFrame / 2.
    EXPECT_NEAR(Station().ProcessingProgress(), 0.5f, kFrame / 2) << "1 s of 2 s run, extra boxes or not";

    // Another party empties the stack: the timer stands still until stock returns.
    std::vector<Item*> taken;
    // The boxes are kept alive in `taken` for the refill; the loop ends when GetItem returns null
    // on the empty stack.
    while (Item* item = Stack().GetItem(false)) {
        Stack().RemoveItem(item);
        taken.push_back(item);
    }
    const float progress = Station().ProcessingProgress();
    Seconds(1);
    // Exact equality is meant: a timer that crept on by a single frame during this second would
    // fail.
    EXPECT_EQ(Station().ProcessingProgress(), progress);
    // An empty stack holds the visit but does not cancel it, so the client resumes where it was.
    EXPECT_TRUE(Station().IsProcessing());
    for (Item* item : taken) {
        Stack().TryRegisterItem(item, true);
        Stack().TryAddItem(item);
    }
    ASSERT_TRUE(RunUntil([&] { return !Station().IsProcessing(); }));
    // 2 s of processing, 1 s standing still, 0.81 s for the jump back and 0.5 s of pause make 4.31
    // s.
    EXPECT_NEAR(Now() - start, 2 + 1 + 0.81f + 0.5f, 2 * kFrame);
    // Three boxes went in and one client was served, so two remain.
    EXPECT_EQ(Stack().Count(), 2);
    EXPECT_FALSE(Stack().Contains(&first)) << "the front box is the one spent";
}

TEST_F(ResourceStationsTest, PosingStationsPoseTheClientWhileServingAndLeaveItClean) {
    struct Case {
        const char* kind;
        // The Client query that is true while this kind of station serves, called through the
        // pointer so that one loop body covers the three kinds.
        bool (Client::*pose)() const;
    };
    for (const Case& c : {Case{"Washing", &Client::IsWashing}, Case{"Grooming", &Client::IsGrooming},
                          Case{"Massage", &Client::IsMassage}}) {
        SCOPED_TRACE(c.kind);
        Load(Shop(c.kind));
        AddBox(Stack());
        Client& client = Queued("Client");
        ASSERT_TRUE(RunUntil([&] { return Station().IsProcessing(); }));
        EXPECT_TRUE((client.*c.pose)());
        // Dirty and clean are not opposites: the washing test sees IsDirty false at this same
        // moment, while IsClean turns true by the time of payment.
        EXPECT_FALSE(client.IsClean());
        ASSERT_TRUE(RunUntil([&] { return client.Money() != 0; }));
        EXPECT_FALSE((client.*c.pose)());
        EXPECT_TRUE(client.IsClean());
    }
}

TEST_F(ResourceStationsTest, TrainingWalksTheCourseAndShrinksTheClient) {
    struct Case {
        const char* wayPoints;
        int walked;  // way points walked to; the last one is only looked at
    };
    // Four points give three walks; one point or none gives no walk. With the stop at ClientPoint
    // counted in, that makes 4, 1 and 1 stops.
    const Case cases[] = {
        {R"(["Station/Course/Way0", "Station/Course/Way1", "Station/Course/Way2", "Station/Course/Way3"])", 3},
        {R"(["Station/Course/Way0"])", 0},
        {"[]", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wayPoints);
        // The spliced text repeats the processing time key that Shop has already written, and
        // relies on the later entry to raise 2 s to 12 s.
        Load(Shop(
            "Training",
            std::string(
                R"(, "Upgrades#ServiceProcessingTimeChanger": {"_processingTimeByLevelValues": [12, 12, 12, 12, 12, 12]},
                                     "#TrainingClientService": {"_wayPoints": )") +
                c.wayPoints + "}"));
        AddBox(Stack());
        Client& client = Queued("Client");
        auto& station = Get<TrainingClientService>("Station");
        ASSERT_TRUE(RunUntil([&] { return station.IsProcessing(); }));
        EXPECT_TRUE(client.IsRun());
        EXPECT_EQ(client.Mover()->MaxSpeed(), 4.5f);
        EXPECT_TRUE(client.GetSceneObject().GetComponent<engine::NavMeshAgent>()->Enabled()) << "walks in, no jump";

        std::vector<Vector3> stops;  // where the client stood ready
        float lastSize = 1;
        bool wasWaiting = false;
        // The loop ends as soon as the run does, so the pause after the client is not sampled.
        while (station.IsProcessing() && client.IsRun()) {
            EXPECT_LE(client.Size(), lastSize);
            lastSize = client.Size();
            // A stop is recorded in the frame where IsWait turns true, so standing still for many
            // frames counts once.
            if (client.IsWait() && !wasWaiting) stops.push_back(client.GetSceneObject().Position());
            wasWaiting = client.IsWait();
            Frame();
        }
        EXPECT_EQ(client.Size(), 0);
        EXPECT_FALSE(client.IsRun());
        EXPECT_EQ(client.Money(), 2);
        // An ASSERT, because the lines below index into `stops`. Entry 0 is ClientPoint and entry
        // i + 1 is way point i.
        ASSERT_EQ(stops.size(), static_cast<size_t>(c.walked + 1));
        EXPECT_LT(FlatDistance(stops[0], Object("Station/ClientPoint").Position()), 0.4f);
        for (int i = 0; i < c.walked; ++i) {
            EXPECT_LT(FlatDistance(stops[static_cast<size_t>(i) + 1],
                                   Object("Station/Course/Way" + std::to_string(i)).Position()),
                      0.4f);
        }
        // The box is spent after the pause, so the stack is not checked until processing has
        // ended.
        ASSERT_TRUE(RunUntil([&] { return !station.IsProcessing(); }));
        EXPECT_EQ(Stack().Count(), 0);
    }
}

TEST_F(ResourceStationsTest, TheTrainingPipeShakesWhileTheLastClientInIsInside) {
    Load(Shop("Training"));
    auto& pipe = Get<TrainingPipeTrigger>("Station/Course/Pipe");
    const Vector3 inside = Object("Station/Course/Pipe").Position();
    std::vector<Client*> clients;
    for (int i = 0; i < 2; ++i) {
        clients.push_back(&Spawn("Client" + std::to_string(i), {-6, 0, static_cast<float>(i)}));
        Frame();
        // Carried by hand: an agent would put the body back where the crowd has it.
        clients.back()->GetSceneObject().GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    }
    // A frame follows each change of position so that the trigger can notice it before the checks.
    auto move = [&](int i, Vector3 to) {
        clients[static_cast<size_t>(i)]->GetSceneObject().SetPosition(to);
        Frame();
    };
    auto shaking = [&] { return AnimBool("Station/Course/Pipe", "IsShake"); };

    move(0, inside);
    EXPECT_TRUE(shaking());
    EXPECT_EQ(pipe.CurrentClient(), clients[0]);
    move(1, inside);
    EXPECT_EQ(pipe.CurrentClient(), clients[1]) << "the second takes over";
    // The pipe remembers one client, the latest to enter. Client 0 is no longer that one, so its
    // exit must not stop the shaking.
    move(0, {-6, 0, 0});
    EXPECT_TRUE(shaking()) << "the first leaving changes nothing";
    move(1, {-6, 0, 1});
    EXPECT_FALSE(shaking());
    EXPECT_EQ(pipe.CurrentClient(), nullptr);
}

}  // namespace
}  // namespace shopfloor::testing
