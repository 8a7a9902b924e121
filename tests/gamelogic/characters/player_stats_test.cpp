/*
 * Loads a player written as scene text and checks how saved levels, boost events and carried boxes
 * reach its parts. A level is changed on the SaveableVariable under Player/Power or Player/Speed,
 * the stats changer looks it up in its table, and the result is read from the ItemsCollection or
 * the NavMeshAgent. Boost commands travel through the shared EventManager instead. The last test
 * validates scenes without running them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "engine/nav/NavMeshAgent.h"
#include "gamelogic/characters/AgentMover.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "infrastructure/events/EventManager.h"
#include "tests/gamelogic/TemplateShopFixture.h"

namespace shopfloor::testing {
namespace {

// The player's carrying and walking parts. `powerTable` and `speedTable` are
// the by-level tables for levels 0..2.
std::string Player(const char* powerTable = "[2, 4, 6]", const char* speedTable = "[3, 4, 5]") {
    // The agent's speed of 1 and the collection's size of 1 match no entry of the default tables,
    // so reading 3 and 2 later proves that level 0 was applied. With _maxValue 2 the levels are 0,
    // 1 and 2, so a table needs three entries.
    return std::string(R"({"name": "Player", "components": [
        {"type": "NavMeshAgent", "speed": 1},
        {"type": "AgentMover"},
        {"type": "ItemsCollection", "_size": 1},
        {"type": "Animator", "parameters": {"floats": {"Speed": 0}, "bools": {"StackIsEmpty": false}}},
        {"type": "ItemMoverAnimationController", "_itemsCollection": "Player", "_mover": "Player"},
        {"type": "CharacterStatsChanger", "_agent": "Player", "_itemsCollection": "Player",
         "_powerSaveableVariable": "Player/Power", "_speedSaveableVariable": "Player/Speed",
         "_powerByLevelValues": )") +
           powerTable + R"(, "_speedByLevelValues": )" + speedTable + R"(}],
      "children": [
        {"name": "Power", "components": [{"type": "SaveableVariable", "_valueName": "Power", "_concatParentObjectNameToSaveKey": true, "_maxValue": 2}]},
        {"name": "Speed", "components": [{"type": "SaveableVariable", "_valueName": "Speed", "_concatParentObjectNameToSaveKey": true, "_maxValue": 2}]}]})";
}

class PlayerStatsTest : public TemplateShopTest {
protected:
    float Speed() { return Get<engine::NavMeshAgent>("Player").speed; }
    void Dispatch(ClientEventType type) { EventManager::Instance().DispatchClientEvent(type); }
};

TEST_F(PlayerStatsTest, LevelsSetCapacityAndSpeedAndTheBoostDoublesOnlyUntilTheNextChange) {
    Load(Player());
    Frame();
    auto& stack = Get<ItemsCollection>("Player");
    auto& power = Get<SaveableVariable>("Player/Power");
    auto& speed = Get<SaveableVariable>("Player/Speed");
    EXPECT_EQ(stack.Size(), 2);
    EXPECT_EQ(Speed(), 3);
    power.SetValue(2);
    EXPECT_EQ(stack.Size(), 6);

    struct Step {
        const char* what;
        std::function<void()> act;
        float speed;
    };
    // The rows share one player and depend on their order. The boost takes 3 to 6; the upgrade to
    // level 1 then writes the plain table value 4, not 8; the next boost doubles that 4 to 8, and
    // ending it returns to 4.
    const Step steps[] = {
        {"EndSpeedProp without a boost", [&] { Dispatch(ClientEventType::EndSpeedProp); }, 3},
        {"UseSpeedProp", [&] { Dispatch(ClientEventType::UseSpeedProp); }, 6},
        {"OnClickTryProp", [&] { Dispatch(ClientEventType::OnClickTryProp); }, 6},
        {"PropEnd", [&] { Dispatch(ClientEventType::PropEnd); }, 6},
        {"an upgrade during the boost", [&] { speed.SetValue(1); }, 4},
        {"UseSpeedProp again", [&] { Dispatch(ClientEventType::UseSpeedProp); }, 8},
        {"EndSpeedProp", [&] { Dispatch(ClientEventType::EndSpeedProp); }, 4},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Speed(), step.speed) << step.what;
    }

    world.Destroy(&Object("Player"));
    Frame();
    Dispatch(ClientEventType::UseSpeedProp);  // nobody left to call
}

TEST_F(PlayerStatsTest, TheCarryingAnimationFollowsTheStackAndTheMover) {
    Load(Player());
    auto& animator = Get<engine::Animator>("Player");
    auto& stack = Get<ItemsCollection>("Player");
    Frames(2);
    EXPECT_FALSE(animator.GetBool("StackIsEmpty")) << "the controller's default stands until the stack changes";
    // False after the add is also the starting value, so it is the removal below, which must turn
    // the flag true, that shows the animator is being driven.
    Item& box = AddBox(stack);
    EXPECT_FALSE(animator.GetBool("StackIsEmpty"));
    stack.RemoveItem(&box);
    EXPECT_TRUE(animator.GetBool("StackIsEmpty"));

    auto& mover = Get<AgentMover>("Player");
    mover.MoveToPos({6, 0, 0});
    // Twenty frames are 1.25 s, in which speed 3 covers at most 3.75 of the 6 units, so the player
    // is still walking when its velocity is read.
    Frames(20);
    EXPECT_GT(mover.CurrentVelocity().Magnitude(), 0.5f);
    EXPECT_EQ(animator.GetFloat("Speed"), mover.CurrentVelocity().Magnitude() * 0.125f);
}

TEST_F(PlayerStatsTest, TablesThatMissALevelAreRefused) {
    // One table stops short of level 2 and the other is empty; each refusal must name the object,
    // the component and the field at fault.
    for (auto [power, speed, field] :
         {std::tuple{"[2, 4]", "[3, 4, 5]", "_powerByLevelValues"}, {"[2, 4, 6]", "[]", "_speedByLevelValues"}}) {
        const std::string refusal = RefusalOf(Player(power, speed));
        EXPECT_NE(refusal.find(std::string(R"(object "Player", component CharacterStatsChanger, field ")") + field),
                  std::string::npos)
            << refusal;
    }
    // The same scene with full tables passes, so the refusals above come from the tables and not
    // from the rest of the text.
    EXPECT_EQ(RefusalOf(Player()), "");
}

}  // namespace
}  // namespace shopfloor::testing
