/*
 * Runs washing stations, their queues and a queues manager together and follows clients from being
 * assigned a queue to being served. The manager picks a queue, the queue sends the client to a
 * wait point, and on a later frame hands its front client to the station if that client stands
 * ready and the station has stock; the others then move up. Tests build the scene from text, add
 * clients through the manager and deliver boxes to change what the station can do. A mood bubble
 * over a client reflects how long it has stood at its present point.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "gamelogic/clients/QueueMood.h"
#include "gamelogic/clients/ClientQueuesManager.h"
#include "gamelogic/clients/ClientsQueue.h"
#include "gamelogic/machines/stations/WashingClientService.h"
#include "tests/gamelogic/TemplateShopFixture.h"

namespace shopfloor::testing {
namespace {

using engine::Vector3;

// A washing station at x with `slots` wait points; `created` false keeps its
// queue's object inactive, as before its machine is built.
std::string Wash(const std::string& name, float x, int slots, bool created = true) {
    // Two slots at WashA give "WashA/Queue/Slot0", "WashA/Queue/Slot1". The names must exist in
    // the station template, and zero slots leave an empty list, which the load refuses.
    std::string points;
    // References in overrides are scene paths.
    for (int i = 0; i < slots; ++i)
        points += std::string(i ? ", " : "") + "\"" + name + "/Queue/Slot" + std::to_string(i) + "\"";
    return R"({"template": "Stations/WashingStation", "name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 6], "overrides": {"Queue#ClientsQueue": {"_waitPoints": [)" + points +
           R"(]}, "Queue": {"active": )" + (created ? "true" : "false") + "}}}";
}

// The order of the names matters: between queues with equally many free slots the earlier in this
// list wins.
std::string Manager(const std::vector<std::string>& queues) {
    std::string list;
    for (const auto& q : queues) list += std::string(list.empty() ? "" : ", ") + "\"" + q + "/Queue\"";
    return R"({"name": "WashQueues", "position": [0, 0, -2], "components": [{"type": "ClientQueuesManager",
               "_serviceType": "WASH", "_customerServiceLocations": [)" +
           list + R"(], "_clientPoint": "WashQueues"}]})";
}

class ClientQueuesTest : public TemplateShopTest {
protected:
    // Spawn returns a client that is not yet initialised; the frame stepped here lets it start
    // before a queue gets it.
    Client& Ready(const std::string& name, Vector3 at) {
        Client& client = Spawn(name, at);
        Frame();
        return client;
    }
    // The client faces `point` from where it stands (heights ignored).
    static float Facing(Client& client, Vector3 point) {
        // Both directions are of unit length, so the result is the cosine of the angle between
        // them: 1 is straight at the point, and 0.99 is about 8 degrees off.
        const Vector3 at = client.GetSceneObject().Position();
        return Vector3::Dot(client.GetSceneObject().Forward(), Vector3{point.x - at.x, 0, point.z - at.z}.Normalized());
    }
};

TEST_F(ClientQueuesTest, ClientsGoToTheCreatedQueueWithMostFreeSlotsTheEarlierAmongEquals) {
    Load(Wash("WashA", -4, 2) + ", " + Wash("WashB", 0, 3) + ", " + Wash("WashC", 4, 4, false) + ", " +
         Manager({"WashA", "WashB", "WashC"}));
    auto& manager = Get<ClientQueuesManager>("WashQueues");
    auto& a = Get<ClientsQueue>("WashA/Queue");
    auto& b = Get<ClientsQueue>("WashB/Queue");
    std::string placed;
    // Free slots in A and B start at 2 and 3. B takes the first client (2, 2), A wins the tie (1,
    // 2), B follows (1, 1), A wins again (0, 1), and B takes the last (0, 0): "BABAB".
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(manager.HasFreeSlot());
        Client& client = Ready("Client" + std::to_string(i), {static_cast<float>(i), 0, -6});
        // AddClient does not tell which queue it chose, so the choice is read from whether A grew.
        // WashC would be counted as "B" here, which is why its count is checked to be zero below.
        const int before = a.ClientsCount();
        manager.AddClient(&client);
        placed += a.ClientsCount() > before ? "A" : "B";
    }
    EXPECT_EQ(placed, "BABAB");
    EXPECT_FALSE(manager.HasFreeSlot()) << "the uncreated queue's free slots do not count";
    EXPECT_EQ(Get<ClientsQueue>("WashC/Queue").ClientsCount(), 0);
    // B is full by now. The manager is bypassed to show that the queue itself throws when it has
    // no free slot, rather than dropping the client.
    EXPECT_THROW(b.AddClient(&Ready("Extra", {0, 0, -9})), std::logic_error);
}

TEST_F(ClientQueuesTest, TheFrontClientIsHandedOverOnlyWhenStandingReadyAndTheOthersMoveUp) {
    Load(Wash("WashA", 0, 3) + ", " + Manager({"WashA"}));
    auto& station = Get<WashingClientService>("WashA");
    auto& queue = Get<ClientsQueue>("WashA/Queue");
    // The box comes first so that the station already works when the clients set out; the
    // hand-over then depends on the front client alone.
    AddBox(*station.InStack());
    Frame();
    ASSERT_TRUE(station.IsWork());

    std::vector<Client*> clients;
    for (int i = 0; i < 3; ++i) {
        clients.push_back(&Ready("Client" + std::to_string(i), {static_cast<float>(i) - 1, 0, -4}));
        Get<ClientQueuesManager>("WashQueues").AddClient(clients.back());
    }
    // The station is free from the start, but the front client is still walking.
    while (!clients[0]->IsWait()) {
        ASSERT_FALSE(station.IsProcessing());
        ASSERT_EQ(queue.ClientsCount(), 3);
        Frame();
    }
    Frame();
    EXPECT_TRUE(station.IsProcessing()) << "handed over on the first frame the client stands ready";
    EXPECT_EQ(queue.ClientsCount(), 2);
    EXPECT_EQ(queue.ClientAt(0), clients[1]);

    ASSERT_TRUE(RunUntil([&] { return clients[1]->IsWait() && clients[2]->IsWait(); }));
    // After the hand-over each client stands one slot further on, so the second is measured
    // against slot 0 and the third against slot 1. At the front a client faces the queue's
    // LookPoint; behind it, the slot ahead.
    const Vector3 slot0 = Object("WashA/Queue/Slot0").Position();
    const Vector3 slot1 = Object("WashA/Queue/Slot1").Position();
    EXPECT_LT(FlatDistance(clients[1]->GetSceneObject().Position(), slot0), 0.4f);
    EXPECT_LT(FlatDistance(clients[2]->GetSceneObject().Position(), slot1), 0.4f);
    EXPECT_GT(Facing(*clients[1], Object("WashA/Queue/LookPoint").Position()), 0.99f);
    EXPECT_GT(Facing(*clients[2], slot0), 0.99f) << "the third faces the slot ahead";
}

TEST_F(ClientQueuesTest, AStationWithoutStockKeepsItsQueueWaitingUntilABoxArrives) {
    Load(Wash("WashA", 0, 3) + ", " + Manager({"WashA"}));
    auto& station = Get<WashingClientService>("WashA");
    auto& queue = Get<ClientsQueue>("WashA/Queue");
    Client& client = Ready("Client", {0, 0, -4});
    Get<ClientQueuesManager>("WashQueues").AddClient(&client);
    ASSERT_TRUE(RunUntil([&] { return client.IsWait(); }));
    // Gives the queue 32 frames with a ready client in front and no box, in which a wrong
    // hand-over would show.
    Seconds(2);
    EXPECT_FALSE(station.IsProcessing());
    EXPECT_TRUE(queue.HasClient());

    engine::LogCapture log;
    // Called directly, past the queue, to see the refusal: the station logs it and takes nobody.
    station.SetClient(&client);
    EXPECT_TRUE(log.Contains("WashA: Client no added. Service is not work or is processing"));
    EXPECT_FALSE(station.IsProcessing());
    // SpendClient takes the front client out as it returns it, so the client has to be added again
    // and must come to a stand before the hand-over can be tested.
    EXPECT_EQ(queue.SpendClient(), &client) << "the refusal left the queue as it was";
    queue.AddClient(&client);
    ASSERT_TRUE(RunUntil([&] { return client.IsWait(); }));

    AddBox(*station.InStack());
    EXPECT_FALSE(station.IsProcessing()) << "the hand-over waits for the queue's frame";
    Frame();
    EXPECT_TRUE(station.IsProcessing());
    EXPECT_TRUE(log.Contains("SetClient to WashA"));
    // The hand-over has already emptied the queue, and asking again returns null instead of
    // throwing.
    EXPECT_EQ(queue.SpendClient(), nullptr) << "an empty queue gives nobody";
}

TEST_F(ClientQueuesTest, AQueuedClientShowsItsMoodTurningSadWhileItsQueueDoesNotMoveAndAfreshAtEachWaitPoint) {
    Load(Wash("WashA", 0, 3) + ", " + Manager({"WashA"}));
    auto& station = Get<WashingClientService>("WashA");
    auto& manager = Get<ClientQueuesManager>("WashQueues");
    Client& first = Ready("First", {-1, 0, -4});
    Client& second = Ready("Second", {1, 0, -4});
    auto& firstMood = Get<QueueMood>("First/Mood");
    auto& secondMood = Get<QueueMood>("Second/Mood");
    // Both the bubble and the face inside it must be switched on; a face left active in a hidden
    // bubble does not count as shown.
    auto shows = [&](const std::string& client, const char* face) {
        return Object(client + "/Mood/Bubble").ActiveSelf() && Object(client + "/Mood/Bubble/" + face).ActiveSelf();
    };
    EXPECT_FALSE(Object("First/Mood/Bubble").ActiveSelf()) << "standing outside every queue";

    manager.AddClient(&first);
    manager.AddClient(&second);
    Frame();
    EXPECT_FALSE(firstMood.IsShown()) << "walking to the wait point";
    ASSERT_TRUE(RunUntil([&] { return first.IsWait() && second.IsWait(); }));
    Frame();
    EXPECT_TRUE(shows("First", "Happy"));
    EXPECT_FALSE(Object("First/Mood/Bubble/Sad").ActiveSelf());

    // No box: the station does not work and the queue stands still.
    ASSERT_TRUE(RunUntil([&] { return firstMood.WaitedSeconds() >= 11.5f; }, 14));
    EXPECT_TRUE(shows("First", "Happy")) << "still content just before the wait is up";
    ASSERT_TRUE(RunUntil([&] { return firstMood.WaitedSeconds() >= 12 && secondMood.WaitedSeconds() >= 12; }, 14));
    // One more frame lets the moods act on a wait that was completed in the step before.
    Frame();
    EXPECT_TRUE(shows("First", "Sad"));
    EXPECT_TRUE(shows("Second", "Sad"));
    EXPECT_FALSE(Object("Second/Mood/Bubble/Happy").ActiveSelf());

    AddBox(*station.InStack());
    Frames(2);
    ASSERT_TRUE(station.IsProcessing());
    EXPECT_FALSE(firstMood.IsShown()) << "taken out of the queue to be served";
    EXPECT_FALSE(Object("First/Mood/Bubble").ActiveSelf());
    EXPECT_FALSE(secondMood.IsShown()) << "moving up";
    // The second client has to walk to the front first, and RunUntil stops on the first frame its
    // mood shows again. The wait is then below 0.1 s although it had passed 12 s before, so it was
    // counted anew from the new wait point.
    ASSERT_TRUE(RunUntil([&] { return secondMood.IsShown(); }, 10));
    EXPECT_EQ(second.QueueSlot(), 0);
    EXPECT_LT(secondMood.WaitedSeconds(), 0.1f);
    EXPECT_TRUE(shows("Second", "Happy")) << "content again at the new wait point";
}

TEST_F(ClientQueuesTest, AQueueWithoutWaitPointsOrAStationWithoutItsPointIsRefusedAtLoad) {
    const std::string noSlots = RefusalOf(Wash("WashA", 0, 0) + ", " + Manager({"WashA"}));
    EXPECT_NE(noSlots.find(R"(object "WashA/Queue", component ClientsQueue, field "_waitPoints": required)"),
              std::string::npos)
        << noSlots;
    // In the override keys the part before "#" names a child object; with nothing there, the
    // component on the station's root is meant. Setting its reference to null must be refused like
    // an empty list, naming the field.
    const std::string noPoint = RefusalOf(
        R"({"template": "Stations/WashingStation", "name": "WashA", "overrides": {"#WashingClientService": {"_clientPoint": null}}})");
    EXPECT_NE(noPoint.find(R"(object "WashA", component WashingClientService, field "_clientPoint": required)"),
              std::string::npos)
        << noPoint;
}

}  // namespace
}  // namespace shopfloor::testing
