#include <gtest/gtest.h>

#include "engine/core/FrameStats.h"

namespace {

TEST(FrameStats, NearestRankPercentiles) {
    engine::FrameStats stats(1000.0);
    EXPECT_EQ(stats.Median(), 0) << "no frames yet";
    for (int ms = 100; ms >= 1; --ms) stats.Add(0.001 * ms);  // arrival order does not matter
    EXPECT_DOUBLE_EQ(stats.Median(), 0.050);
    EXPECT_DOUBLE_EQ(stats.Percentile(99), 0.099);
    EXPECT_DOUBLE_EQ(stats.Percentile(100), 0.100);
    EXPECT_DOUBLE_EQ(stats.Percentile(1), 0.001);
}

TEST(FrameStats, OnlyTheLastSecondsCount) {
    engine::FrameStats stats(1.0);
    stats.Add(0.5);  // a stall at the start
    for (int i = 0; i < 40; ++i) stats.Add(0.010);
    EXPECT_DOUBLE_EQ(stats.Percentile(100), 0.5) << "still inside the last second";
    for (int i = 0; i < 110; ++i) stats.Add(0.010);
    EXPECT_DOUBLE_EQ(stats.Percentile(100), 0.010) << "the stall has dropped out";
    EXPECT_NEAR(static_cast<double>(stats.Count()), 100, 1);

    // A frame longer than the window is kept on its own.
    stats.Add(3.0);
    EXPECT_EQ(stats.Count(), 1u);
}

}  // namespace
