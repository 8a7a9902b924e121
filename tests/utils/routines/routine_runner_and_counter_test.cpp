/*
 * Pins down how routines are started, stepped and counted. A routine runs its first step inside
 * the start call and the later ones as the test advances frames; a log entry such as "a1@2" is
 * step 1 of routine "a" taken in frame 2. The running total behind `RoutineHelper::RoutineCount()`
 * is shared by routines started directly and through a group, while a group also counts the
 * handles it lists itself. Ending and stopping each lower the shared total, so stopping a routine
 * that has already ended takes it below zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/scene/World.h"
#include "tests/utils/routines/RoutineFixture.h"
#include "utils/routines/RoutineGroup.h"
#include "utils/routines/RoutineHelper.h"
#include "utils/routines/RoutineHelper_Debuger.h"
#include "utils/routines/RoutineHelper_Factory.h"
#include "utils/routines/RoutineRunner.h"

namespace {

using shopfloor::RoutineHelper;
using shopfloor::RoutineRunner;
using testsupport::Log;

// Uses plain TEST, without the fixture, because the case needs that no world is current. The
// refused start must also leave the count at 0.
TEST(RoutineRunnerWithoutWorldTest, ThereIsNoRunnerAndStartingARoutineIsAProgrammingError) {
    RoutineHelper::EndRun();
    ASSERT_EQ(engine::World::Current(), nullptr);
    EXPECT_EQ(RoutineRunner::Instance(), nullptr);
    EXPECT_THROW(RoutineHelper::DelayNextFrameInvoke([] {}), std::logic_error);
    EXPECT_EQ(RoutineHelper::RoutineCount(), 0);
}

class RoutineRunnerTest : public testsupport::RoutineFixture {};

TEST_F(RoutineRunnerTest, OneRunnerIsMadeOnFirstUseAndItsRoutinesOutliveTheScene) {
    engine::Scene& level = world.CreateScene("Level");
    RoutineRunner* runner = RoutineRunner::Instance();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(RoutineRunner::Instance(), runner);
    EXPECT_EQ(RoutineHelper::Runner(), runner);
    EXPECT_EQ(runner->GetSceneObject().Name(), "[RoutineRunner]");
    EXPECT_TRUE(runner->GetSceneObject().GetScene()->IsPersistent());

    RoutineHelper::StartRoutine(Steps("a", 3));
    // Step 0 has already run in the start call; steps 1 and 2 fall after the unload, so they come
    // only if the runner lives outside the level.
    world.UnloadScene(&level);
    Frames(3);
    EXPECT_EQ(log, (Log{"a0@0", "a1@1", "a2@2"}));
}

TEST_F(RoutineRunnerTest, ADestroyedRunnerIsReplacedOnNextUse) {
    RoutineRunner* first = RoutineRunner::Instance();
    world.Destroy(&first->GetSceneObject());
    Frame();
    // `ExistingInstance()` only looks, whereas `Instance()` would make a new runner here and hide
    // that the old one is gone.
    EXPECT_EQ(RoutineRunner::ExistingInstance(), nullptr);
    RoutineHelper::StartRoutine(Steps("a", 2));
    ASSERT_NE(RoutineRunner::ExistingInstance(), nullptr);
    Frame();
    // One frame passed before the start, so step 0 is logged in frame 1 instead of frame 0.
    EXPECT_EQ(log, (Log{"a0@1", "a1@2"}));
}

class RoutineCounterTest : public testsupport::RoutineFixture {};

TEST_F(RoutineCounterTest, RisesOnTheFirstStepAndFallsAtTheEnd) {
    RoutineHelper::StartRoutine(Steps("a", 2));
    EXPECT_EQ(RoutineHelper::RoutineCount(), 1);
    EXPECT_EQ(log.size(), 1u) << "the first step runs inside the call";
    RoutineHelper::StartRoutine(Steps("b", 0));
    EXPECT_EQ(RoutineHelper::RoutineCount(), 1) << "a routine without a wait rises and falls at once";
    Frame();
    EXPECT_EQ(RoutineHelper::RoutineCount(), 1);
    // Two steps take two frames to finish: step 1 runs in the first, and the second finds nothing
    // left and ends the routine.
    Frame();
    EXPECT_EQ(RoutineHelper::RoutineCount(), 0);
}

TEST_F(RoutineCounterTest, StoppingLowersItAlsoForARoutineThatAlreadyEnded) {
    const engine::RoutineHandle running = RoutineHelper::StartRoutine(Steps("a", 10));
    const engine::RoutineHandle ending = RoutineHelper::StartRoutine(Steps("b", 1));
    Frames(2);
    EXPECT_EQ(RoutineHelper::RoutineCount(), 1);

    RoutineHelper::StopRoutine(running);
    EXPECT_EQ(RoutineHelper::RoutineCount(), 0);
    Frames(2);
    EXPECT_EQ(log, (Log{"a0@0", "b0@0", "a1@1", "a2@2"})) << "the stopped routine takes no further step";

    RoutineHelper::StopRoutine(ending);
    // The count is not clamped at zero: "b" lowered it when it ended, and stopping its handle
    // lowers it again, from 0 to -1.
    EXPECT_EQ(RoutineHelper::RoutineCount(), -1);
}

TEST_F(RoutineCounterTest, DebugOverlayShowsTheCountAndTheFreeWaitObjects) {
    auto* debuger = world.CreateObject("Debug")->AddComponent<shopfloor::RoutineHelper_Debuger>();
    RoutineHelper::DelayInvoke([] {}, 1.0f, true);
    RoutineHelper::StartRoutine(Steps("a", 5));
    const auto texts = debuger->OverlayTexts();
    // No frame has passed, so the delayed call and "a" are both still waiting and both counted.
    EXPECT_EQ(texts.RoutineCount, "2");
    EXPECT_EQ(texts.PoolTotalSize, "Pool Total Size: 399");

    // The overlay pass draws the same two boxes, while the component is enabled.
    engine::DebugOverlay overlay;
    overlay.Pass(world);
    ASSERT_EQ(overlay.Boxes().size(), 2u);
    EXPECT_EQ(overlay.Boxes()[0].lines, (std::vector<std::string>{"2"}));
    EXPECT_EQ(overlay.Boxes()[1].lines, (std::vector<std::string>{"Pool Total Size: 399"}));
    debuger->SetEnabled(false);
    overlay.Pass(world);
    EXPECT_TRUE(overlay.Boxes().empty());
    engine::World other;
    // Enabled again, so that the empty result below comes from the world asked and not from the
    // disabled component.
    debuger->SetEnabled(true);
    overlay.Pass(other);
    EXPECT_TRUE(overlay.Boxes().empty()) << "only the drawers of the world asked";
}

class RoutineGroupTest : public testsupport::RoutineFixture {
protected:
    // Built after the fixture base and destroyed before it. The 4 does not cap the group: the next
    // test lists five routines in it.
    std::unique_ptr<shopfloor::RoutineGroup> group = RoutineHelper::Factory().CreateRoutineGroup(4);
};

TEST_F(RoutineGroupTest, ListsWhatItStartsAndStopsOneOrAll) {
    // The callbacks hold a reference to this local, so none of them may run after the test body
    // returns.
    int calls = 0;
    const engine::RoutineHandle steps = group->StartRoutine(Steps("a", 10));
    group->DelayNextFrameInvoke([&] { ++calls; });
    group->DelayInvoke([&] { ++calls; }, 1.0f, false);
    group->WaitUntil([] { return false; }, [&] { ++calls; });
    group->WaitWhile([] { return true; }, [&] { ++calls; });
    EXPECT_EQ(group->RoutineCount(), 5);
    EXPECT_EQ(RoutineHelper::RoutineCount(), 5);

    group->StopRoutine(steps);
    EXPECT_EQ(group->RoutineCount(), 4);
    EXPECT_EQ(RoutineHelper::RoutineCount(), 4);
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log, (Log{"a0@0"}));

    // The next-frame call has ended; its handle still lowers the count once.
    group->StopAllRoutines();
    EXPECT_EQ(group->RoutineCount(), 0);
    // Five started, one stopped and one ended leave 3; the group still lists four handles, and 3 -
    // 4 = -1.
    EXPECT_EQ(RoutineHelper::RoutineCount(), -1);
    // The two wait conditions never change, so only the delayed call could still raise `calls` in
    // these frames if it had not been stopped.
    Frames(120);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineGroupTest, StopAllOnEndedRoutinesLowersTheCountOncePerHandle) {
    // Even without a callback each routine runs to its end, which brings the count back to 0; the
    // group keeps the three handles, hence -3 below.
    for (int i = 0; i < 3; ++i) group->DelayNextFrameInvoke({});
    Frames(2);
    EXPECT_EQ(RoutineHelper::RoutineCount(), 0);
    group->StopAllRoutines();
    EXPECT_EQ(RoutineHelper::RoutineCount(), -3);
}

}  // namespace
