#pragma once
// A world to run the network clock in, a known time zone (so that dates with
// a UTC offset read the same on every machine) and a clean clock before and
// after each test.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

#include "engine/scene/World.h"
#include "utils/clock/CloudClock.h"
#include "utils/routines/RoutineHelper.h"

namespace testsupport {

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (_old) {
            setenv("TZ", _old->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> _old;
};

class ClockFixture : public ::testing::Test {
protected:
    ClockFixture() {
        shopfloor::RoutineHelper::EndRun();
        shopfloor::CloudClock::Reset();
    }
    ~ClockFixture() override {
        shopfloor::CloudClock::SetTransport(nullptr);
        shopfloor::CloudClock::Reset();
    }

    engine::RoutineHandle Start(std::vector<shopfloor::BaseClock> servers, int maxRetries) {
        return shopfloor::RoutineHelper::StartRoutine(
            shopfloor::CloudClock::InitializeCloudClock(std::move(servers), maxRetries));
    }
    void Frame() { world.Step(1.0f / 60.0f); }
    // Frames until the clock's run has ended; with `realWait` each frame also
    // gives a loopback server a moment (bounded: a broken run fails the test).
    int FramesUntilDone(bool realWait = false) {
        int frames = 0;
        while (shopfloor::CloudClock::IsRunning() && frames < 20000) {
            Frame();
            ++frames;
            if (realWait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(shopfloor::CloudClock::IsRunning()) << "the clock never finished";
        return frames;
    }

    ScopedTimeZone zone{"UTC0"};
    engine::World world;
};

inline shopfloor::BaseClock Server(const std::string& url, std::string format = "yyyy-MM-dd'T'HH:mm:ss.ffffffzzz") {
    return {url, url, std::move(format)};
}

}  // namespace testsupport
