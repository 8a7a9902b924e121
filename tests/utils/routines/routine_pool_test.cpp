/*
 * Checks how a RoutinePool shares a fixed number of slots among tasks. Each slot has a long-lived
 * runner routine that steps the slot's task; a task that finds no idle slot waits in a queue, and
 * the end of a running task lets a queued one in. The tests read the order and frame of the steps
 * from the fixture's log, and count live coroutine frames with Alive, which tells a task that
 * merely no longer steps from one that was destroyed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "tests/utils/routines/RoutineFixture.h"
#include "utils/routines/RoutineHelper.h"
#include "utils/routines/RoutineHelper_Factory.h"
#include "utils/routines/RoutinePool.h"
#include "utils/routines/RoutineRunner.h"

namespace {

using shopfloor::RoutineHelper;
using shopfloor::RoutinePool;
using testsupport::Log;
using Result = RoutinePool::ExecuteResultEnum;

// The first ID a new pool gives out; later tasks count up from here, queued ones included.
constexpr std::int64_t kFirstID = std::numeric_limits<std::int64_t>::min();

// Counts how many of the routine frames that hold one are still alive.
struct Alive {
    explicit Alive(int& counter) : count(&counter) { ++counter; }
    // The source gives up its pointer, so its destructor lowers nothing. An Alive passed through
    // several moves into a coroutine frame therefore counts once.
    Alive(Alive&& other) noexcept : count(std::exchange(other.count, nullptr)) {}
    ~Alive() {
        if (count) --*count;
    }
    int* count;
};

class RoutinePoolTest : public testsupport::RoutineFixture {
protected:
    std::unique_ptr<RoutinePool> MakePool(int size) {
        auto pool = RoutineHelper::Factory().CreateRoutinePool(size, 4);
        // With empty hooks the slot runners are started through RoutineHelper, so they show up in
        // its RoutineCount.
        pool->Initialization({}, {});
        return pool;
    }

    // Like Steps, but runs until stopped and holds an Alive while it lives.
    engine::Routine Forever(std::string name, [[maybe_unused]] Alive held) {
        // The loop has no exit, so the held Alive goes away when the coroutine frame is destroyed
        // from outside.
        for (int i = 0;; ++i) {
            log.push_back(name + std::to_string(i) + "@" + std::to_string(FrameCount()));
            co_await engine::WaitForNextFrame{};
        }
    }

    int alive = 0;
};

TEST_F(RoutinePoolTest, ATaskBeyondThePoolSizeQueuesAndStartsUnderItsOwnIDWhenASlotFrees) {
    auto pool = MakePool(2);
    EXPECT_EQ(RoutineHelper::RoutineCount(), 2) << "one runner per slot";

    const auto a = pool->StartRoutine(Steps("a", 2));
    const auto b = pool->StartRoutine(Steps("b", 4));
    const auto c = pool->StartRoutine(Steps("c", 3));
    EXPECT_EQ(a.RoutineID, kFirstID);
    EXPECT_EQ(a.ExecuteResult, Result::ImmediateExecute);
    EXPECT_EQ(b.RoutineID, kFirstID + 1);
    EXPECT_EQ(b.ExecuteResult, Result::ImmediateExecute);
    EXPECT_EQ(c.RoutineID, kFirstID + 2);
    EXPECT_EQ(c.ExecuteResult, Result::QueueWait);
    EXPECT_EQ(pool->RoutineWaitQueueCount(), 1);
    EXPECT_EQ(pool->GetRuningRoutineCount(), 2);
    EXPECT_FALSE(pool->HasRoutineIdle());
    EXPECT_TRUE(log.empty()) << "a slot steps its task from its runner's next frame";

    Frames(4);  // a ends on frame 3, c takes its slot and steps on frame 4
    // Task a logs on frames 1 and 2 and ends when resumed on frame 3. Its slot passes to c in that
    // frame, but c first steps on the next one.
    EXPECT_EQ(log, (Log{"a0@1", "b0@1", "a1@2", "b1@2", "b2@3", "c0@4", "b3@4"}));
    EXPECT_EQ(pool->RoutineWaitQueueCount(), 0);
    EXPECT_FALSE(pool->StopRoutine(a.RoutineID)) << "an ended task's ID matches nothing";
    EXPECT_TRUE(pool->StopRoutine(c.RoutineID));
    Frames(3);
    EXPECT_EQ(log.back(), "c1@5") << "c, stopped by its own ID, takes one more step";
    EXPECT_EQ(pool->GetIdleRoutineCount(), 2);
    EXPECT_FALSE(pool->HasRoutineRuning());
}

TEST_F(RoutinePoolTest, SoftStopDropsAQueuedTaskUnrunAndLetsARunningOneTakeExactlyOneMoreStep) {
    auto pool = MakePool(1);
    const auto running = pool->StartRoutine(Forever("a", Alive(alive)));
    const auto queued = pool->StartRoutine(Forever("q", Alive(alive)));
    const auto next = pool->StartRoutine(Steps("n", 1));
    EXPECT_TRUE(pool->StopRoutine(queued.RoutineID));
    EXPECT_EQ(pool->RoutineWaitQueueCount(), 1);
    EXPECT_EQ(alive, 1) << "the queued task is dropped at once";

    Frames(2);
    EXPECT_TRUE(pool->StopRoutine(running.RoutineID));
    EXPECT_EQ(alive, 1) << "a running task finishes its next step first";
    Frames(3);
    // The stop came after frame 2, so a2 on frame 3 is the one extra step; the slot then goes to
    // n, which steps on frame 4.
    EXPECT_EQ(log, (Log{"a0@1", "a1@2", "a2@3", "n0@4"}));
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(pool->StopRoutine(running.RoutineID));
    // One past the last ID given out, so no task has it.
    EXPECT_FALSE(pool->StopRoutine(next.RoutineID + 1));
}

TEST_F(RoutinePoolTest, ATaskEndingInTheStepOfItsSoftStopLeavesTheNextTaskAlone) {
    auto pool = MakePool(1);
    std::int64_t selfID = 0;
    // The closure has to stay a named local while the coroutine runs: the captures are reached
    // through the closure object and are not copied into the coroutine frame.
    auto stopsItselfAndEnds = [&]() -> engine::Routine {
        co_await engine::WaitForNextFrame{};
        EXPECT_TRUE(pool->StopRoutine(selfID));
        log.push_back("a ends");
    };
    // Assigning the ID after the start is early enough, because the slot first steps its task on
    // the next frame.
    selfID = pool->StartRoutine(stopsItselfAndEnds()).RoutineID;
    pool->StartRoutine(Steps("b", 3));
    Frames(6);
    // All three steps of b must appear. A stop request left over from a would end b after its
    // first step.
    EXPECT_EQ(log, (Log{"a ends", "b0@3", "b1@4", "b2@5"}));
}

TEST_F(RoutinePoolTest, ImmediateStopDropsTheTaskNowAndTheFreedSlotWaitsForSomeTaskToEnd) {
    auto pool = MakePool(2);
    const auto a = pool->StartRoutine(Forever("a", Alive(alive)));
    pool->StartRoutine(Steps("b", 3));
    const auto queued = pool->StartRoutine(Steps("x", 1));
    pool->StartRoutine(Steps("c", 1));
    // Takes x out of the queue, so c is the one task still waiting.
    pool->ImmediateStopRoutine(queued.RoutineID);
    EXPECT_EQ(pool->RoutineWaitQueueCount(), 1);
    Frame();

    pool->ImmediateStopRoutine(a.RoutineID);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(pool->GetIdleRoutineCount(), 1);
    EXPECT_EQ(pool->RoutineWaitQueueCount(), 1) << "c waits although a slot is idle";
    EXPECT_EQ(RoutineHelper::RoutineCount(), 2) << "the slot's runner was replaced";

    Frames(4);  // b ends on frame 4; c takes the first idle slot, a's
    // Task b ends on frame 4 and that end brings c in, with its first step on frame 5.
    EXPECT_EQ(log, (Log{"a0@1", "b0@1", "b1@2", "b2@3", "c0@5"}));
    pool->ImmediateStopRoutine(a.RoutineID);  // matches nothing now
    EXPECT_EQ(RoutineHelper::RoutineCount(), 2);
}

TEST_F(RoutinePoolTest, ImmediateStopAllResetsEverySlotAndEmptiesTheQueue) {
    auto pool = MakePool(2);
    for (int i = 0; i < 4; ++i) pool->StartRoutine(Forever("t", Alive(alive)));
    Frame();
    pool->ImmediateStopAllRoutines();
    // Two of the four tasks were running and two were queued; the frames of both kinds must be
    // destroyed.
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(pool->RoutineWaitQueueCount(), 0);
    EXPECT_EQ(pool->GetIdleRoutineCount(), 2);
    EXPECT_EQ(RoutineHelper::RoutineCount(), 2);

    log.clear();
    const auto after = pool->StartRoutine(Steps("n", 1));
    // The four earlier tasks used the offsets 0 to 3, the two that never ran among them.
    EXPECT_EQ(after.RoutineID, kFirstID + 4) << "IDs go on";
    Frame();
    EXPECT_EQ(log, (Log{"n0@2"}));
}

TEST_F(RoutinePoolTest, ATaskMayStopItselfImmediately) {
    auto pool = MakePool(1);
    std::int64_t selfID = 0;
    // The unnamed parameter still lives in the coroutine frame, so the counter tells when that
    // frame is destroyed.
    auto stopsItself = [&](Alive) -> engine::Routine {
        co_await engine::WaitForNextFrame{};
        pool->ImmediateStopRoutine(selfID);
        log.push_back("rest of the step");
        co_await engine::WaitForNextFrame{};
        log.push_back("never");
    };
    selfID = pool->StartRoutine(stopsItself(Alive(alive))).RoutineID;
    pool->StartRoutine(Steps("q", 1));
    Frames(3);
    // The stop comes from inside the running step, so the code goes on to its next co_await and is
    // not resumed after it.
    EXPECT_EQ(log, (Log{"rest of the step"}));
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(pool->GetIdleRoutineCount(), 1);
    // As with an immediate stop from outside, the freed slot does not fetch the queued task.
    EXPECT_EQ(pool->RoutineWaitQueueCount(), 1);
    EXPECT_EQ(RoutineHelper::RoutineCount(), 1);
}

TEST_F(RoutinePoolTest, ASlotWaitsOnWhatItsTaskWaitsOn) {
    auto pool = MakePool(1);
    auto child = [&]() -> engine::Routine {
        log.push_back("child@" + std::to_string(FrameCount()));
        co_await engine::WaitForNextFrame{};
        log.push_back("child end@" + std::to_string(FrameCount()));
    };
    bool open = false;
    auto task = [&]() -> engine::Routine {
        co_await engine::WaitForSeconds{1.0f};
        log.push_back("seconds@" + std::to_string(FrameCount()));
        co_await child();
        log.push_back("after child@" + std::to_string(FrameCount()));
        co_await engine::WaitUntil{[&] { return open; }};
        log.push_back("open@" + std::to_string(FrameCount()));
    };
    pool->StartRoutine(task());
    Frames(8, 0.25f);  // first step on frame 1 at 0.25 s; 1 s later is frame 5
    open = true;
    Frame(0.25f);
    // A child takes its first step in the frame that awaits it, and its parent goes on in the
    // frame in which the child ends. The condition turns after frame 8 and is seen on frame 9.
    EXPECT_EQ(log, (Log{"seconds@5", "child@5", "child end@6", "after child@6", "open@9"}));
}

TEST_F(RoutinePoolTest, TryStartRunsOutsideThePoolWhenNoSlotIsIdle) {
    auto pool = MakePool(1);
    EXPECT_TRUE(pool->TryStartRoutineInPool(Steps("in", 2)));
    // False means "not in the pool", not "not started": the task still runs.
    EXPECT_FALSE(pool->TryStartRoutineInPool(Steps("out", 2)));
    EXPECT_EQ(pool->RoutineWaitQueueCount(), 0);
    Frame();
    // The outside task steps inside the starting call, on frame 0, while the pooled one waits for
    // its slot's runner on frame 1.
    EXPECT_EQ(log, (Log{"out0@0", "in0@1", "out1@1"}));
}

TEST_F(RoutinePoolTest, CustomCreatorAndTerminatorServeTheSlotRunners) {
    auto* runner = world.CreateObject("Owner")->AddComponent<shopfloor::RoutineRunner>();
    int created = 0, stopped = 0;
    auto pool = RoutineHelper::Factory().CreateRoutinePool(2, 0);
    // A pool takes no task before Initialization, and Initialization itself may be called once.
    EXPECT_THROW(pool->StartRoutine(Steps("early", 1)), std::logic_error);
    pool->Initialization(
        [&](engine::Routine routine) {
            ++created;
            return runner->StartRoutine(std::move(routine));
        },
        [&](engine::RoutineHandle handle) {
            ++stopped;
            runner->StopRoutine(handle);
        });
    EXPECT_TRUE(pool->IsInitialized());
    EXPECT_THROW(pool->Initialization({}, {}), std::logic_error);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(runner->RunningRoutineCount(), 2);

    const auto task = pool->StartRoutine(Forever("t", Alive(alive)));
    Frame();
    pool->ImmediateStopRoutine(task.RoutineID);
    // An immediate stop ends the slot's runner through the terminator and makes a new one through
    // the creator: 2 + 1 = 3 created.
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(created, 3);
    EXPECT_EQ(RoutineHelper::RoutineCount(), 0) << "the facade was not used";

    pool.reset();
    // Destroying the pool stops the runners of both slots, 1 + 2 = 3. The hooks are called then,
    // so what they capture by reference must outlive the pool.
    EXPECT_EQ(stopped, 3);
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
}

TEST(RoutinePoolIDTest, IDsRunUpToOneBelowTheLargestThenRestartAboveTheSmallest) {
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // The largest value is skipped, and the restart skips the smallest, which a pool has already
    // used as its first ID.
    const std::int64_t cases[][2] = {
        {min, min + 1}, {-1, 0}, {41, 42}, {max - 2, max - 1}, {max - 1, min + 1},
    };
    for (const auto& c : cases) EXPECT_EQ(RoutinePool::NextRoutineID(c[0]), c[1]) << c[0];
}

}  // namespace
