/*
 * Checks what LogCapture records and when Log::Wants reports that a level has a taker. Sinks,
 * captures and the console each count as takers, so the second test adds and removes them one at a
 * time and asks again after each change.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/Log.h"

TEST(EngineLog, CaptureRecordsLinesByLevel) {
    engine::LogCapture capture;
    engine::Log::Info("hello");
    engine::Log::Warning("careful");
    // Text matches as a substring: "hell" finds "hello".
    EXPECT_EQ(capture.Count(engine::LogLevel::Info, "hell"), 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
    EXPECT_FALSE(capture.Contains("nothing"));
}

TEST(EngineLog, ALineIsWantedOnlyWhereASinkOrTheConsoleTakesItsLevel) {
    using engine::LogLevel;
    // With the console on, Info could be wanted whatever the sinks take.
    engine::Log::DisableConsole();
    // The test's own sink takes errors only.
    EXPECT_FALSE(engine::Log::Wants(LogLevel::Info));
    EXPECT_TRUE(engine::Log::Wants(LogLevel::Error));

    int warnings = 0;
    int infos = 0;
    const int id = engine::Log::AddSink(
        [&](LogLevel level, std::string_view) { ++(level == LogLevel::Info ? infos : warnings); }, LogLevel::Warning);
    EXPECT_FALSE(engine::Log::Wants(LogLevel::Info));
    EXPECT_TRUE(engine::Log::Wants(LogLevel::Warning));
    engine::Log::Info("quiet");
    engine::Log::Warning("loud");
    EXPECT_EQ(infos, 0);
    EXPECT_EQ(warnings, 1);
    engine::Log::RemoveSink(id);

    {
        const engine::LogCapture capture;
        EXPECT_TRUE(engine::Log::Wants(LogLevel::Info));
    }
    EXPECT_FALSE(engine::Log::Wants(LogLevel::Info));
    engine::Log::EnableConsole(LogLevel::Info);
    EXPECT_TRUE(engine::Log::Wants(LogLevel::Info));
    engine::Log::DisableConsole();
}
