/*
 * Puts a production assistant into a small shop and checks what it decides to do: supply a
 * station, fetch more boxes or go to the wait point. The assistant moves between the states WAIT,
 * MOVE and TAKE_ITEMS, and a choice is made when a wait ends or a fetch has filled its stack. The
 * tests therefore arrange boxes and active objects first, run until the state changes, and then
 * read the state, the selected target and the agent's destination. The spawner's part, handing
 * over stations and points and showing the assistant by its saved count, is tested too, as is the
 * cashier's table of times.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "gamelogic/staff/AssistantSpawner.h"
#include "gamelogic/staff/CashAssistant.h"
#include "gamelogic/staff/ProductionAssistant.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "tests/gamelogic/TemplateShopFixture.h"

namespace shopfloor::testing {
namespace {

using engine::Vector3;

// Two stations, the washer listed first and farther from the assistant than
// the massage table; three resource points; the assistant at the origin
// (stack of 4, waits 0.5 s, moves at least 1 s) with its spawner.
std::string Shop(int assistants = 1, const std::string& points = R"("PointA", "PointB", "PointC")") {
    // The text is joined from pieces around two values: the saved assistant count and the list of
    // resource points. The points are inserted as they are, so they must be quoted and separated
    // by commas; an empty text gives an empty list.
    std::string shop = R"({"template": "Stations/WashingStation", "name": "Washer", "position": [-8, 0, 14]},
              {"template": "Stations/MassageStation", "name": "Masseur", "position": [6, 0, 4]},
              {"name": "PointA", "position": [6, 0, 0]},
              {"name": "PointB", "position": [-4, 0, 0]},
              {"name": "PointC", "position": [0, 0, -4]},
              {"name": "WaitPoint", "position": [-6, 0, -6]},
              {"template": "Characters/Assistant", "name": "Assistant", "position": [0, 0, 0]},
              {"name": "Count", "components": [{"type": "SaveableVariable", "_valueName": "AssistantCount",
                "_maxValue": 2, "_defaultValue": )";
    shop += std::to_string(assistants);
    shop += R"(}]},
              {"name": "Spawner", "components": [{"type": "AssistantSpawner", "_assistantCountSaveableVariable": "Count",
                "_assistant": "Assistant", "_clientServices": ["Washer", "Masseur"],
                "_takeResourcesPoints": [)";
    shop += points;
    shop += R"(], "_waitPoint": "WaitPoint"}]})";
    return shop;
}

class AssistantsTest : public TemplateShopTest {
protected:
    ProductionAssistant& Assistant() { return Get<ProductionAssistant>("Assistant"); }
    // The assistant's stack is a component of the assistant object itself, while a station keeps
    // its stack in a child named InStack.
    ItemsCollection& Carried() { return Get<ItemsCollection>("Assistant"); }
    ItemsCollection& Stack(const std::string& station) { return Get<ItemsCollection>(station + "/InStack"); }
    // Adds to what the stack already holds; it does not bring it to the given count.
    void Fill(ItemsCollection& stack, int count) {
        for (int i = 0; i < count; ++i) AddBox(stack);
    }
    // Runs until the assistant has left its first wait.
    void FirstDecision() {
        // The wait lasts 0.5 s, so 2 s is ample. A failed ASSERT leaves only this helper, and the
        // calling test goes on with its own checks.
        ASSERT_TRUE(RunUntil([&] { return Assistant().State() != AssistantState::WAIT; }, 2));
    }
    // Where the assistant is heading.
    Vector3 Destination() { return Get<engine::NavMeshAgent>("Assistant").Destination(); }
    Vector3 At(const std::string& path) { return Object(path).Position(); }
};

// With boxes in hand the assistant takes the first active station in the list that has room,
// whatever the distance. If there is none, a stack with space left is filled up and a full one
// sends it to the wait point. With no boxes it fetches at once.
TEST_F(AssistantsTest, TheFirstStationWithRoomIsSuppliedInListOrder) {
    struct Case {
        const char* name;
        std::vector<int> stationBoxes;  // boxes already in the washer and the masseur (3 fill either)
        bool washerActive;
        int carried;
        AssistantState state;
        const char* heading;
    };
    // In the third case the washer holds 3 of 3 and the masseur 1 of 3, so the masseur is chosen.
    // In the fourth both are full and 2 of 4 boxes are carried, so it goes for more. Fetching
    // leads to PointC because B and C are equally near and the later one wins.
    const Case cases[] = {
        {"the first listed, though farther", {0, 0}, true, 4, AssistantState::MOVE, "Washer/AssistantPoint"},
        {"an inactive station is skipped", {0, 0}, false, 4, AssistantState::MOVE, "Masseur/AssistantPoint"},
        {"a full station is skipped", {3, 1}, true, 2, AssistantState::MOVE, "Masseur/AssistantPoint"},
        {"none in need, stack not full: fetch more", {3, 3}, true, 2, AssistantState::TAKE_ITEMS, "PointC"},
        {"none in need, stack full: idle", {3, 3}, true, 4, AssistantState::MOVE, "WaitPoint"},
        {"an empty stack fetches first", {0, 0}, true, 0, AssistantState::TAKE_ITEMS, "PointC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new shop for each case, since boxes, positions and inactive objects would otherwise
        // carry over.
        Load(Shop());
        Frame();
        Fill(Stack("Washer"), c.stationBoxes[0]);
        Fill(Stack("Masseur"), c.stationBoxes[1]);
        Object("Washer").SetActive(c.washerActive);
        Fill(Carried(), c.carried);
        // No frame has run while the boxes were placed, so the assistant is still in its first
        // wait and its decision sees the finished arrangement.
        EXPECT_EQ(Assistant().State(), AssistantState::WAIT);
        FirstDecision();
        EXPECT_EQ(Assistant().State(), c.state);
        EXPECT_LT(FlatDistance(Destination(), At(c.heading)), 0.5f);
    }
}

// The assistant starts at the origin with an empty stack, so its first decision is to fetch and
// the choice of point shows directly.
TEST_F(AssistantsTest, TheNearestActiveResourcePointIsChosenAndTheLaterOneOnATie) {
    struct Case {
        std::vector<const char*> inactive;
        const char* chosen;
    };
    // B and C lie 4 m away, A 6 m.
    const Case cases[] = {
        {{}, "PointC"},
        {{"PointC"}, "PointB"},
        {{"PointB", "PointC"}, "PointA"},
        {{"PointA", "PointB", "PointC"}, "PointA"},  // none active: the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        Load(Shop());
        Frame();
        // Points are switched off during the first wait, because the choice is made when that wait
        // ends.
        for (const char* name : c.inactive) Object(name).SetActive(false);
        FirstDecision();
        EXPECT_EQ(Assistant().State(), AssistantState::TAKE_ITEMS);
        EXPECT_EQ(Assistant().SelectedTakeResourcesPoint(), &Object(c.chosen));
    }
}

// Follows one whole round: fetch, carry to the washer, wait there, and fetch again once the stack
// is empty.
TEST_F(AssistantsTest, AFullStackEndsTheFetchAndTheCycleGoesBackToFetching) {
    Load(Shop());
    Frame();
    FirstDecision();
    Seconds(3);
    EXPECT_EQ(Assistant().State(), AssistantState::TAKE_ITEMS) << "a stack that never fills keeps it there";
    // Four boxes are the assistant's full stack, and one frame is then enough to end the fetch.
    // Both stations are empty, so the first listed is chosen.
    Fill(Carried(), 4);
    Frame();
    EXPECT_EQ(Assistant().State(), AssistantState::MOVE);
    EXPECT_EQ(Assistant().SelectedClientService(), &Get<ClientService>("Washer"));

    // At the washer: it waits, then, the boxes not being taken here, stays on it.
    ASSERT_TRUE(RunUntil([&] { return Assistant().State() == AssistantState::WAIT; }, 15));
    EXPECT_LT(FlatDistance(Object("Assistant").Position(), At("Washer/AssistantPoint")), 0.8f);
    // After the wait it decides anew. It still carries boxes and the washer still has room, so the
    // same station is chosen again.
    ASSERT_TRUE(RunUntil([&] { return Assistant().State() != AssistantState::WAIT; }, 1));
    EXPECT_LT(FlatDistance(Destination(), At("Washer/AssistantPoint")), 0.5f);

    // Once the stack is empty it fetches again.
    while (Item* box = Carried().GetItem(false)) {
        Carried().RemoveItem(box);
        box->Dispose();
    }
    ASSERT_TRUE(RunUntil([&] { return Assistant().State() == AssistantState::TAKE_ITEMS; }, 5));
}

TEST_F(AssistantsTest, WithNothingToDoItReturnsToTheWaitPointAfterEveryWaitAndMove) {
    Load(Shop());
    Frame();
    // Both stations full and the assistant's own stack full: neither supplying nor fetching is
    // possible, which leaves the wait point.
    Fill(Stack("Washer"), 3);
    Fill(Stack("Masseur"), 3);
    Fill(Carried(), 4);
    FirstDecision();
    std::vector<float> decisions;  // times at which a move to the wait point began
    // Starts from the state after the first decision, so that first move is not recorded; only
    // later changes from WAIT to MOVE are.
    AssistantState last = Assistant().State();
    const float start = static_cast<float>(world.GetTime().time);
    for (int i = 0; i < static_cast<int>(12 / kFrame); ++i) {
        Frame();
        if (Assistant().State() == AssistantState::MOVE && last == AssistantState::WAIT) {
            decisions.push_back(static_cast<float>(world.GetTime().time) - start);
            EXPECT_LT(FlatDistance(Destination(), At("WaitPoint")), 0.5f);
        }
        last = Assistant().State();
    }
    // The check below reads the last two entries. The last pair is used because the first cycle
    // contains the walk from the origin, about 8.5 m, and is longer than the rest.
    ASSERT_GE(decisions.size(), 3u);
    // Standing at the wait point: each cycle is the 1 s minimum move plus the 0.5 s wait.
    EXPECT_NEAR(decisions.back() - decisions[decisions.size() - 2], 1.5f, 2 * kFrame);

    // A station with room again is supplied on the next decision.
    Item* box = Stack("Masseur").GetItem(false);
    Stack("Masseur").RemoveItem(box);
    box->Dispose();
    // No client service is selected while the assistant idles, so a non-null one marks the new
    // decision.
    ASSERT_TRUE(RunUntil([&] { return Assistant().SelectedClientService() != nullptr; }, 3));
    EXPECT_EQ(Assistant().SelectedClientService(), &Get<ClientService>("Masseur"));
}

TEST_F(AssistantsTest, TheSpawnerShowsTheAssistantAboveLevelZeroAndHandsItsPoints) {
    Load(Shop(0));
    Frame();
    EXPECT_FALSE(Object("Assistant").ActiveSelf());
    EXPECT_EQ(Get<AssistantSpawner>("Spawner").AssistantsCount(), 0);
    // Setting the value shows or hides the assistant within the call; no frame is needed before
    // the check.
    Get<SaveableVariable>("Count").SetValue(1);
    EXPECT_TRUE(Object("Assistant").ActiveSelf());
    ProductionAssistant& assistant = Assistant();
    ASSERT_EQ(assistant.ClientServices().size(), 2u);
    EXPECT_EQ(assistant.ClientServices()[0].Get(), &Get<CustomClientService>("Washer"));
    ASSERT_EQ(assistant.TakeResourcesPoints().size(), 3u);
    EXPECT_EQ(assistant.WaitPoint(), &Object("WaitPoint"));
    Frame();
    EXPECT_EQ(assistant.State(), AssistantState::WAIT) << "its first decision comes after one wait";
    Get<SaveableVariable>("Count").SetValue(0);
    EXPECT_FALSE(Object("Assistant").ActiveSelf());

    // With no points in the list the spawner itself is refused, and the message must name the
    // object, the component and the field.
    const std::string refusal = RefusalOf(Shop(1, ""));
    EXPECT_NE(refusal.find(R"(object "Spawner", component AssistantSpawner, field "_takeResourcesPoints": required)"),
              std::string::npos)
        << refusal;
}

// The same assistant template is tried three ways: alone without points, with a point from an
// override, and with points from a spawner. An empty refusal means that the scene was accepted.
TEST_F(AssistantsTest, AnAssistantWithNoResourcePointsAndNoSpawnerIsRefused) {
    const std::string alone = RefusalOf(R"({"template": "Characters/Assistant", "name": "Helper"})");
    EXPECT_NE(alone.find(R"(object "Helper", component ProductionAssistant, field "_takeResourcesPoints": empty)"),
              std::string::npos)
        << alone;
    EXPECT_EQ(RefusalOf(R"({"name": "Pile"}, {"template": "Characters/Assistant", "name": "Helper",
                          "overrides": {"#ProductionAssistant": {"_takeResourcesPoints": ["Pile"]}}})"),
              "");
    EXPECT_EQ(RefusalOf(Shop()), "") << "handed its points by the spawner";
}

// The saved level is the index into the table: level 0 gives 3 and level 2 gives 1.5. A _maxValue
// of 2 allows levels 0 to 2, so the table needs three entries and one with two is refused.
TEST_F(AssistantsTest, TheCashierTimeFollowsItsLevel) {
    const std::string cashier = R"({"name": "Cashier", "components": [
        {"type": "SaveableVariable", "_valueName": "CashierSpeed", "_maxValue": 2},
        {"type": "CashAssistant", "_speedLevel": "Cashier", "_byeTimeByLevelValues": TABLE}]})";
    // Works on a copy, so the scene text can be used again with another table. The 5 is the length
    // of the word TABLE, and the lambda returns by value, so the result outlives the temporary
    // string.
    auto with = [&](const std::string& table) { return std::string(cashier).replace(cashier.find("TABLE"), 5, table); };
    Load(with("[3, 2, 1.5]"));
    Frame();
    auto& timing = Get<CashAssistant>("Cashier");
    EXPECT_EQ(timing.ProcessingCoeff(), 3);
    Get<SaveableVariable>("Cashier").SetValue(2);
    EXPECT_EQ(timing.ProcessingCoeff(), 1.5f);

    const std::string refusal = RefusalOf(with("[3, 2]"));
    EXPECT_NE(refusal.find(R"(component CashAssistant, field "_byeTimeByLevelValues": has 2 entries)"),
              std::string::npos)
        << refusal;
}

}  // namespace
}  // namespace shopfloor::testing
