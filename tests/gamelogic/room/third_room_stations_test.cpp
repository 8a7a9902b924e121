// The third room of the real shop: each of its services has two stations fed
// from one queue manager, and clients of that service end up at both; a save
// from before the second pair goes on with them.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <string>
#include <vector>

#include "core/items/IItemsFactory.h"
#include "core/items/Item.h"
#include "core/items/ItemsCollection.h"
#include "engine/store/KeyValueStore.h"
#include "gamelogic/machines/stations/CustomClientService.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/AllServices.h"
#include "tests/support/MainSceneFixture.h"
#include "tests/support/TestSupport.h"

namespace shopfloor::testing {
namespace {

class ThirdRoomStationsTest : public MainSceneFixture {
protected:
    // Every purchase up to the third room, as a player who got there made them.
    void BuildUpToTheThirdRoom() {
        Boot();
        for (const char* name : {"WashA", "WashB", "Expand1", "GroomA", "GroomB", "Expand2"}) {
            Get<Machine>(name).CreateMachine();
            Frames(30);
        }
    }
    static std::string Station(const std::string& machine) { return machine + "/Built/Body/" + machine + "Station"; }
    // Keeps a station's stack full, so that only the queues decide who is served.
    void Restock(const std::string& machine) {
        auto& stack = Get<ItemsCollection>(Station(machine) + "/InStack");
        auto* items = AllServices::Container().Single<IItemsFactory>();
        while (stack.Count() < stack.Size()) {
            Item* box = items->CreateResourceItem(Object(Station(machine)).Position());
            if (!stack.TryRegisterItem(box, true)) {
                box->Dispose();
                break;
            }
        }
    }
};

TEST_F(ThirdRoomStationsTest, BothStationsOfEachServiceServeClientsFromItsOneQueue) {
    BuildUpToTheThirdRoom();
    ASSERT_EQ(AllServices::Container().Single<IGameVariables>()->LevelNumber(), 3);
    const std::vector<std::string> stations = {"MassageA", "TrainA", "MassageB", "TrainB"};
    for (const std::string& name : stations) {
        Get<Machine>(name).CreateMachine();
        Frames(30);
    }
    std::map<std::string, int> served;
    std::map<std::string, bool> wasProcessing;
    // Three minutes of clients: about twenty for each service.
    for (int frame = 0; frame < 180 * 60; ++frame) {
        if (frame % 60 == 0) {
            for (const std::string& name : stations) Restock(name);
        }
        Frames(1);
        for (const std::string& name : stations) {
            const bool processing = Get<CustomClientService>(Station(name)).IsProcessing();
            if (processing && !wasProcessing[name]) ++served[name];
            wasProcessing[name] = processing;
        }
    }
    // The second station of a service is no spare: it takes a fair share.
    for (const auto& [first, second] :
         {std::pair<std::string, std::string>{"MassageA", "MassageB"}, {"TrainA", "TrainB"}}) {
        const int total = served[first] + served[second];
        EXPECT_GE(total, 10) << first << " and " << second << " together";
        EXPECT_GE(served[first] * 4, total) << first << " served " << served[first] << " of " << total;
        EXPECT_GE(served[second] * 4, total) << second << " served " << served[second] << " of " << total;
    }
}

// The whole shop as it was with one bed and one course: the save loads as it
// stands, and the second bed is the next purchase.
TEST_F(ThirdRoomStationsTest, ASaveFromBeforeTheSecondPairOpensTheSecondBed) {
    testsupport::TempDir dir;
    const auto file = dir / "save.db";
    {
        auto store = engine::KeyValueStore::Open(file);
        for (const char* name : {"WashA", "WashB", "Expand1", "GroomA", "GroomB", "Expand2", "MassageA", "TrainA"}) {
            store->SetInt(std::string("Machine_") + name + "IsOpen", 1);
            store->SetInt(std::string("Machine_") + name + "IsCreated", 1);
        }
        store->SetInt("LevelNumber", 3);
        store->SetInt("IsStartMoneyCollected", 1);
        store->SetInt("MassageAStation_StackLevel", 2);
    }
    SessionSettings settings;
    settings.save = file;
    Boot(settings);
    Frames(2 * 60);
    EXPECT_TRUE(Get<Machine>("TrainA").IsCreated());
    EXPECT_TRUE(Get<Machine>("MassageB").IsOpen());
    EXPECT_FALSE(Get<Machine>("MassageB").IsCreated());
    EXPECT_FALSE(Get<Machine>("TrainB").IsOpen()) << "the second course waits for the second bed";
    EXPECT_EQ(Get<SaveableVariable>(Station("MassageA") + "/StackLevel").Value(), 2);
    EXPECT_EQ(Get<ItemsCollection>(Station("MassageA") + "/InStack").Size(), 8);
    EXPECT_EQ(Get<SaveableVariable>(Station("MassageB") + "/StackLevel").Value(), 0) << "a key of its own";
}

}  // namespace
}  // namespace shopfloor::testing
