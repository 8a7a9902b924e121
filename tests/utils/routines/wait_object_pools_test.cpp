/*
 * Checks the pools that lend out wait objects, first the pool template alone with a counted type,
 * then the pools RoutineHelper uses. A pool may hand out more objects than it was filled with, but
 * its queue never grows past its size.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/utils/routines/RoutineFixture.h"
#include "utils/routines/RoutineHelper.h"
#include "utils/routines/RoutineHelper_SimplePool.h"

namespace {

using shopfloor::RoutineHelper;

struct Counted {
    explicit Counted(int& liveCount, int number) : live(liveCount), id(number) { ++live; }
    // Together with the constructor this shows whether a dropped object is really destroyed.
    ~Counted() { --live; }
    int& live;
    int id;
};

TEST(SimplePoolTest, FillsUpFrontGrowsWhenEmptyAndDropsWhatAFullQueueCannotTake) {
    int live = 0, made = 0;
    shopfloor::RoutineHelper_SimplePool<Counted> pool(2, [&] { return std::make_unique<Counted>(live, made++); });
    EXPECT_EQ(pool.QueueCount(), 2);
    EXPECT_EQ(made, 2);

    auto a = pool.Spawn();
    auto b = pool.Spawn();
    auto c = pool.Spawn();  // the queue is empty: a new one
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pool.QueueCount(), 0);

    pool.Despawn(std::move(b));
    pool.Despawn(std::move(a));
    pool.Despawn(std::move(c));  // full: dropped
    EXPECT_EQ(pool.QueueCount(), 2);
    EXPECT_EQ(live, 2);
    // b went back before a, so its number 1 comes out first.
    EXPECT_EQ(pool.Spawn()->id, 1) << "oldest returned first";
    EXPECT_EQ(pool.Spawn()->id, 0);
}

class WaitPoolsTest : public testsupport::RoutineFixture {};

TEST_F(WaitPoolsTest, PoolTotalSizeStartsAtFourHundredAndNeverExceedsIt) {
    EXPECT_EQ(RoutineHelper::PoolTotalSize(), 400);
    int calls = 0;
    for (int i = 0; i < 150; ++i) RoutineHelper::DelayInvoke([&] { ++calls; }, 0.1f, false);
    for (int i = 0; i < 120; ++i) RoutineHelper::WaitUntil([&] { return calls > 0; }, [] {});
    EXPECT_EQ(RoutineHelper::WaitForSecondsPool().QueueCount(), 0);
    EXPECT_EQ(RoutineHelper::WaitUntilPool().QueueCount(), 0);
    // Both pools used here, of 100 each, are empty; the 50 and 20 extra objects were made on
    // demand and are not counted.
    EXPECT_EQ(RoutineHelper::PoolTotalSize(), 200);

    Frames(10);
    EXPECT_EQ(calls, 150);
    EXPECT_EQ(RoutineHelper::RoutineCount(), 0);
    // Of the 150 returned objects 100 fit and 50 are dropped.
    EXPECT_EQ(RoutineHelper::WaitForSecondsPool().QueueCount(), 100);
    EXPECT_EQ(RoutineHelper::PoolTotalSize(), 400);
}

}  // namespace
