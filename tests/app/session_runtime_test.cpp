// Each game session runs in an engine runtime of its own: two sessions one
// after the other, and a session after a test that changed the state around
// it, play the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "engine/platform/Network.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/store/Prefs.h"
#include "tests/support/MainSceneFixture.h"

namespace shopfloor::testing {
namespace {

class SessionRuntimeTest : public MainSceneFixture {
protected:
    // Boots a session and plays ten seconds of its game loop: its summary and
    // the next number its random source would give.
    std::pair<std::string, std::uint64_t> Play() {
        Boot();
        EXPECT_EQ(engine::Screen::Width(), engine::Screen::kDefaultWidth);
        EXPECT_FALSE(engine::Platform::IsEditor());
        EXPECT_FALSE(engine::Platform::QuitRequested());
        EXPECT_TRUE(engine::Network::IsReachable());
        Frames(600);
        std::pair<std::string, std::uint64_t> result{session->Summary().dump(), engine::Random::NextBits()};
        session.reset();
        return result;
    }
};

TEST_F(SessionRuntimeTest, EverySessionStartsFromTheSameFreshState) {
    const auto first = Play();
    EXPECT_EQ(Play(), first) << "a second session in the same process";

    engine::Prefs::Store().SetInt("CoinsCount", 99999);
    engine::Random::Seed(12345);
    engine::Screen::SetSize(333, 222);
    engine::Platform::SetEditor(true);
    engine::Platform::RequestQuit();
    engine::Network::SetReachable(false);
    EXPECT_EQ(Play(), first) << "after the test changed the store, the random source, the screen and the platform";

    EXPECT_EQ(engine::Screen::Width(), 333) << "a session leaves the state around it alone";
    EXPECT_EQ(engine::Prefs::Store().GetInt("CoinsCount"), 99999);
}

}  // namespace
}  // namespace shopfloor::testing
