/*
 * Checks RoutineHelper's delayed and conditional calls: the frame on which the action runs, that
 * it runs once, and that the pooled wait object comes back. A call starts a routine that borrows a
 * wait object, and stepping the world lets it finish. The pools and the routine count are static,
 * so a test relies on EndRun having restored them to 400 idle objects and no routines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/utils/routines/RoutineFixture.h"
#include "utils/routines/RoutineHelper.h"

namespace {

using shopfloor::RoutineHelper;

class DelayedCallsTest : public testsupport::RoutineFixture {};

struct DelayCase {
    const char* name;
    bool ignoreTimeScale;
    float timeScale;
    int expectedFrame;  // frames after the call; -1: never
};

// Frames of a quarter second keep the clock exact, so "more than 2 seconds
// after the call" is a sharp edge: 8 frames are exactly 2 s and must not do.
TEST(DelayInvokeClockTest, RunsOnTheFirstFrameMoreThanTheDelayAfterTheCallOnItsClock) {
    // At half speed a frame adds 0.125 s, so 16 frames are exactly 2 s and the 17th is the first
    // beyond it. A time scale of 0 stops game time for good but leaves real time alone.
    const DelayCase cases[] = {
        {"game time", false, 1.0f, 9},          {"game time, half speed", false, 0.5f, 17},
        {"game time, paused", false, 0.0f, -1}, {"real time, paused", true, 0.0f, 9},
        {"real time", true, 1.0f, 9},
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The paused case leaves its routine waiting and one object out. Without this the next
        // case would start from 399 instead of 400.
        RoutineHelper::EndRun();
        engine::World world;  // each case on a fresh clock
        world.Step(0.25f);
        world.Step(0.25f);  // the call comes at 0.5 s, not at the start
        world.GetTime().timeScale = c.timeScale;

        int ranAfter = -1;
        int frames = 0;
        // The action reads the loop counter below by reference, so `frames` has to be declared
        // before the call and updated before each Step.
        RoutineHelper::DelayInvoke([&] { ranAfter = frames; }, 2.0f, c.ignoreTimeScale);
        EXPECT_EQ(RoutineHelper::PoolTotalSize(), 399) << "the wait object is out while waiting";
        for (frames = 1; frames <= 40; ++frames) world.Step(0.25f);

        EXPECT_EQ(ranAfter, c.expectedFrame);
        // A delay that never ends keeps its wait object and its routine, which is why the paused
        // case expects 399 and 1.
        EXPECT_EQ(RoutineHelper::PoolTotalSize(), c.expectedFrame < 0 ? 399 : 400);
        EXPECT_EQ(RoutineHelper::RoutineCount(), c.expectedFrame < 0 ? 1 : 0);
    }
}

TEST_F(DelayedCallsTest, ConditionsAndNextFrameCallsAreCheckedOnTheNextFrameNotAtOnce) {
    struct Case {
        const char* name;
        std::function<void(std::function<void()>)> start;
    };
    // In each row the wait is over from the start, yet the action must not run inside the call
    // that starts it. Callers can rely on finishing their own code first.
    const Case cases[] = {
        {"WaitUntil a true condition", [](auto action) { RoutineHelper::WaitUntil([] { return true; }, action); }},
        {"WaitWhile a false condition", [](auto action) { RoutineHelper::WaitWhile([] { return false; }, action); }},
        {"DelayNextFrameInvoke", [](auto action) { RoutineHelper::DelayNextFrameInvoke(action); }},
        {"DelayInvoke of no time", [](auto action) { RoutineHelper::DelayInvoke(action, 0.0f, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        c.start([&] { ++calls; });
        EXPECT_EQ(calls, 0);
        Frame();
        EXPECT_EQ(calls, 1);
        Frames(3);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(RoutineHelper::PoolTotalSize(), 400);
    EXPECT_EQ(RoutineHelper::RoutineCount(), 0);
}

TEST_F(DelayedCallsTest, ConditionWaitsEndOnTheFrameAfterTheConditionTurns) {
    bool open = false;
    int until = 0, whileClosed = 0;
    RoutineHelper::WaitUntil([&] { return open; }, [&] { ++until; });
    RoutineHelper::WaitWhile([&] { return !open; }, [&] { ++whileClosed; });
    Frames(5);
    EXPECT_EQ(until + whileClosed, 0);
    // Both waits are pending, so each has one object out: 400 - 2 = 398.
    EXPECT_EQ(RoutineHelper::PoolTotalSize(), 398);
    open = true;
    Frame();
    EXPECT_EQ(until, 1);
    EXPECT_EQ(whileClosed, 1);
    EXPECT_EQ(RoutineHelper::PoolTotalSize(), 400);
}

TEST_F(DelayedCallsTest, WithoutAnActionTheWaitStillEndsAndGoesBackToItsPool) {
    RoutineHelper::DelayInvoke(nullptr, 0.01f, true);
    RoutineHelper::WaitUntil([] { return true; }, nullptr);
    RoutineHelper::DelayNextFrameInvoke(nullptr);
    EXPECT_EQ(RoutineHelper::RoutineCount(), 3);
    // A default frame is 1/60 s, about 0.017, so the 0.01 s delay is over within these two frames
    // as well.
    Frames(2);
    EXPECT_EQ(RoutineHelper::RoutineCount(), 0);
    EXPECT_EQ(RoutineHelper::PoolTotalSize(), 400);
}

TEST_F(DelayedCallsTest, AStoppedDelayNeverCallsAndKeepsItsWaitObject) {
    int calls = 0;
    const engine::RoutineHandle handle = RoutineHelper::DelayInvoke([&] { ++calls; }, 0.1f, false);
    RoutineHelper::StopRoutine(handle);
    Frames(30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(RoutineHelper::RoutineCount(), 0);
    // Stopping ends the routine before the step that would return the object, so this pool stays
    // one short.
    EXPECT_EQ(RoutineHelper::WaitForSecondsPool().QueueCount(), 99) << "the stopped routine's wait is not returned";

    // The lost object does not disturb later delays. 30 frames are about 0.5 s, well past the 0.1
    // s asked for, and the single call comes from this second delay.
    RoutineHelper::DelayInvoke([&] { ++calls; }, 0.1f, false);
    Frames(30);
    EXPECT_EQ(calls, 1);
}

}  // namespace
