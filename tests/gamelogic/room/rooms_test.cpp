/*
 * Follows the shop's level number through what depends on it: the room that shows, level gates,
 * level-ups by built machines and analytics; the door is driven by colliders instead. Each test
 * loads a small JSON scene, raises the level through gameVariables, runs frames where something is
 * delayed, and reads active flags, animator parameters, haptics or the log. Level n shows room n -
 * 1, held at the last room. The level is part of the save, so it carries over from one Load or
 * Restart to the next within a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/room/AnalyticsService.h"
#include "gamelogic/room/ByLevelNumberActivator.h"
#include "gamelogic/room/Door.h"
#include "gamelogic/room/DoorOpener.h"
#include "gamelogic/room/LevelRoomChanger.h"
#include "infrastructure/services/AllServices.h"
#include "meta/sdk/SDKManager.h"
#include "meta/sdk/SdkServices.h"
#include "tests/support/ShopFixture.h"

namespace shopfloor::testing {
namespace {

class RoomsTest : public ShopFixture {
protected:
    // Climbs one level at a time, so listeners get every step in between. It cannot go down: a
    // target at or below the current level does nothing, and a test has to use its levels in
    // rising order.
    void SetLevel(int level) {
        while (gameVariables->LevelNumber() < level) gameVariables->IterateLevelNumber();
    }
    int Count(engine::HapticKind kind) const {
        int n = 0;
        for (engine::HapticKind k : haptics) n += k == kind ? 1 : 0;
        return n;
    }
    // Which of the three rooms is shown, or -1 for none or several.
    int ShownRoom() {
        int shown = -1;
        for (int i = 0; i < 3; ++i) {
            if (!Object("Rooms/Room" + std::to_string(i)).ActiveSelf()) continue;
            // A second shown room gives -1, so a switch that forgets to hide the old room cannot
            // pass for a finished one.
            if (shown >= 0) return -1;
            shown = i;
        }
        return shown;
    }
    // Kept apart from ShownRoom because the two change at different times: the parameter moves
    // with the level, the geometry only after the bake delay.
    int RoomIdParameter() { return Get<engine::Animator>("Rooms").GetInteger("RoomId"); }
};

// Three rooms for levels 1 to 3. All of them are active in the scene, so the changer has to hide
// the two that do not belong to the level.
const char* RoomsScene = R"([{"name": "Rooms", "components": [
    {"type": "LevelRoomChanger", "_bakeDelay": 1, "_roomView": "Rooms",
     "_roomsGeometrys": ["Rooms/Room0", "Rooms/Room1", "Rooms/Room2"]},
    {"type": "Animator", "parameters": {"integers": {"RoomId": 0}}}],
  "children": [{"name": "Room0", "components": [{"type": "Room"}]}, {"name": "Room1", "components": [{"type": "Room"}]},
               {"name": "Room2", "components": [{"type": "Room"}]}]}])";

TEST_F(RoomsTest, AtStartTheStoredLevelsRoomShowsWithoutAShake) {
    struct Case {
        int level;
        int room;
    };
    // Level 7 has no room of its own and gets the last one, index 2. The levels rise from case to
    // case because SetLevel cannot lower them.
    for (const Case& c : {Case{1, 0}, Case{3, 2}, Case{7, 2}}) {
        SetLevel(c.level);
        // From the second case on, the previous scene is still loaded while SetLevel climbs, and
        // its changer answers with haptics that do not belong to this start.
        haptics.clear();
        Load(RoomsScene);
        Frames(3);
        EXPECT_EQ(ShownRoom(), c.room) << "level " << c.level;
        EXPECT_EQ(RoomIdParameter(), c.room) << "level " << c.level;
        EXPECT_EQ(Count(engine::HapticKind::HeavyImpact), 0);
        EXPECT_EQ(Count(engine::HapticKind::Success), 1);
    }
}

// A broken save's level beyond the last room comes back to the last room's
// level as the rooms load: said once, naming the key and both values, saved.
TEST_F(RoomsTest, AStoredLevelBeyondTheLastRoomComesBackToIt) {
    // Raised before any rooms are loaded, so nothing holds the level back and the save really
    // contains 7.
    SetLevel(7);
    engine::LogCapture log;
    Load(RoomsScene);
    Frames(3);
    EXPECT_EQ(gameVariables->LevelNumber(), 3);
    EXPECT_EQ(Stored("LevelNumber"), 3);
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Save value \"LevelNumber\" is 7")) << log.Lines().front().text;
    EXPECT_TRUE(log.Contains("using 3"));
    EXPECT_EQ(ShownRoom(), 2);
    EXPECT_EQ(Count(engine::HapticKind::HeavyImpact), 0);

    log.Clear();
    // The corrected 3 was saved, so the second start finds a level that has a room and has nothing
    // to report.
    Restart();
    Frames(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "said once";
}

TEST_F(RoomsTest, TheStartingRoomIsThereFromTheFirstFrameSoNobodyLosesTheFloor) {
    // Room 0's floor reaches from z = -5 to 5 with the walker on it, and the street's floor,
    // always there, begins at z = -5. Were the room's floor to come late, the street would be the
    // only floor for the agent to be put on.
    Load(R"([{"name": "Rooms", "components": [
        {"type": "LevelRoomChanger", "_bakeDelay": 1, "_roomView": "Rooms", "_roomsGeometrys": ["Rooms/Room0", "Rooms/Room1", "Rooms/Room2"]},
        {"type": "Animator", "parameters": {"integers": {"RoomId": 0}}}],
      "children": [{"name": "Room0", "components": [{"type": "Room"}, {"type": "NavFloor", "size": [10, 0.2, 10]}]},
                   {"name": "Room1", "components": [{"type": "Room"}, {"type": "NavFloor", "size": [20, 0.2, 10]}]},
                   {"name": "Room2", "components": [{"type": "Room"}, {"type": "NavFloor", "size": [30, 0.2, 10]}]}]},
      {"name": "Street", "position": [0, 0, -7.5], "components": [{"type": "NavFloor", "size": [10, 0.2, 5]}]},
      {"name": "Walker", "position": [3, 0, 3], "components": [{"type": "NavMeshAgent"}]}])");
    // One frame is far less than the bake delay of 1 s, which therefore must not apply to the
    // starting room.
    Frames(1);
    EXPECT_EQ(ShownRoom(), 0);
    Frames(3);
    const engine::Vector3 at = Object("Walker").Position();
    EXPECT_NEAR(at.x, 3, 0.05);
    EXPECT_NEAR(at.z, 3, 0.05) << "the walker stays in the room instead of being moved onto the street";
}

TEST_F(RoomsTest, ANewRoomShakesAtOnceAndSwitchesItsGeometryAfterTheBakeDelay) {
    Load(RoomsScene);
    int shakes = 0;
    // Counts the shakes in place of a camera impulse, which this scene does not have.
    Get<LevelRoomChanger>("Rooms").SetImpulse([&] { ++shakes; });
    Frames(3);
    // Drops the success haptic of the starting room, so the next check sees only what the level-up
    // causes.
    haptics.clear();

    gameVariables->IterateLevelNumber();
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(haptics, std::vector<engine::HapticKind>{engine::HapticKind::HeavyImpact});
    EXPECT_EQ(RoomIdParameter(), 1);
    // 50 frames are about 0.83 s and the 20 after them make 1.17 s, which puts the two checks on
    // either side of the 1 s delay. The success haptic comes with the geometry, not with the
    // shake.
    Frames(50);
    EXPECT_EQ(ShownRoom(), 0) << "the old room stays until the bake delay is over";
    Frames(20);
    EXPECT_EQ(ShownRoom(), 1);
    EXPECT_EQ(Count(engine::HapticKind::Success), 1);

    SetLevel(3);
    Frames(70);
    EXPECT_EQ(ShownRoom(), 2);
    haptics.clear();
    // Levels 4 and 5 map to the room already shown, so the count stays at the two shakes of levels
    // 2 and 3.
    SetLevel(5);  // beyond the last room: nothing moves
    Frames(70);
    EXPECT_EQ(shakes, 2);
    EXPECT_TRUE(haptics.empty());
    EXPECT_EQ(ShownRoom(), 2);
}

TEST_F(RoomsTest, ALevelUpRaisesTheLevelOnceAndNeverBeyondItsTarget) {
    const std::string scene = R"([{"name": "Wash", "components": [
        {"type": "Machine", "_openForm": "Wash/Open", "_createForm": "Wash/Built"},
        {"type": "LevelUper", "_machine": "Wash", "_toLevel": 2}],
      "children": [
        {"name": "Open", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Wash/Open"}]},
        {"name": "Built", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Wash/Built"}]}]},
      {"name": "Far", "components": [{"type": "LevelUper", "_machine": "Wash", "_toLevel": 5}]}])";
    Load(scene);
    Frames(1);
    // Both level-ups listen to this one machine. The one with target 2 takes the level from 1 to
    // 2, then the one with target 5 takes it to 3. In the other order the first would find its
    // target already reached, and the level would end at 2.
    Get<Machine>("Wash").CreateMachine();
    EXPECT_EQ(gameVariables->LevelNumber(), 3) << "each level-up adds one step per build";
    // The same shop without the level-up to 5, which would still have room to raise the level at
    // each restart. What is left has a target of 2, already passed at level 3.
    Load(R"([{"name": "Wash", "components": [
        {"type": "Machine", "_openForm": "Wash/Open", "_createForm": "Wash/Built"},
        {"type": "LevelUper", "_machine": "Wash", "_toLevel": 2}],
      "children": [
        {"name": "Open", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Wash/Open"}]},
        {"name": "Built", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Wash/Built"}]}]}])");
    for (int run = 0; run < 3; ++run) {
        Restart();
        Frames(2);  // the built machine announces itself again
    }
    EXPECT_EQ(gameVariables->LevelNumber(), 3);
    EXPECT_EQ(Stored("LevelNumber"), 3);
}

TEST_F(RoomsTest, LevelGatedObjectsSwitchOnceTheLevelIsReachedAndNeverBack) {
    // One below the threshold. The scene has both states the wrong way round, so the gate has to
    // set them while loading; no frame runs before the checks.
    SetLevel(2);
    Load(R"([{"name": "Gate", "components": [{"type": "ByLevelNumberActivator", "_activateLevelNumber": 3,
               "_activeState": "Gate/Open", "_deactiveState": "Gate/Closed"}],
             "children": [{"name": "Open"}, {"name": "Closed", "active": false}]}])");
    EXPECT_FALSE(Object("Gate/Open").ActiveSelf());
    EXPECT_TRUE(Object("Gate/Closed").ActiveSelf());
    // Reaches 3, the threshold itself, which already counts.
    gameVariables->IterateLevelNumber();
    EXPECT_TRUE(Object("Gate/Open").ActiveSelf());
    EXPECT_FALSE(Object("Gate/Closed").ActiveSelf());
    Object("Gate/Closed").SetActive(true);  // someone else shows it again
    gameVariables->IterateLevelNumber();
    EXPECT_TRUE(Object("Gate/Closed").ActiveSelf()) << "an active gate does not switch again";

    Restart();
    EXPECT_TRUE(Object("Gate/Open").ActiveSelf()) << "past the threshold it starts switched";
    EXPECT_FALSE(Object("Gate/Closed").ActiveSelf());
}

TEST_F(RoomsTest, TheDoorStaysOpenWhileAnythingStandsInFrontOfIt) {
    Load(
        R"([{"name": "Door", "components": [{"type": "Door"}, {"type": "Animator", "parameters": {"bools": {"IsOpen": true}}}]},
             {"name": "Front", "components": [{"type": "DoorOpener", "_door": "Door"},
                                             {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}]},
             {"name": "Player", "position": [10, 0, 0], "components": [{"type": "SphereCollider"}]},
             {"name": "Client", "position": [-10, 0, 0], "components": [{"type": "SphereCollider"}, {"type": "BoxCollider"}]}])");
    // The animator's parameter starts as true in the scene, so reading false after one frame shows
    // that the door has written its own state to it.
    auto doorOpen = [&] { return Get<engine::Animator>("Door").GetBool("IsOpen"); };
    Frames(1);
    EXPECT_FALSE(doorOpen()) << "closed by default";

    // The trigger reaches 1 m from the origin to each side, so both visitors now stand in it; 10 m
    // away is well outside.
    Object("Player").SetPosition({0, 0, 0});
    Object("Client").SetPosition({0.5f, 0, 0});
    Frames(1);
    EXPECT_TRUE(doorOpen());
    EXPECT_EQ(Get<DoorOpener>("Front").ObjectCount(), 2u) << "the client's two colliders count once";

    Object("Player").SetPosition({10, 0, 0});
    Frames(1);
    EXPECT_TRUE(doorOpen()) << "the client is still in front";
    // Leaving and coming back must bring the count to 2 again; a visitor counted twice or not
    // removed would keep the door open for good.
    Object("Player").SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(Get<DoorOpener>("Front").ObjectCount(), 2u);

    Object("Player").SetPosition({10, 0, 0});
    Object("Client").SetActive(false);  // a collider that goes away leaves
    Frames(1);
    EXPECT_FALSE(doorOpen());
    EXPECT_FALSE(Get<Door>("Door").IsOpen());
}

TEST_F(RoomsTest, ADoorWithoutAnimationControllerIsReported) {
    testsupport::ExpectLoggedErrors();
    engine::LogCapture log;
    Load(R"([{"name": "Door", "components": [{"type": "Door", "_defaultOpenState": true}]}])");
    Frames(1);
    // The state follows _defaultOpenState even though there is nothing to animate.
    EXPECT_TRUE(Get<Door>("Door").IsOpen());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Door\" has no Animator"), 1);
}

TEST_F(RoomsTest, OneAnalyticsServicePerRunTimesEachLevel) {
    engine::ScopedClockPin start({2024, 3, 7, 10, 0, 0, 0});
    // Level reports go to the SDK facade, which needs the channel's setting.
    RegisterSdkServices(AllServices::Container());
    Load(R"([{"name": "Analytics", "components": [{"type": "AnalyticsService"}, {"type": "GameSetting"}]}])");
    AnalyticsService* first = AnalyticsService::Instance();
    ASSERT_NE(first, nullptr);
    // The first service outlives its scene and stays the instance, while the newcomer has to go;
    // two listeners would report every level twice.
    scenes->LoadScene("Shop");  // a reloaded scene brings a second one
    Frames(1);
    EXPECT_EQ(AnalyticsService::Instance(), first);
    EXPECT_EQ(world->FindObjectsOfType<AnalyticsService>().size(), 1u);

    // The clock moves 2 minutes and 30.5 seconds past the start, which gives the 150.5 s expected
    // below.
    engine::Clock::Pin(engine::DateTime{2024, 3, 7, 10, 2, 30, 500});
    engine::LogCapture log;
    // One step ends level 1 and starts level 2, hence the two analytics events; the start time of
    // the new level is the pinned moment.
    gameVariables->IterateLevelNumber();
    EXPECT_EQ(first->LevelNumber(), 2) << "the first keeps listening";
    EXPECT_DOUBLE_EQ(first->LastLevelPlayTime(), 150.5);
    EXPECT_EQ(first->LevelStartTime().minute, 2);
    EXPECT_TRUE(log.Contains("analytics event Level_Finish_1_Win"));
    EXPECT_TRUE(log.Contains("analytics event Level_Start_2"));
    EXPECT_EQ(SDKManager::Stats().analytics, 2);
}

TEST_F(RoomsTest, RoomAndLevelComponentsWithoutTheirReferencesAreRefused) {
    // Each scene leaves out one reference: the level-up its machine, the room changer its list of
    // rooms, the opener its door. The message must name the object, so that the mistake can be
    // found in the scene.
    for (const char* objects : {
             R"([{"name": "L", "components": [{"type": "LevelUper", "_toLevel": 2}]}])",
             R"([{"name": "L", "components": [{"type": "LevelRoomChanger", "_roomView": "L"}, {"type": "Animator"}]}])",
             R"([{"name": "L", "components": [{"type": "DoorOpener"}]}])",
         }) {
        const std::string refusal = RefusalOf(objects);
        EXPECT_NE(refusal.find("object \"L\""), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("required"), std::string::npos) << refusal;
    }
}

}  // namespace
}  // namespace shopfloor::testing
