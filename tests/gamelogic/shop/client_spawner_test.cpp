/*
 * Runs a small shop scene built from JSON and checks when the client spawner spawns, how long it
 * waits between spawns and what kind of client it makes. SpawnShop writes the scene, a test may
 * edit that text before Load, and then simulated time is stepped with Frame, Seconds or RunUntil
 * while the spawner and the clients in the world are examined. Two delays follow one another: the
 * spawn timer, set from the stations' durations, and then the delay between a spawn and its
 * client's appearance. Some tests call Spawn by hand with the machine unbuilt, so that the timer
 * adds no spawns of its own; others build the machine and let the timer run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gamelogic/clients/Client.h"
#include "gamelogic/shop/ShopClientSpawner.h"
#include "gamelogic/clients/ClientService.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "tests/gamelogic/TemplateShopFixture.h"

namespace shopfloor::testing {
namespace {

// Two washing stations, a washing machine that starts the spawner, and one
// door. Clients come 0.5 s after each spawn.
std::string SpawnShop(bool builtBefore = false, bool tutorClient = false) {
    // The two flags are spliced into the raw text as JSON booleans. Other tests search this text
    // for exact fragments, such as the Door object or the _minDelay pair, so a change of spacing
    // or field order here must be repeated in their patterns.
    return std::string(R"({"template": "Stations/WashingStation", "name": "WashA", "position": [-4, 0, 6]},
        {"template": "Stations/WashingStation", "name": "WashB", "position": [4, 0, 6]},
        {"name": "QueuesWASH", "position": [0, 0, -2], "components": [{"type": "ClientQueuesManager",
          "_serviceType": "WASH", "_customerServiceLocations": ["WashA/Queue", "WashB/Queue"], "_clientPoint": "QueuesWASH"}]},
        {"name": "QueuesPAY", "position": [0, 0, -2], "components": [{"type": "ClientQueuesManager",
          "_serviceType": "PAY", "_customerServiceLocations": ["WashA/Queue"], "_clientPoint": "QueuesPAY"}]},
        {"name": "Wash", "components": [{"type": "Machine", "_openForm": "Wash/Open", "_createForm": "Wash/Built",
          "_defaultCreated": )") +
           (builtBefore ? "true" : "false") + R"(}],
         "children": [
           {"name": "Open", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Wash/Open/Body"}], "children": [{"name": "Body"}]},
           {"name": "Built", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Wash/Built/Body"}], "children": [{"name": "Body"}]}]},
        {"name": "Door", "position": [0, 0, -8]},
        {"name": "Spawner", "components": [{"type": "ShopClientSpawner", "_initSpawnMachine": "Wash",
          "_clientServices": ["WashA", "WashB"], "_clientsPrefabs": ["Clients/SmallClient"],
          "_desireServiceQueuesManager": "QueuesWASH", "_cashQueuesManager": "QueuesPAY", "_spawnPoints": ["Door"],
          "_minDelay": 0.5, "_maxDelay": 0.5, "_isTutorClientCreated": )" +
           (tutorClient ? "true" : "false") + "}]}";
}

class ClientSpawnerTest : public TemplateShopTest {
protected:
    // The base class's world gets its assets before a test body runs, because the scene refers to
    // templates such as Stations/WashingStation by name.
    ClientSpawnerTest() { world.SetAssets(&assets); }
    ShopClientSpawner& Spawner() { return Get<ShopClientSpawner>("Spawner"); }
    size_t Clients() { return world.FindObjectsOfType<Client>().size(); }
};

// The interval is the sum of the active stations' durations divided by their number, then held
// between 1 and 60. The machine stays unbuilt, so the only spawns are those made by hand.
TEST_F(ClientSpawnerTest, TheIntervalIsTheAverageDurationOfTheActiveStationsWithinOneToSixtySeconds) {
    Load(SpawnShop());
    Frame();
    struct Case {
        const char* what;
        float durations[2];
        bool active[2];
        float interval;
        const char* count;
        const char* duration;
    };
    // The second case sums to 1.4 and averages 0.7, which is raised to 1; the third averages 90
    // and is cut to 60; the last gives (12 + 30) / 2 = 21. The log shows the sum before division
    // and limits, hence 1.4, 90 and 42.
    const Case cases[] = {
        {"one station of 12 s", {12, 30}, {true, false}, 12, "COUNT   _ 1", "DURATION_ 12"},
        {"0.5 and 0.9 average 0.7", {0.5f, 0.9f}, {true, true}, 1, "COUNT   _ 2", "DURATION_ 1.4"},
        {"one of 90 s", {90, 30}, {true, false}, 60, "COUNT   _ 1", "DURATION_ 90"},
        {"the second one opens", {12, 30}, {true, true}, 21, "COUNT   _ 2", "DURATION_ 42"},
    };
    // All cases run in one loaded shop, so each sets both stations' activity and duration and
    // nothing is left over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const char* names[] = {"WashA", "WashB"};
        for (int i = 0; i < 2; ++i) {
            Object(names[i]).SetActive(c.active[i]);
            Get<ClientService>(names[i]).SetProcessingDuration(c.durations[i]);
        }
        // The capture begins after the stations are set up, so that the first two lines are those
        // of the spawn itself.
        engine::LogCapture log;
        Spawner().Spawn();
        EXPECT_FLOAT_EQ(Spawner().SpawnDelay(), c.interval);
        // A spawn also restarts the countdown with the full new interval, and no frame has run yet
        // to shorten it.
        EXPECT_FLOAT_EQ(Spawner().SpawnTimer(), c.interval);
        // Stops the test before the two lines are indexed if fewer were logged.
        ASSERT_GE(log.Lines().size(), 2u);
        EXPECT_EQ(log.Lines()[0].text, c.count);
        EXPECT_EQ(log.Lines()[1].text, c.duration);
    }
}

// Building the machine starts a 1 s timer, the first spawn sets the real interval, and the client
// follows 0.5 s after that spawn.
TEST_F(ClientSpawnerTest, AMachineBuiltDuringPlayStartsSpawningOneSecondLater) {
    Load(SpawnShop());
    Seconds(3);
    EXPECT_FALSE(Spawner().AutoSpawnActive());
    EXPECT_EQ(Clients(), 0u);
    // An average of 5 differs from both the 60 held before the first spawn and the 4 of the
    // unchanged stations, so the value read later can only come from this setting.
    Get<ClientService>("WashA").SetProcessingDuration(5);
    Get<ClientService>("WashB").SetProcessingDuration(5);

    Get<Machine>("Wash").CreateMachine();
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(Spawner().SpawnDelay(), 60) << "no spawn yet: the timer held 1 s";
    // This makes 1.1 s since the machine was built, just past the first spawn at 1 s. The client
    // is due at about 1.5 s, so there is none yet.
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Spawner().SpawnDelay(), 5);
    EXPECT_EQ(Clients(), 0u) << "the client itself comes after its own delay";
    // At 1.6 s the first client has been there for about 0.1 s, too short to walk far from the
    // door, and the next spawn is not due until about 6 s.
    Seconds(0.5f);
    ASSERT_EQ(Clients(), 1u);
    Client* client = world.FindObjectOfType<Client>();
    EXPECT_EQ(client->GetSceneObject().Parent(), &Object("Spawner"));
    EXPECT_EQ(client->DesireServiceQueuesManager(), &Get<ClientQueuesManager>("QueuesWASH"));
    EXPECT_EQ(client->CashServiceQueuesManager(), &Get<ClientQueuesManager>("QueuesPAY"));
    EXPECT_LT(FlatDistance(client->GetSceneObject().Position(), Object("Door").Position()), 1.0f);

    // A client that has walked out is removed by its spawner.
    client->DestroyEvent.Raise(client);
    // The removal is checked after a frame has run; the client pointer must not be used from here
    // on.
    Frame();
    EXPECT_EQ(Clients(), 0u);
}

TEST_F(ClientSpawnerTest, AMachineBuiltBeforeSpawnsOneSecondAfterTheStart) {
    Load(SpawnShop(true));
    Frame();
    EXPECT_TRUE(Spawner().AutoSpawnActive());
    // With the frame before it this stays below 1 s, and the next 0.2 s goes past it, so the two
    // checks enclose the moment of the first spawn.
    Seconds(0.85f);
    EXPECT_FLOAT_EQ(Spawner().SpawnDelay(), 60);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Spawner().SpawnDelay(), 4) << "the stations' level-0 duration";
}

// The first client appears at about 1.5 s and the second at about 5.5 s, since the unchanged
// stations give an interval of 4 s.
TEST_F(ClientSpawnerTest, TheTutorialsClientStaysWhereItWasMadeAndTheNextOneWalksIn) {
    Load(SpawnShop(true, true));
    Seconds(1.6f);
    ASSERT_EQ(Clients(), 1u);
    // Brings the time to about 4.6 s: long enough for an ordinary client to have walked off, but
    // still before the second spawn at about 5 s.
    Seconds(3);
    const std::vector<Client*> first = world.FindObjectsOfType<Client>();
    EXPECT_LT(FlatDistance(first[0]->GetSceneObject().Position(), Object("Door").Position()), 0.5f);
    Seconds(2.5f);  // the next spawn, 4 s after the first, and its client's walk
    ASSERT_EQ(Clients(), 2u);
    for (Client* client : world.FindObjectsOfType<Client>()) {
        if (client == first[0]) continue;
        EXPECT_GT(FlatDistance(client->GetSceneObject().Position(), Object("Door").Position()), 1.0f)
            << "walks to the queue";
    }
}

// Each spawn waits its own delay between _minDelay and _maxDelay, then picks a
// door and a client template at random.
TEST_F(ClientSpawnerTest, EachSpawnDrawsItsDelayDoorAndTemplate) {
    std::string shop = SpawnShop();
    // An ASSERT leaves only the lambda, so a fragment that is not found marks the test as failed
    // instead of letting it pass on an unedited shop.
    auto replace = [&shop](const std::string& from, const std::string& to) {
        const size_t at = shop.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        shop.replace(at, from.size(), to);
    };
    // The doors stand 8 m apart, so a client less than 1 m from one of them cannot be counted for
    // another.
    replace(R"({"name": "Door", "position": [0, 0, -8]})",
            R"({"name": "DoorL", "position": [-8, 0, -8]}, {"name": "Door", "position": [0, 0, -8]},
               {"name": "DoorR", "position": [8, 0, -8]})");
    replace(R"("_spawnPoints": ["Door"])", R"("_spawnPoints": ["DoorL", "Door", "DoorR"])");
    replace(R"("_clientsPrefabs": ["Clients/SmallClient"])",
            R"("_clientsPrefabs": ["Clients/SmallClient", "Clients/BigClient"])");
    replace(R"("_minDelay": 0.5, "_maxDelay": 0.5)", R"("_minDelay": 1, "_maxDelay": 3)");
    // A fixed seed makes the draws repeatable. Sixteen random spawns need not otherwise cover each
    // door and template or spread their delays far enough for the checks at the end.
    engine::Random::Seed(3);
    Load(shop);
    Frame();

    std::set<std::string> doors, kinds;
    float shortest = 10, longest = 0;
    std::vector<engine::Ref<Client>> known;  // clients that walk out unserved go meanwhile
    // Gives a client that is not yet in known, or null while the spawn is still waiting out its
    // delay.
    auto fresh = [&]() -> Client* {
        for (Client* client : world.FindObjectsOfType<Client>()) {
            if (std::none_of(known.begin(), known.end(),
                             [client](const engine::Ref<Client>& k) { return k.Get() == client; })) {
                return client;
            }
        }
        return nullptr;
    };
    for (int spawn = 0; spawn < 16; ++spawn) {
        Spawner().Spawn();
        const float start = static_cast<float>(world.GetTime().time);
        // The limit of 4 s lies above the longest delay of 3 s, so a timeout means that the spawn
        // brought nobody.
        ASSERT_TRUE(RunUntil([&] { return fresh() != nullptr; }, 4)) << "spawn " << spawn;
        const float delay = static_cast<float>(world.GetTime().time) - start;
        shortest = std::min(shortest, delay);
        longest = std::max(longest, delay);
        EXPECT_GE(delay, 1 - 1e-4f) << "spawn " << spawn;
        // Time moves in whole frames, so a client may be seen up to one frame after its delay has
        // run out; the small extra term absorbs float rounding.
        EXPECT_LE(delay, 3 + kFrame + 1e-4f) << "spawn " << spawn;
        Client* made = fresh();
        known.emplace_back(made);
        kinds.insert(made->GetSceneObject().Name());
        // The position is read in the frame in which the client is first seen, before it can walk
        // away from its door.
        for (const char* door : {"DoorL", "Door", "DoorR"}) {
            if (FlatDistance(made->GetSceneObject().Position(), Object(door).Position()) < 1) doors.insert(door);
        }
    }
    EXPECT_GT(longest - shortest, 0.8f) << "the delay is drawn anew for each spawn";
    EXPECT_EQ(doors, (std::set<std::string>{"DoorL", "Door", "DoorR"}));
    EXPECT_EQ(kinds, (std::set<std::string>{"SmallClient", "BigClient"}));
}

// With both durations at 1 s the timer spawns once a second. The spawns at about 1 s and 2 s bring
// nobody; the door opens at 2.5 s, and the spawn at about 3 s brings its client at about 3.5 s,
// before the last wait ends at 3.6 s.
TEST_F(ClientSpawnerTest, WithoutAnOpenDoorASpawnCreatesNobodyAndTheNextOneTriesAgain) {
    Load(SpawnShop());
    Frame();
    Get<ClientService>("WashA").SetProcessingDuration(1);
    Get<ClientService>("WashB").SetProcessingDuration(1);
    Object("Door").SetActive(false);
    Get<Machine>("Wash").CreateMachine();
    Seconds(2.5f);
    EXPECT_EQ(Clients(), 0u);
    Object("Door").SetActive(true);
    Seconds(1.1f);
    EXPECT_EQ(Clients(), 1u);
}

TEST_F(ClientSpawnerTest, ASpawnerWithoutItsMachineOrWithAnUnknownClientIsRefused) {
    struct Case {
        const char* from;
        const char* to;
        const char* named;
    };
    // The first case removes the field together with its comma, so the scene remains valid JSON
    // and is refused for the missing field, not for its syntax.
    const Case cases[] = {
        {R"("_initSpawnMachine": "Wash",)", "", "_initSpawnMachine"},
        {R"("Clients/SmallClient")", R"("Clients/SmallClient", "Clients/Giant")", "no template \"Clients/Giant\""},
    };
    for (const Case& c : cases) {
        std::string scene = SpawnShop();
        // If the fragment is not in the scene, find gives npos and replace throws
        // std::out_of_range, so an outdated pattern fails the test.
        scene.replace(scene.find(c.from), std::string(c.from).size(), c.to);
        const std::string refusal = RefusalOf(scene);
        EXPECT_NE(refusal.find("Spawner"), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.named), std::string::npos) << refusal;
    }
}

}  // namespace
}  // namespace shopfloor::testing
