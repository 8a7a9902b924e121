// A save of the three-room shop, everything bought as that shop sold it,
// loads into the six-room one with nothing lost, and plays on into room 4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/items/ItemsCollection.h"
#include "engine/store/KeyValueStore.h"
#include "gamelogic/clients/Client.h"
#include "gamelogic/machines/stations/CustomClientService.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/unlocking/MachineActivator.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/AllServices.h"
#include "tests/support/SceneGoals.h"
#include "tests/support/MainSceneFixture.h"
#include "tests/support/TestSupport.h"

namespace shopfloor::testing {
namespace {

const std::vector<std::string> OldMachines = {"WashA",    "WashB",  "Expand1",  "GroomA", "GroomB",      "Expand2",
                                              "MassageA", "TrainA", "MassageB", "TrainB", "PlayerTable", "StaffTable"};
const std::vector<std::string> OldStations = {"WashA",    "WashB",  "GroomA",   "GroomB",
                                              "MassageA", "TrainA", "MassageB", "TrainB"};

std::string Station(const std::string& machine) { return machine + "/Built/Body/" + machine + "Station"; }

class OldSaveIntoRoomFourTest : public MainSceneFixture {};

TEST_F(OldSaveIntoRoomFourTest, AFinishedThreeRoomShopKeepsEverythingAndOpensTheFourthRoom) {
    testsupport::TempDir dir;
    const auto file = dir / "save.db";
    {
        auto store = engine::KeyValueStore::Open(file);
        for (const std::string& name : OldMachines) {
            store->SetInt("Machine_" + name + "IsOpen", 1);
            store->SetInt("Machine_" + name + "IsCreated", 1);
        }
        // The old maxima: stacks, times and looks at 2, the player at 4, one
        // assistant a room and the cashier.
        for (const std::string& name : OldStations) {
            for (const char* level : {"_StackLevel", "_TimeLevel", "_FormLevel"})
                store->SetInt(name + "Station" + level, 2);
        }
        store->SetInt("Player_Speed", 4);
        store->SetInt("Player_Power", 4);
        for (const char* room : {"Room1_Assistants", "Room2_Assistants", "Room3_Assistants"}) store->SetInt(room, 1);
        store->SetInt("CashDesk_CashAutomation", 1);
        store->SetInt("LevelNumber", 3);
        store->SetInt("IsStartMoneyCollected", 1);
        store->SetInt("CoinsCount", 36000);
        // Every goal done, so that no reward comes in but what the save holds.
        store->SetInt("GoalsDone", testsupport::SceneGoalCount(SHOPFLOOR_DEFAULT_ASSETS));
    }
    SessionSettings settings;
    settings.save = file;
    Boot(settings);
    ASSERT_TRUE(session->FatalError().empty()) << session->FatalError();
    Frames(2 * 60);
    auto* variables = AllServices::Container().Single<IGameVariables>();
    EXPECT_EQ(variables->LevelNumber(), 3);
    EXPECT_EQ(variables->CoinsCount(), 36000);
    for (const std::string& name : OldMachines) EXPECT_TRUE(Get<Machine>(name).IsCreated()) << name;
    for (const std::string& name : OldStations) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Get<SaveableVariable>(Station(name) + "/StackLevel").Value(), 2);
        EXPECT_EQ(Get<SaveableVariable>(Station(name) + "/TimeLevel").Value(), 2);
        EXPECT_EQ(Get<ItemsCollection>(Station(name) + "/InStack").OldSize, 8) << "level 2 holds what it held";
    }
    EXPECT_EQ(Get<CustomClientService>(Station("WashA")).ProcessingDuration(), 4) << "level 2 is as fast as it was";
    EXPECT_TRUE(Object("Staff/Room1/Assistant").ActiveSelf());
    EXPECT_FALSE(Object("Staff/Room1/Helper2/Assistant").ActiveSelf()) << "the second one is a new purchase";
    // What the old shop did not sell is offered now: the fourth room first.
    EXPECT_TRUE(Get<Machine>("Expand3").IsOpen());
    EXPECT_FALSE(Get<Machine>("Expand3").IsCreated());
    EXPECT_FALSE(Get<Machine>("HairA").IsOpen());

    // Paying the fourth room opens it, its first chair and the second till.
    auto& spot = Get<MachineActivator>("Expand3/Open/Body/Expand3Spot");
    spot.AddMoney(spot.Cost());
    Frames(3 * 60);
    EXPECT_EQ(variables->LevelNumber(), 4);
    EXPECT_TRUE(Object("Rooms/Room3").ActiveSelf());
    EXPECT_TRUE(Object("Shop/DoorD/Door").ActiveSelf());
    EXPECT_TRUE(Object("Till2/Open").ActiveSelf());
    ASSERT_TRUE(Get<Machine>("HairA").IsOpen());
    auto& chair = Get<MachineActivator>("HairA/Open/Body/HairASpot");
    chair.AddMoney(chair.Cost());
    // A haircut client comes in within a minute.
    bool haircutClient = false;
    for (int frame = 0; frame < 60 * 60 && !haircutClient; ++frame) {
        Frames(1);
        haircutClient = Object("Spawners/HairClients").GetComponentInChildren<Client>() != nullptr;
    }
    EXPECT_TRUE(haircutClient);
    for (const std::string& name : OldMachines) EXPECT_TRUE(Get<Machine>(name).IsCreated()) << name;
}

}  // namespace
}  // namespace shopfloor::testing
