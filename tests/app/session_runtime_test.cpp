// Each game session runs in an engine runtime of its own: two sessions one
// after the other, and a session after a test that changed the state around
// it, play the same.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "engine/platform/Network.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/store/Prefs.h"
#include "infrastructure/debug/Debuger.h"
#include "infrastructure/saveload/RavoTool.h"
#include "infrastructure/services/AllServices.h"
#include "infrastructure/states/BootstrapState.h"
#include "meta/ads/AdScreenArea.h"
#include "meta/boosts/EarnRateBoost.h"
#include "meta/sdk/GameSetting.h"
#include "meta/progress/GoalBoard.h"
#include "meta/progress/OfflineEarnings.h"
#include "meta/boosts/Prop.h"
#include "meta/sdk/SDKManager.h"
#include "meta/sdk/SdkCallback.h"
#include "meta/ads/SimulatedAdPanel.h"
#include "meta/sdk/SimulatedSdk.h"
#include "meta/sdk/TimerTool.h"
#include "tests/support/MainSceneFixture.h"
#include "utils/clock/CloudClock.h"
#include "utils/pictures/SimpleScreenshoter.h"
#include "utils/routines/RoutineHelper.h"

namespace shopfloor::testing {
namespace {

class SessionRuntimeTest : public MainSceneFixture {
protected:
    // Boots a session and plays ten seconds of its game loop: its summary and
    // the next number its random source would give.
    std::pair<std::string, std::uint64_t> Play() {
        Boot();
        EXPECT_EQ(RavoTool::EarnRate, 1);
        EXPECT_EQ(RavoTool::ADTime, 0);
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

// The game layers' state of a run (the services, the earn rate, the ad
// countdown, the network clock, the debug log, the routines, ...) goes with
// its session, and a session neither sees nor changes the state around it.
TEST_F(SessionRuntimeTest, TheGameLayersStateOfARunGoesWithItsSession) {
    const auto first = Play();

    RavoTool::EarnRate = 3;
    RavoTool::ADTime = 7;
    CloudClock::currentState = CloudClock::State::FailedToInitialize;
    CloudClock::errorMessage = "left by the test";
    BootstrapState::MainSceneName = "NoSuchScene";
    SimpleScreenshoter::index = 5;
    EXPECT_EQ(Play(), first) << "after the test changed the game layers' state around the session";
    EXPECT_EQ(RavoTool::EarnRate, 3) << "a session leaves the state around it alone";
    EXPECT_EQ(RavoTool::ADTime, 7);
    EXPECT_EQ(CloudClock::currentState, CloudClock::State::FailedToInitialize);
    EXPECT_EQ(BootstrapState::MainSceneName, "NoSuchScene");
    EXPECT_EQ(SimpleScreenshoter::index, 5);
    EXPECT_EQ(AllServices::Container().Registered().size(), 0u) << "the session's services were its own";

    // What a session changes in its own run is gone with it.
    Boot();
    Frames(60);
    EXPECT_GT(AllServices::Container().Registered().size(), 0u);
    EXPECT_GT(RoutineHelper::RoutineCount(), 0);
    RavoTool::EarnRate = 2;
    RavoTool::ADTime = 90;
    RavoTool::IsFirstIntoGame = false;
    Debuger::EnableLog = false;
    CloudClock::failureDetail = engine::LogLevel::Error;
    SimpleScreenshoter::index = 9;
    session.reset();
    EXPECT_TRUE(Debuger::EnableLog) << "the start switched the session's debug log off, not the test's";
    EXPECT_EQ(RavoTool::EarnRate, 3);
    EXPECT_EQ(SimpleScreenshoter::index, 5);
    EXPECT_EQ(Play(), first) << "a session after one that changed its own run";
}

// The meta layer's state of a run (the boost timers, the ad pacing and its
// counters, the goal board, the offline earnings) is the session's too.
TEST_F(SessionRuntimeTest, TheMetaLayersStateOfARunGoesWithItsSession) {
    const auto first = Play();

    // Around the session: an ad layer in another state altogether.
    SDKManager::Stats().banner = 40;
    SDKManager::mShowIntersOffestTime = 99.0f;
    TimerTool::IsHaveShowSplash = true;
    TimerTool::IsFirstShowInters = false;
    SimulatedSdk::Settings->videoReady = false;
    GameSetting::ChannelOverride = ChannelType::NoAd;
    SdkCallback::IsShowLogin = true;
    Prop::Started().earn = 6;
    AdScreenArea::SetBigNative(70);
    EXPECT_EQ(Play(), first) << "after the test changed the meta layer's state around the session";
    EXPECT_EQ(SDKManager::Stats().banner, 40) << "a session leaves the state around it alone";
    EXPECT_EQ(SDKManager::mShowIntersOffestTime, 99.0f);
    EXPECT_TRUE(TimerTool::IsHaveShowSplash);
    EXPECT_FALSE(SimulatedSdk::Settings->videoReady);
    EXPECT_TRUE(GameSetting::ChannelOverride == ChannelType::NoAd);
    EXPECT_EQ(Prop::Started().earn, 6);
    EXPECT_EQ(AdScreenArea::BigNative(), 70.0f);
    SDKManager::Stats() = {};
    TimerTool::IsHaveShowSplash = false;
    TimerTool::IsFirstShowInters = true;
    SdkCallback::IsShowLogin = false;
    Prop::Started() = {};
    AdScreenArea::SetBigNative(0);
    GameSetting::ChannelOverride = std::nullopt;

    // Inside the session: what it has and what it changes goes with it.
    Boot();
    Frames(60);
    EXPECT_TRUE(SDKManager::HasInstance());
    EXPECT_GT(SDKManager::Stats().splash, 0) << "the start asked for the run's splash";
    EXPECT_TRUE(TimerTool::IsHaveShowSplash);
    EXPECT_NE(GoalBoard::Instance(), nullptr);
    EXPECT_NE(OfflineEarnings::Instance(), nullptr);
    EarnRateBoost::Start(100);
    ++Prop::Started().move;
    SDKManager::mShowBannerOffestTime = 30.0f;
    TimerTool::LastDateTime = 5.0;
    AdScreenArea::SetBigNative(50);
    Frames(60);
    EXPECT_TRUE(EarnRateBoost::Running());
    EXPECT_GT(SimulatedAdPanel::ShownCount(), 0);
    session.reset();

    EXPECT_FALSE(EarnRateBoost::Running());
    EXPECT_EQ(EarnRateBoost::SecondsLeft(), 0.0f);
    EXPECT_EQ(RavoTool::EarnRate, 1);
    EXPECT_EQ(Prop::Started().move, 0);
    EXPECT_FALSE(SDKManager::HasInstance());
    EXPECT_EQ(SDKManager::Stats().splash, 0);
    EXPECT_EQ(SDKManager::mShowBannerOffestTime, 0.0f);
    EXPECT_FALSE(TimerTool::IsHaveShowSplash);
    EXPECT_FALSE(TimerTool::LastDateTime->has_value());
    EXPECT_FALSE(SdkCallback::IsShowLogin);
    EXPECT_EQ(SimulatedAdPanel::ShownCount(), 0);
    EXPECT_EQ(AdScreenArea::BigNative(), 0.0f);
    EXPECT_EQ(GoalBoard::Instance(), nullptr);
    EXPECT_EQ(OfflineEarnings::Instance(), nullptr);
    EXPECT_EQ(OfflineEarnings::ThisRun().seconds, 0);
    EXPECT_EQ(Play(), first) << "a session after one that changed its own run";
}

}  // namespace
}  // namespace shopfloor::testing
