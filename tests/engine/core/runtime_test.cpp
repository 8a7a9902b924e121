/*
 * Checks that the engine's global facades work through the current Runtime: without one they
 * throw, and a nested one gives them fresh state until it goes out of scope. Runtimes behave as a
 * stack, where constructing one makes it current and destroying it brings the enclosing one back.
 * Log lines and the clock reach across that boundary, while screen, platform, network, prefs and
 * random state do not. Components stay tied to the runtime in which their world was made.
 */
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Network.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/store/Prefs.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Runtime;

TEST(Runtime, EveryFacadeWithoutARuntimeIsALogicErrorNamingIt) {
    // Pairs a call with the name that its exception message must contain.
    struct Use {
        const char* facade;
        std::function<void()> call;
    };
    const Use uses[] = {
        {"engine::Prefs", [] { engine::Prefs::Store(); }},
        {"engine::Random", [] { engine::Random::Range(0, 9); }},
        {"engine::Screen", [] { engine::Screen::SetSize(10, 10); }},
        {"engine::Platform", [] { engine::Platform::IsEditor(); }},
        {"engine::Network", [] { engine::Network::IsReachable(); }},
        {"engine::Haptics", [] { engine::Haptics::Play(engine::HapticKind::Success); }},
        {"engine::AudioClips", [] { engine::AudioClips::Find("Beep"); }},
        {"engine::Clock::Pin", [] { engine::Clock::Pin(engine::DateTime{}); }},
        {"engine::World", [] { engine::World world; }},
        {"engine::Camera::Main", [] { engine::Camera::Main(); }},
        {"engine::LogCapture", [] { engine::LogCapture capture; }},
        {"engine::Paths", [] { engine::Paths::SetPersistentDataPath("/tmp/elsewhere"); }},
    };
    testsupport::WithoutRuntime([&] {
        EXPECT_EQ(Runtime::CurrentOrNull(), nullptr);
        for (const Use& use : uses) {
            try {
                use.call();
                // Reached only if the call returned without throwing. An exception of another type
                // is not caught below and fails the test as well.
                ADD_FAILURE() << use.facade << " worked without a runtime";
            } catch (const std::logic_error& e) {
                EXPECT_NE(std::string(e.what()).find(use.facade), std::string::npos) << e.what();
            }
        }
        // Writing a line, reading the real clock and finding the data folder need no runtime.
        EXPECT_NO_THROW(engine::Log::Error("no runtime here"));
        EXPECT_GE(engine::Clock::Now().year, 2024);
        EXPECT_FALSE(engine::Paths::PersistentDataPath().empty());
    });
    EXPECT_NE(Runtime::CurrentOrNull(), nullptr) << "the test's runtime is back";
}

TEST(Runtime, ANestedRuntimeStartsFreshSharesTheLogAndClockAndGivesTheOuterOneBack) {
    // The outer runtime gets its own settings first: the inner one must not see them, and they
    // must still be there after it ends.
    engine::Screen::SetSize(300, 200);
    engine::Platform::SetEditor(true);
    engine::Network::SetReachable(false);
    engine::Prefs::Store().SetInt("coins", 5);
    engine::Random::Seed(99);
    engine::Clock::Pin(engine::DateTime{2030, 1, 1});
    const std::uint64_t outerNext = [] {
        // Draws from a copy, so the outer generator does not advance and its next real draw can be
        // compared with this value.
        engine::RandomGenerator copy = Runtime::Current("test").random;
        return copy.Next();
    }();
    // Created before the inner runtime, to show that a line logged inside also reaches a capture
    // outside.
    engine::LogCapture outer;

    engine::RandomGenerator fresh;
    // A new runtime's random source is expected to match a generator seeded with 0, not the outer
    // seed of 99.
    fresh.Seed(0);
    {
        Runtime inner;
        EXPECT_EQ(&Runtime::Current("test"), &inner);
        EXPECT_NE(inner.Enclosing(), nullptr);
        EXPECT_EQ(engine::Screen::Width(), engine::Screen::kDefaultWidth);
        EXPECT_EQ(engine::Screen::Height(), engine::Screen::kDefaultHeight);
        EXPECT_FALSE(engine::Platform::IsEditor());
        EXPECT_TRUE(engine::Network::IsReachable());
        EXPECT_FALSE(engine::Prefs::Store().HasKey("coins"));
        EXPECT_EQ(engine::Random::NextBits(), fresh.Next());
        EXPECT_EQ(engine::Clock::Now().year, 2030) << "the wall clock is the enclosing runtime's";
        // Until this pin the inner runtime reads the outer date. Its own pin hides that date
        // without changing it, so 2030 is back after the scope.
        engine::Clock::Pin(engine::DateTime{2040, 1, 1});
        EXPECT_EQ(engine::Clock::Now().year, 2040);
        engine::LogCapture own;
        engine::Log::Info("from inside");
        EXPECT_TRUE(own.Contains("from inside"));
        // A late change inside, which must not reach the outer screen size of 300.
        engine::Screen::SetSize(10, 10);
    }
    EXPECT_TRUE(outer.Contains("from inside"));
    EXPECT_EQ(engine::Screen::Width(), 300);
    EXPECT_TRUE(engine::Platform::IsEditor());
    EXPECT_FALSE(engine::Network::IsReachable());
    EXPECT_EQ(engine::Prefs::Store().GetInt("coins"), 5);
    EXPECT_EQ(engine::Random::NextBits(), outerNext) << "the inner runtime drew from its own source";
    EXPECT_EQ(engine::Clock::Now().year, 2030);
}

// A camera leaves the list of the runtime it joined, even when another
// runtime is current by the time its world goes.
TEST(Runtime, ComponentsStayInTheirWorldsRuntime) {
    // Held by pointer so that the world can be destroyed at a chosen moment, while another runtime
    // is current.
    auto world = std::make_unique<engine::World>();
    engine::Camera* camera = world->CreateObject("Camera")->AddComponent<engine::Camera>();
    ASSERT_EQ(engine::Camera::Main(), camera);
    {
        Runtime inner;
        engine::World other;
        EXPECT_EQ(engine::Camera::Main(), nullptr) << "the newest world has no camera";
        // The camera has to leave the outer runtime's list here, although inner is the current
        // one.
        world.reset();
    }
    {
        // Back in the outer runtime, a camera left in its list could still turn up in this lookup
        // as a dangling pointer.
        engine::World again;
        EXPECT_EQ(engine::Camera::Main(), nullptr);
    }
    // The first world went before the one made after it: neither is given back.
    EXPECT_EQ(engine::World::Current(), nullptr);
}

}  // namespace
