/*
 * Exercises the simulated ad panels through the SDK manager: a show request brings a panel up, and
 * a close click, a hide request or the scripted viewer takes it down. The fixture first copies the
 * panel templates into the test's own asset directory, from which the scenes are built. The tests
 * then check visibility, callbacks, the handlers left on the buttons and the video's countdown.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/ui/UiRect.h"
#include "infrastructure/saveload/RavoTool.h"
#include "meta/ads/UiCanvas_Icon.h"
#include "meta/ads/UiCanvas_RewardVideo.h"
#include "tests/meta/AdsFixture.h"

namespace shopfloor::testing {
namespace {

// The game's five simulated ad panels, as the boot scene places them.
const char* Panels = R"({"template": "UI/Ads/Banner", "name": "SimulatedBanner"},
  {"template": "UI/Ads/BigNative", "name": "SimulatedBigNative"},
  {"template": "UI/Ads/Icon", "name": "SimulatedIcon"},
  {"template": "UI/Ads/Inters", "name": "SimulatedInters"},
  {"template": "UI/Ads/RewardVideo", "name": "SimulatedRewardVideo"})";

class AdPanelsTest : public AdsFixture {
protected:
    AdPanelsTest() {
        std::filesystem::create_directories(dir / "templates/UI");
        // Creates the Ads directory itself and brings over the files directly in it; without the
        // recursive option, subdirectories would be left out. It has to happen before a test loads
        // a scene that names these templates.
        std::filesystem::copy(std::filesystem::path(SHOPFLOOR_DEFAULT_ASSETS) / "templates/UI/Ads",
                              dir / "templates/UI/Ads");
    }
    void LoadPanels(bool scriptedViewer = false) {
        // Begins the session again, after the fixture's own Begin, so that the choice of viewer is
        // in place before the panels load.
        AdsSession::Begin(AdsMode::Sim, scriptedViewer);
        LoadAds("XiaoMi", Panels);
    }
    bool Shown(const std::string& panel) { return Object(panel).ActiveSelf(); }
    engine::UiButton& Close(const std::string& panel) { return Get<engine::UiButton>(panel + "/Panel/AD/Close"); }
    UiCanvas_RewardVideo& Video() { return Get<UiCanvas_RewardVideo>("SimulatedRewardVideo"); }
    std::string VideoText() { return Get<engine::UiText>("SimulatedRewardVideo/Panel/AD/Countdown").text; }
};

TEST_F(AdPanelsTest, PanelsStartHiddenAndOutliveTheSceneWhileFirstIntoGame) {
    LoadPanels();
    for (const char* panel :
         {"SimulatedBanner", "SimulatedBigNative", "SimulatedIcon", "SimulatedInters", "SimulatedRewardVideo"}) {
        EXPECT_FALSE(Shown(panel)) << panel;
        EXPECT_EQ(Object(panel).GetScene(), &world->PersistentScene()) << panel;
    }
}

TEST_F(AdPanelsTest, AnInterstitialShowsAndItsCloseAnswers106AndRemovesItsHandlers) {
    LoadPanels();
    engine::LogCapture log;
    int closed = 0;
    Ads().ShowInters([&] { ++closed; }, nullptr);
    EXPECT_TRUE(Shown("SimulatedInters"));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "show"), 1);
    Frames(30);
    EXPECT_TRUE(Shown("SimulatedInters")) << "no viewer: it waits for the player";
    ASSERT_TRUE(Close("SimulatedInters").Click());
    EXPECT_FALSE(Shown("SimulatedInters"));
    EXPECT_EQ(closed, 1);
    // The handler added on showing is gone, so a later showing cannot answer this one's callback
    // again.
    EXPECT_TRUE(Close("SimulatedInters").onClick.Empty());
}

TEST_F(AdPanelsTest, BannersAndBigNativesCloseOnTheirHideEvents) {
    LoadPanels();
    engine::LogCapture log;
    Ads().ShowBigNative();
    EXPECT_TRUE(Shown("SimulatedBigNative"));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "show"), 0) << "the big native shows without a log line";
    Ads().ShowBanner("0");  // hides the big native first
    EXPECT_FALSE(Shown("SimulatedBigNative"));
    EXPECT_TRUE(Shown("SimulatedBanner"));
    Ads().HidenBanner();
    EXPECT_FALSE(Shown("SimulatedBanner"));
    EXPECT_TRUE(Close("SimulatedBanner").onClick.Empty());
}

TEST_F(AdPanelsTest, TheIconIsPlacedOnItsCanvasAndOnlyHidden) {
    LoadPanels();
    Ads().ShowFloatIcon(0.5f, 0.5f);
    EXPECT_TRUE(Shown("SimulatedIcon"));
    const engine::Vector2 at = Get<engine::UiRect>("SimulatedIcon/Panel").offset;
    EXPECT_FLOAT_EQ(at.x, 1280);
    EXPECT_FLOAT_EQ(at.y, -2300);
    Ads().HidenFloatIcon();
    EXPECT_FALSE(Shown("SimulatedIcon"));
    Ads().ShowFloatIcon(0.1f, 0.2f);
    // A hide request leaves the handler of the first showing on the button and the second showing
    // adds its own, which makes two. The click below still closes the panel with both in place.
    EXPECT_EQ(Close("SimulatedIcon").onClick.Count(), 2u) << "a handler per showing, none removed";
    ASSERT_TRUE(Close("SimulatedIcon").Click());
    EXPECT_FALSE(Shown("SimulatedIcon"));
}

TEST_F(AdPanelsTest, TheRewardedVideoCountsDownThenItsCloseGrantsAndItsSkipDoesNot) {
    LoadPanels();
    std::string ran;
    // The callbacks append to one string, so a single comparison tells which ran, how often and in
    // what order: S for success and F for failure, in lower case for the second video.
    Ads().ShowReward([&] { ran += "S"; }, [&] { ran += "F"; });
    EXPECT_TRUE(Shown("SimulatedRewardVideo"));
    EXPECT_EQ(VideoText(), "奖励 3 秒");
    EXPECT_FALSE(Object("SimulatedRewardVideo/Panel/AD/Close").ActiveSelf()) << "no closing during the video";
    // 63 frames, three past the first full second, so the check does not sit right on the change
    // of text. The two seconds added below reach 3.05 s, just past the end of the three-second
    // countdown.
    Seconds(1.05f);
    EXPECT_EQ(VideoText(), "奖励 2 秒");
    EXPECT_EQ(Video().SecondsLeft(), 2);
    Seconds(2);
    EXPECT_EQ(VideoText(), "奖励已获得");
    EXPECT_EQ(Video().SecondsLeft(), 0);
    ASSERT_TRUE(Close("SimulatedRewardVideo").Click());
    EXPECT_EQ(ran, "S");
    EXPECT_FALSE(Shown("SimulatedRewardVideo"));

    Ads().ShowReward([&] { ran += "s"; }, [&] { ran += "f"; });
    Seconds(0.5f);
    ASSERT_TRUE(Get<engine::UiButton>("SimulatedRewardVideo/Panel/AD/Skip").Click());
    // The skipped video added only its f, and the first video's callbacks did not run a second
    // time.
    EXPECT_EQ(ran, "Sf");
    EXPECT_FALSE(Shown("SimulatedRewardVideo"));
    // Two videos were shown but only the one watched to its end counts as granted.
    EXPECT_EQ(Reached().reward_granted, 1);
}

TEST_F(AdPanelsTest, TheScriptedViewerWatchesVideosAndClosesInterstitialsAfterASecond) {
    LoadPanels(true);
    int closed = 0;
    int granted = 0;
    Ads().ShowInters([&] { ++closed; }, nullptr);
    // 57 frames stop short of one second, and the six after them pass it at 63. The video below is
    // bracketed the same way: 174 frames, then 186, around its end at 180.
    Seconds(0.95f);
    EXPECT_EQ(closed, 0);
    Seconds(0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown("SimulatedInters"));

    Ads().ShowReward([&] { ++granted; }, nullptr);
    Seconds(2.9f);
    EXPECT_EQ(granted, 0);
    Seconds(0.2f);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(Shown("SimulatedRewardVideo"));
}

TEST_F(AdPanelsTest, APanelWithoutItsCloseButtonIsNamedInTheLog) {
    // Declared before the load, as is the log capture, because the error is logged while LoadAds
    // runs.
    testsupport::ExpectLoggedErrors();
    engine::LogCapture log;
    // The object has no children, so the path to its close button leads nowhere.
    LoadAds("XiaoMi", R"({"name": "Broken", "components": [{"type": "UiCanvas_Inters"}, {"type": "UiCanvas"}]})");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Broken: the simulated ad panel has no Panel/AD/Close"), 1);
    Ads().ShowInters(nullptr, nullptr);  // shows, and nothing breaks
    EXPECT_TRUE(Object("Broken").ActiveSelf());
}

}  // namespace
}  // namespace shopfloor::testing
