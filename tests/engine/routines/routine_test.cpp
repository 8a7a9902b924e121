/*
 * Checks how coroutines started on a component advance with the world's frames. The fixture holds
 * a World and one Runner; a test starts a routine through the Runner, moves time on with Frame or
 * Frames, and then compares the log, flag or counter that the routine changes. StartRoutine runs
 * the body up to its first wait, so what stands before that wait shows without a frame, and what
 * stands after it needs one. Time passes in steps of 1/60 s handed to World::Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Routine;
using engine::World;

class Runner : public engine::Component {};

class RoutineTest : public ::testing::Test {
protected:
    void Frame() { world.Step(1.0f / 60.0f); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    World world;
    // Uses world in its initializer, so it has to stay declared after it.
    Runner* runner = world.CreateObject("Runner")->AddComponent<Runner>();
    std::vector<std::string> log;
};

// The coroutine keeps both references across its waits, so what they refer to must live until its
// last step.
Routine Steps(std::vector<std::string>& log, const World& world) {
    log.push_back("first@" + std::to_string(world.GetTime().frameCount));
    co_await engine::WaitForNextFrame{};
    log.push_back("second@" + std::to_string(world.GetTime().frameCount));
    co_await engine::WaitForSeconds{0.5f};
    log.push_back("third@" + std::to_string(world.GetTime().frameCount));
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndWaitsEndOnFrameBoundaries) {
    runner->StartRoutine(Steps(log, world));
    EXPECT_EQ(log, (std::vector<std::string>{"first@0"}));
    Frame();
    EXPECT_EQ(log.back(), "second@1");
    // The half second counts from frame 1, where the wait began: 29 more frames end at frame 30,
    // and the one after that is frame 31.
    Frames(29);  // 29/60 s < 0.5 s
    EXPECT_EQ(log.size(), 2u);
    Frame();  // 30/60 s
    EXPECT_EQ(log.back(), "third@31");
}

TEST_F(RoutineTest, GameTimeWaitsStandStillWhilePausedRealTimeWaitsDoNot) {
    bool game = false, real = false;
    // The closure is a named local because a coroutine lambda reads its captures through the
    // closure object; if a temporary were called, the captures would dangle after the first wait.
    auto waitGame = [&]() -> Routine {
        co_await engine::WaitForSeconds{1};
        game = true;
    };
    auto waitReal = [&]() -> Routine {
        co_await engine::WaitForSecondsRealtime{1};
        real = true;
    };
    runner->StartRoutine(waitGame());
    runner->StartRoutine(waitReal());
    world.GetTime().timeScale = 0;
    // 120 frames of 1/60 s make 2 s of unscaled time, past the 1 s wait, while a time scale of 0
    // adds nothing to game time.
    Frames(120);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
}

TEST_F(RoutineTest, WaitUntilChecksOnceAFrameAndNotAtOnce) {
    bool flag = true;
    int resumed = 0;
    auto r = [&]() -> Routine {
        co_await engine::WaitUntil{[&] { return flag; }};
        ++resumed;
        co_await engine::WaitWhile{[&] { return flag; }};
        ++resumed;
    };
    runner->StartRoutine(r());
    EXPECT_EQ(resumed, 0) << "an already true condition is checked on the next frame";
    Frame();
    EXPECT_EQ(resumed, 1);
    // The routine now sits in the WaitWhile, which holds it as long as flag stays true.
    Frames(3);
    EXPECT_EQ(resumed, 1);
    flag = false;
    Frame();
    EXPECT_EQ(resumed, 2);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndThenTheParentResumesAtOnce) {
    auto child = [&]() -> Routine {
        log.push_back("child start");
        co_await engine::WaitForNextFrame{};
        log.push_back("child end");
    };
    auto parent = [&]() -> Routine {
        log.push_back("parent start");
        // The child's first part runs inside this await, and its end costs no extra frame: "child
        // end" and the parent's last entry both fall in frame 1.
        co_await child();
        log.push_back("parent after child @" + std::to_string(world.GetTime().frameCount));
    };
    runner->StartRoutine(parent());
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child @1"}));
}

TEST_F(RoutineTest, StopByHandleAndEndWithTheRunner) {
    int ticks = 0;
    auto forever = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await engine::WaitForNextFrame{};
        }
    };
    auto handle = runner->StartRoutine(forever());
    auto second = runner->StartRoutine(forever());
    Frames(2);
    // Each routine ticks once inside StartRoutine and once a frame: 2 + 2 * 2 = 6. With one of
    // them stopped, two more frames add 2, which gives 8.
    EXPECT_EQ(ticks, 6);
    runner->StopRoutine(handle);
    runner->StopRoutine(handle);  // a stale handle is harmless
    Frames(2);
    EXPECT_EQ(ticks, 8);
    EXPECT_TRUE(world.Routines().IsRunning(second));

    world.Destroy(&runner->GetSceneObject());
    // The destruction is carried out in this step, so runner must not be used after it.
    Frame();
    EXPECT_FALSE(world.Routines().IsRunning(second));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesAndInactiveObjectsRefuseNewOnes) {
    testsupport::ExpectLoggedErrors();
    int ticks = 0;
    auto forever = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await engine::WaitForNextFrame{};
        }
    };
    runner->StartRoutine(forever());
    runner->GetSceneObject().SetActive(false);
    Frames(3);
    // The one tick is the part that ran inside StartRoutine; the three frames add none.
    EXPECT_EQ(ticks, 1);
    engine::LogCapture capture;
    EXPECT_TRUE(runner->StartRoutine(forever()).Empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "inactive"), 1);
}

TEST_F(RoutineTest, ARoutineThatThrowsIsLoggedAndEnds) {
    testsupport::ExpectLoggedErrors();
    engine::LogCapture capture;
    auto bad = []() -> Routine {
        co_await engine::WaitForNextFrame{};
        throw std::runtime_error("bad step");
    };
    runner->StartRoutine(bad());
    Frame();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Exception in a routine of Runner on \"Runner\": bad step"), 1);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndStartOthers) {
    engine::RoutineHandle self;
    int after = 0;
    auto other = [&]() -> Routine {
        ++after;
        // Makes the lambda a coroutine, since its body has no co_await.
        co_return;
    };
    auto r = [&]() -> Routine {
        // This wait has to come first: self is assigned when StartRoutine returns, so before the
        // first suspension it is still empty.
        co_await engine::WaitForNextFrame{};
        runner->StartRoutine(other());
        runner->StopRoutine(self);
        co_await engine::WaitForNextFrame{};
        ++after;  // never reached
    };
    self = runner->StartRoutine(r());
    Frames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

}  // namespace
