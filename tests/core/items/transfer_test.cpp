/*
 * Runs collecting areas against givers and checks which items move, from whom and after how long.
 * A test builds an area and some givers, reports them with Enter and Exit, then steps frames;
 * during those steps the area picks a giver, counts its cool-down and registers the item in its
 * own collection. A taken item is registered and not yet added, so Count, not ContainedCount,
 * tells what was taken. Most timing tests use 0.25 s steps on a 1 s cool-down, which makes four
 * steps one take.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nav/NavMeshAgent.h"
#include "tests/core/items/ItemsFixture.h"
#include "tests/support/TestSupport.h"

namespace shopfloor {
namespace {

class TransferTest : public ItemsFixture {
protected:
    // Names of the items the taker's collection received, in order.
    std::vector<std::string> Received(const Area& area) {
        // The walk includes items that are registered but not yet added, which is the state a
        // taken item is in here.
        std::vector<std::string> names;
        for (const auto& item : area.collection->GetEnumerator(false)) names.push_back(item->GetSceneObject().Name());
        return names;
    }
};

TEST_F(TransferTest, GiversAreEmptiedInEntryOrderAndOnlyAcceptableItemsMove) {
    Area area = MakeArea(10, 0);
    Giver first = MakeGiver("A", 0);
    // The giver holds a refused item beside an acceptable one, so the area has to look past the
    // money instead of giving up on the giver.
    Put(first.collection, MakeItem("AMoney", 2));
    Put(first.collection, MakeItem("ABox"));
    Giver second = MakeGiver("B", 2);
    // The taker refuses money.
    auto* money = area.filter->GetSceneObject().AddComponent<MoneyProperty>();
    area.filter->_excludingProps = {money};

    engine::SceneObject* bystander = world->CreateObject("Bystander");
    auto* noGiver = bystander->AddComponent<engine::BoxCollider>();
    // A collider whose object has no giver must be ignored, and so must the second entry of
    // `first` below: four entries, two log lines.
    area.observer->TriggerEnterEvent.Raise(*noGiver);
    Enter(area, first);
    Enter(area, second);
    Enter(area, first);  // already in range
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Add Item Giver"), 2);

    // Six frames are more than three takes need without a cool-down. The rest leave time to change
    // giver, find nothing acceptable and stop.
    Step(1.0f / 60, 6);
    EXPECT_EQ(Received(area), (std::vector<std::string>{"ABox", "BBox0", "BBox1"}));
    EXPECT_TRUE(first.collection->Contains(first.collection->GetItem(false))) << "the money stays with its giver";
    EXPECT_EQ(first.collection->Count(), 1);
    EXPECT_FALSE(area.area->IsCollecting()) << "nothing acceptable left";
    EXPECT_EQ(area.area->ItemGiver(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "TakeItem true"), 3);
    EXPECT_EQ(area.collection->ContainedCount(), 0) << "taken items are registered; their flight adds them";
    EXPECT_EQ(haptics, std::vector<engine::HapticKind>(3, engine::HapticKind::Selection));
}

TEST_F(TransferTest, ItemsStillOnTheirWayInAreNotOffered) {
    Area area = MakeArea(10, 0);
    Giver giver = MakeGiver("Pile", 0);
    Item* flying = MakeItem("Flying");
    // Without the add, the item counts as still flying to the giver. TryAddItem further down makes
    // it available, and with a cool-down of 0 the next frame takes it.
    giver.collection->TryRegisterItem(flying, true);
    Enter(area, giver);
    int statusEvents = 0;
    area.area->CollectingStatusChangedEvent.Add([&] { ++statusEvents; });
    Step(1.0f / 60, 5);
    EXPECT_FALSE(area.area->IsCollecting());
    EXPECT_EQ(statusEvents, 0);
    giver.collection->TryAddItem(flying);
    Step();
    EXPECT_TRUE(area.collection->Contains(flying));
}

TEST_F(TransferTest, AGiverLeavingWhileCurrentIsDroppedAndTheTimerRestartsForTheNext) {
    Area area = MakeArea(10, 1);
    Giver first = MakeGiver("A", 3);
    Giver second = MakeGiver("B", 3);
    Enter(area, first);
    Enter(area, second);
    int giverChanges = 0;
    area.area->ChangeGiverEvent.Add([&] { ++giverChanges; });

    Step(0.25f, 2);
    EXPECT_EQ(area.area->ItemGiver(), first.giver);
    EXPECT_FLOAT_EQ(area.area->TakeProgress(), 0.5f);
    Exit(area, first);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Remove Item Giver"), 1);
    EXPECT_EQ(area.area->ItemGiver(), first.giver) << "kept until the next frame";

    Step(0.25f);
    // The change of giver resets the timer, then the same frame counts its 0.25 s, so progress
    // reads 0.25 and not 0.75. Three more steps complete the second and move one item.
    EXPECT_EQ(area.area->ItemGiver(), second.giver);
    EXPECT_FLOAT_EQ(area.area->TakeProgress(), 0.25f) << "a full cool-down for the new giver";
    // One change is from no giver to `first`, made in a Step and not on entry, since the handler
    // was added after Enter; the other is from `first` to `second`.
    EXPECT_EQ(giverChanges, 2);
    Step(0.25f, 3);
    EXPECT_EQ(first.collection->Count(), 3);
    EXPECT_EQ(second.collection->Count(), 2);
    EXPECT_EQ(area.collection->Count(), 1);
}

TEST_F(TransferTest, CoolDownTimesCoefficientSetsThePaceOfOnePerSecondPlusAFrame) {
    Area area = MakeArea(10, 0.5f);
    // 0.5 s times the coefficient 2 is 1 s, or 60 frames. The 250 frames below cover four takes
    // even at the slowest pace allowed, 4 * 61 = 244.
    Giver giver = MakeGiver("Pile", 4, 2);
    std::vector<int> takeFrames;
    int frame = 0;
    // The handler captures `frame` by reference and stamps a take with the loop's current value,
    // which is why `frame` is declared outside the loop.
    area.collection->ItemRegisteredEvent.Add([&](Item*) { takeFrames.push_back(frame); });
    Enter(area, giver);
    for (frame = 1; frame <= 250; ++frame) {
        Step();
        if (frame == 30) {
            EXPECT_NEAR(area.area->TakeProgress(), 0.5f, 0.02f);
        }
    }
    ASSERT_EQ(takeFrames.size(), 4u);
    int previous = 0;
    for (int at : takeFrames) {
        EXPECT_GE(at - previous, 60);
        EXPECT_LE(at - previous, 61);
        previous = at;
    }
}

TEST_F(TransferTest, AFullTakerStopsCollectingOnceHoldsItsTimerAndResumesOnceThereIsRoom) {
    Area area = MakeArea(2, 1);
    Giver giver = MakeGiver("Pile", 5);
    std::vector<bool> status;
    area.area->CollectingStatusChangedEvent.Add([&] { status.push_back(area.area->IsCollecting()); });
    Enter(area, giver);
    Step(0.25f, 2);
    ASSERT_EQ(status, std::vector<bool>{true});

    // Something else fills the taker mid cool-down.
    Item* other1 = Put(area.collection, MakeItem("Other1"));
    Put(area.collection, MakeItem("Other2"));
    Step(0.25f, 3);
    EXPECT_EQ(status, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(area.area->TakeProgress(), 0.5f) << "the timer holds while full";
    EXPECT_EQ(area.area->ItemGiver(), giver.giver);

    area.collection->RemoveItem(other1);
    // Progress stood at 0.5 while the taker was full. This step brings it to 0.75 with nothing
    // taken, the next to 1, when the item moves. That fills the taker again, 1 + 1 = 2, hence the
    // last false.
    Step(0.25f);
    EXPECT_EQ(status, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(giver.collection->Count(), 5);
    Step(0.25f);
    EXPECT_EQ(giver.collection->Count(), 4) << "the cool-down went on where it stopped";
    Step(0.25f, 4);
    EXPECT_EQ(status, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(area.collection->Count(), 2);
}

TEST_F(TransferTest, TheSameGiverOfferingAnotherItemKeepsItsTimer) {
    Area area = MakeArea(10, 1);
    Giver giver = MakeGiver("Pile", 3);
    Enter(area, giver);
    int giverChanges = 0;
    area.area->ChangeGiverEvent.Add([&] { ++giverChanges; });
    Step(0.25f, 2);
    // Someone else takes the item this area was waiting for.
    giver.collection->RemoveItem(giver.collection->GetItem(false));
    // The timer belongs to the giver and not to the item: it goes on from 0.5 to 0.75, and the
    // fourth step completes the second.
    Step(0.25f);
    EXPECT_EQ(area.area->ItemGiver(), giver.giver);
    EXPECT_FLOAT_EQ(area.area->TakeProgress(), 0.75f);
    EXPECT_EQ(giverChanges, 1);
    Step(0.25f);
    EXPECT_EQ(area.collection->Count(), 1);
}

// Carriers (the player, assistants) take from piles and never from each other:
// a carrier's stack walking by is not a giver to them.
TEST_F(TransferTest, ACarrierSkipsTheStackOfAWalkingCharacterButTakesFromAPile) {
    Area area = MakeArea(10, 0);
    area.area->_takeFromWalkers = false;
    Giver walker = MakeGiver("Assistant", 3);
    // The agent on the giver's object is what makes it a walker. It enters first, so the area has
    // to pass it over to reach the pile.
    walker.collider->GetSceneObject().AddComponent<engine::NavMeshAgent>();
    Giver pile = MakeGiver("Pile", 2);
    Enter(area, walker);
    Enter(area, pile);
    Step(1.0f / 60, 6);
    EXPECT_EQ(Received(area), (std::vector<std::string>{"PileBox0", "PileBox1"}));
    EXPECT_EQ(walker.collection->Count(), 3) << "the walker keeps its stack";

    // A station's area takes from anyone who brings boxes.
    Area station = MakeArea(10, 0);
    // The same walker now meets an area whose `_takeFromWalkers` was left as MakeArea set it, and
    // its three boxes go.
    Enter(station, walker);
    Step(1.0f / 60, 6);
    EXPECT_EQ(walker.collection->Count(), 0);
}

}  // namespace
}  // namespace shopfloor
