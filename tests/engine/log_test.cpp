/*
 * Checks that a LogCapture records lines under their level and finds them by part of their text.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

TEST(EngineLog, CaptureRecordsLinesByLevel) {
    engine::LogCapture capture;
    engine::Log::Info("hello");
    engine::Log::Warning("careful");
    EXPECT_EQ(capture.Count(engine::LogLevel::Info, "hell"), 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
    EXPECT_FALSE(capture.Contains("nothing"));
}
