/*
 * Drives the ad manager against a simulated SDK and checks which requests reach it, which are held
 * back and which reward or close step runs. A test loads a channel with LoadAds, asks through
 * Ads(), plays the SDK's part by answering, then compares the recorder's events with the Reached()
 * counts. Network state, SDK readiness and the monotonic clock are static switches, so they must
 * be set before the request they are meant to affect. The last groups check texture blending and
 * the timers without asking for an ad.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "infrastructure/saveload/RavoTool.h"
#include "meta/sdk/GameSetting.h"
#include "meta/sdk/SdkCallback.h"
#include "meta/sdk/SdkInterface.h"
#include "meta/toasts/ToastMgr.h"
#include "tests/meta/AdsFixture.h"

namespace shopfloor::testing {
namespace {

class AdPacingTest : public AdsFixture {};

TEST_F(AdPacingTest, OnlyTheLatestRewardedRequestIsAnswered) {
    LoadAds("XiaoMi");
    std::vector<std::string> ran;
    Ads().ShowReward([&] { ran.push_back("first"); }, [&] { ran.push_back("first failed"); });
    // Takes the place of the first request's success and failure steps, neither of which runs any
    // more.
    Ads().ShowReward([&] { ran.push_back("second"); }, [&] { ran.push_back("second failed"); });
    EXPECT_EQ(recorder->Count(ClientEventType::OpenRewardVideo), 2);
    Ads().RewardVideoCallBack();
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    // Both videos were opened, but one callback grants one reward.
    EXPECT_EQ(Reached().reward, 2);
    EXPECT_EQ(Reached().reward_granted, 1);
}

TEST_F(AdPacingTest, ARefusedRewardedRequestLeavesThePendingOneItsReward) {
    LoadAds("XiaoMi");
    // The steps add 1, 100 and 1000, so the sum tells which of them ran.
    int granted = 0;
    Ads().ShowReward([&] { ++granted; }, nullptr);
    engine::Network::SetReachable(false);
    // Refused for the network, and further down for readiness; in both cases before the pending
    // step would be replaced.
    Ads().ShowReward([&] { granted += 100; }, nullptr);
    engine::Network::SetReachable(true);
    SimulatedSdk::Settings->videoReady = false;
    Ads().ShowReward([&] { granted += 1000; }, nullptr);
    Ads().RewardVideoCallBack();  // the first video, watched to its end
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Reached().reward, 1);
    // One toast for each refusal.
    EXPECT_EQ(Reached().toasts, 2);
}

TEST_F(AdPacingTest, VideoAnswerCodesRouteToSuccessFailureOrNothing) {
    LoadAds("XiaoMi");
    std::string ran;
    Ads().ShowReward([&] { ran += "S"; }, [&] { ran += "F"; });
    auto& sdk = static_cast<SimulatedSdk&>(SdkInterface::Instance());
    // "0" runs the failure step, "2" and the empty code run nothing, "1" runs the success step,
    // which gives "FS". The failure did not discard the success step of the same request.
    sdk.AnswerVideo("0");
    sdk.AnswerVideo("2");
    sdk.AnswerVideo("");
    sdk.AnswerVideo("1");
    EXPECT_EQ(ran, "FS");
    Ads().ShowReward([&] { ran += "s"; }, nullptr);
    sdk.AnswerVideo("0");  // no failure step: nothing
    EXPECT_EQ(ran, "FS");
}

TEST_F(AdPacingTest, RefusedVideosShowTheirToastOnTheNextFrame) {
    struct Case {
        bool online;
        bool ready;
        const char* toast;
    };
    // One condition fails in each case, so the toast can be traced to its cause.
    for (const Case& c : {Case{false, true, "请连接网络！"}, Case{true, false, "暂时没有广告！"}}) {
        SCOPED_TRACE(c.toast);
        LoadAds("XiaoMi");
        engine::Network::SetReachable(c.online);
        SimulatedSdk::Settings->videoReady = c.ready;
        bool granted = false;
        Ads().ShowReward([&] { granted = true; }, nullptr);
        EXPECT_FALSE(Object("Toast/Panel").ActiveSelf()) << "posted to the main thread, shown next frame";
        Frames(1);
        EXPECT_TRUE(ToastShows(c.toast));
        EXPECT_EQ(recorder->Count(ClientEventType::OpenRewardVideo), 0);
        // A callback that arrives after a refusal finds no step to run.
        Ads().RewardVideoCallBack();
        EXPECT_FALSE(granted);
        Seconds(2.1f);
        EXPECT_FALSE(Object("Toast/Panel").ActiveSelf()) << "the toast hides itself";
        // Both switches are static and would otherwise carry over into the next case.
        engine::Network::SetReachable(true);
        SimulatedSdk::Settings->videoReady = true;
    }
}

TEST_F(AdPacingTest, ToastsPostedFromAnotherThreadShowOnTheMainThread) {
    LoadAds("XiaoMi");
    std::thread poster([] { ToastMgr::Show("你好"); });
    // Joined before the frame, so the toast is certainly posted by the time the main thread looks
    // for it.
    poster.join();
    Frames(1);
    EXPECT_TRUE(ToastShows("你好"));
}

TEST_F(AdPacingTest, HiddenVideosAreRefusedSilentlyAndPauseTheGameWhenShown) {
    LoadAds("XiaoMi");
    bool granted = false;
    int pending = 0;
    Ads().ShowReward([&] { ++pending; }, nullptr);
    // Drops the events of the rewarded video above, so that what is recorded from here on belongs
    // to the hidden ones.
    recorder->events.clear();
    SimulatedSdk::Settings->hiddenVideoReady = false;
    Ads().ShowHidenVideo([&] { granted = true; }, nullptr);
    Frames(1);
    EXPECT_FALSE(Object("Toast/Panel").ActiveSelf());
    EXPECT_TRUE(recorder->events.empty());
    // Hidden and rewarded videos share this callback. Here it still pays the rewarded video opened
    // first; after the accepted request below it pays the hidden one.
    Ads().RewardVideoCallBack();
    EXPECT_EQ(pending, 1) << "a refused hidden video leaves the pending video its reward";
    EXPECT_FALSE(granted);
    SimulatedSdk::Settings->hiddenVideoReady = true;
    Ads().ShowHidenVideo([&] { granted = true; }, nullptr);
    // The order counts: the game is paused before the video opens.
    EXPECT_EQ(recorder->events, (std::vector<ClientEventType>{ClientEventType::ReturnGame, ClientEventType::PauseGame,
                                                              ClientEventType::OpenRewardVideo}));
    Ads().RewardVideoCallBack();
    EXPECT_TRUE(granted);
}

// A second request `after` seconds after a shown one, on `channel`.
struct GateCase {
    const char* channel;
    // In seconds; 1/60 is a single frame.
    float after;
    bool passes;
};

TEST_F(AdPacingTest, BannersAndInterstitialsWaitForTheChannelsInterval) {
    for (const GateCase& c :
         {GateCase{"TikTaok", 5, false}, GateCase{"TikTaok", 16, true}, GateCase{"XiaoMi", 1.0f / 60.0f, true},
          GateCase{"Oppo", 1.0f / 60.0f, true}, GateCase{"_233", 1.0f / 60.0f, true}}) {
        SCOPED_TRACE(std::string(c.channel) + " after " + std::to_string(c.after));
        LoadAds(c.channel);
        const int reachedBefore = Reached().banner;  // the run's count: every case adds to it
        Ads().ShowBanner("0");
        Ads().ShowInters(nullptr, nullptr);
        EXPECT_EQ(recorder->Count(ClientEventType::OpenBanner), 1);
        EXPECT_EQ(recorder->Count(ClientEventType::OpenInters), 1);
        Seconds(c.after);
        Ads().ShowBanner("0");
        Ads().ShowInters(nullptr, nullptr);
        EXPECT_EQ(recorder->Count(ClientEventType::OpenBanner), c.passes ? 2 : 1);
        EXPECT_EQ(recorder->Count(ClientEventType::OpenInters), c.passes ? 2 : 1);
        // A request stopped at the gate isn't counted as reaching the SDK either.
        EXPECT_EQ(Reached().banner - reachedBefore, c.passes ? 2 : 1);
    }
}

TEST_F(AdPacingTest, ABannerHidesTheOtherAdsFirstAndABigNativeHasNoGate) {
    LoadAds("XiaoMi");
    Ads().ShowBanner("0");
    EXPECT_EQ(recorder->events,
              (std::vector<ClientEventType>{ClientEventType::HiddenBanner, ClientEventType::HidenBigNative,
                                            ClientEventType::OpenBanner}));
    recorder->events.clear();
    Ads().ShowBigNative();
    // Asked for twice within one frame and shown twice, where a second banner would be held back.
    Ads().ShowBigNative();
    EXPECT_EQ(recorder->Count(ClientEventType::OpenBigNative), 2);
    EXPECT_EQ(recorder->events.front(), ClientEventType::HidenBigNative);
    // No frame has run since the banner at the top, so even this channel's short interval has not
    // passed. The count is 0 because the events were cleared in between.
    Ads().ShowBanner("0");
    EXPECT_EQ(recorder->Count(ClientEventType::OpenBanner), 0) << "the gate opens on the next frame";
}

TEST_F(AdPacingTest, HuaweiTestNeverShowsBannersOrBigNatives) {
    LoadAds("HuaweiTest");
    // Three rounds a second apart, so a refusal that held for just one frame would be noticed.
    for (int i = 0; i < 3; ++i) {
        Ads().ShowBanner("0");
        Ads().ShowBigNative();
        Seconds(1);
    }
    EXPECT_EQ(recorder->Count(ClientEventType::OpenBanner), 0);
    EXPECT_EQ(recorder->Count(ClientEventType::OpenBigNative), 0);
    EXPECT_EQ(Reached().banner + Reached().big_native, 0);
    Ads().ShowInters(nullptr, nullptr);
    EXPECT_EQ(recorder->Count(ClientEventType::OpenInters), 1) << "interstitials still show";
}

TEST_F(AdPacingTest, AdsThatAreNotReadyDoNotReachTheSdkNorCloseTheGate) {
    SimulatedSdk::Settings->intersReady = false;
    SimulatedSdk::Settings->bigNativeReady = false;
    // This channel has the 15 s interval, and no time passes between the two interstitial
    // requests. If the refused one had started the interval, the second could not open.
    LoadAds("TikTaok");
    Ads().ShowInters(nullptr, nullptr);
    Ads().ShowBigNative();
    SimulatedSdk::Settings->intersReady = true;
    Ads().ShowInters(nullptr, nullptr);
    EXPECT_EQ(recorder->Count(ClientEventType::OpenInters), 1);
    EXPECT_EQ(recorder->Count(ClientEventType::OpenBigNative), 0);
}

TEST_F(AdPacingTest, AnInterstitialsCloseStepRunsOnlyOnCode106) {
    LoadAds("XiaoMi");
    int closed = 0;
    Ads().ShowInters([&] { ++closed; }, nullptr);
    auto& sdk = static_cast<SimulatedSdk&>(SdkInterface::Instance());
    // "1" is the success code of a video, but for an interstitial it runs nothing.
    sdk.AnswerInters("1");
    sdk.AnswerInters("0");
    EXPECT_EQ(closed, 0);
    sdk.AnswerInters("106");
    EXPECT_EQ(closed, 1);
}

TEST_F(AdPacingTest, NoAdChannelGrantsBeforeShowRewardReturnsButNotOffline) {
    // The mode is chosen before LoadAds, so the settings that come up with the scene already say
    // no-ad.
    AdsSession::Begin(AdsMode::NoAd, false);
    LoadAds("XiaoMi");
    EXPECT_TRUE(GameSetting::Instance()->IsNoAd());
    bool granted = false;
    Ads().ShowReward([&] { granted = true; }, nullptr);
    EXPECT_TRUE(granted) << "before ShowReward returned";
    EXPECT_TRUE(recorder->events.empty()) << "the no-ad SDK shows nothing";

    // Set back so that the offline request has to prove itself. The network is checked even where
    // no video would be shown.
    granted = false;
    engine::Network::SetReachable(false);
    Ads().ShowReward([&] { granted = true; }, nullptr);
    Frames(1);
    EXPECT_FALSE(granted);
    EXPECT_TRUE(ToastShows("请连接网络！"));
}

TEST_F(AdPacingTest, NoAdFloatIconOnlyWarns) {
    AdsSession::Begin(AdsMode::NoAd, false);
    LoadAds("XiaoMi");
    engine::LogCapture log;
    Ads().ShowFloatIcon(0.5f, 0.5f);
    Ads().HidenFloatIcon();
    // One warning from showing the icon and one from hiding it.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "floating icon"), 2);
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(AdPacingTest, TheSecondSplashWithinTenSecondsIsAnInterstitial) {
    double now = 100;
    // The clock reads the local `now` by reference, so adding to `now` moves time without waiting.
    TimerTool::MonotonicClock = [&] { return now; };
    LoadAds("XiaoMi");
    Ads().ShowSplash();
    EXPECT_EQ(Reached().splash, 1);
    // 109 on the clock, 9 s after the splash at 100, so an interstitial is shown instead.
    now += 9;
    Ads().ShowSplash();
    EXPECT_EQ(Reached().splash, 1);
    EXPECT_EQ(recorder->Count(ClientEventType::OpenInters), 1);
    // 111 on the clock. Had the request at 109 restarted the wait, only 2 s would have passed and
    // the splash would be refused again.
    now += 2;  // 11 s after the first: the 9 s request left the time alone
    Ads().ShowSplash();
    EXPECT_EQ(Reached().splash, 2);
    EXPECT_EQ(recorder->Count(ClientEventType::OpenInters), 1);
    // The lambda refers to a local, so it is taken out before that local is gone.
    TimerTool::MonotonicClock = nullptr;
}

TEST_F(AdPacingTest, AWallClockJumpDoesNotCountAsTimeSinceTheSplash) {
    engine::ScopedClockPin morning({2024, 3, 7, 10, 0, 0, 0});
    TimerTool::MonotonicClock = [] { return 100.0; };  // no time passes between the two requests
    LoadAds("XiaoMi");
    Ads().ShowSplash();
    // By the wall clock 3600 s have now passed, far more than 10; by the monotonic clock none.
    engine::Clock::Pin(engine::DateTime{2024, 3, 7, 11, 0, 0, 0});  // the player sets the clock an hour on
    Ads().ShowSplash();
    EXPECT_EQ(Reached().splash, 1) << "still within 10 s: an interstitial instead";
    EXPECT_EQ(recorder->Count(ClientEventType::OpenInters), 1);
}

TEST_F(AdPacingTest, GetTimeCountsWholeSecondsOnTheRunStopwatchOnceStarted) {
    double now = 100;
    TimerTool::MonotonicClock = [&] { return now; };
    LoadAds("XiaoMi");
    now += 5;
    EXPECT_EQ(Ads().GetTime(), 0) << "the stopwatch is not running before Init";
    Ads().Init();
    // Fractions are cut off, so 2.999 s read as 2. The 5 s before Init are not counted.
    now += 2.999;
    EXPECT_EQ(Ads().GetTime(), 2);
    Ads().Init();  // already running: it keeps its start
    now += 60;
    // 62.999 s since the first Init, read as 62; a restart by the second Init would give 60.
    EXPECT_EQ(Ads().GetTime(), 62);
    TimerTool::MonotonicClock = nullptr;
}

TEST_F(AdPacingTest, TheRewardCountdownTicksEverySecondAndStartsAgainAt120) {
    LoadAds("XiaoMi");
    // Called for its side effect: the first call makes the manager, whose countdown is under test.
    Ads();
    Frames(1);
    Seconds(3);
    EXPECT_TRUE(recorder->timerTexts.empty()) << "idle while ADTime is 0";
    RavoTool::ADTime = 62;
    engine::LogCapture log;
    // Slightly over a second, so that one tick falls within it and not a second one. The tick
    // takes 62 to 61, shown as "01:01".
    Seconds(1.02f);
    EXPECT_EQ(recorder->timerTexts, std::vector<std::string>{"01:01"});
    // The next tick reaches 0: "00:00" is shown, the reward is logged and the countdown is set
    // back to 120.
    RavoTool::ADTime = 1;
    Seconds(1.02f);
    EXPECT_EQ(recorder->timerTexts.back(), "00:00");
    EXPECT_EQ(RavoTool::ADTime, 120);
    EXPECT_TRUE(log.Contains("发放奖励"));
    // The value is static; 0 leaves the countdown idle again.
    RavoTool::ADTime = 0;
}

TEST_F(AdPacingTest, BackAndHomeKeysExitOnlyOnAndroid) {
    LoadAds("XiaoMi");
    Ads();
    Frames(1);
    for (bool android : {false, true}) {
        SCOPED_TRACE(android ? "Android" : "desktop");
        engine::Platform::SetAndroid(android);
        engine::LogCapture log;
        for (engine::Key key : {engine::Key::Escape, engine::Key::Home}) {
            // Pressed and released with a frame after each, so the two keys arrive as separate
            // presses and Android counts two exits.
            world->GetInput().PressKey(key);
            Frames(1);
            world->GetInput().ReleaseKey(key);
            Frames(1);
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "Simulated SDK: exit"), android ? 2 : 0);
    }
}

TEST_F(AdPacingTest, ReturnGameClearsTheChannelsFirstShowFlag) {
    struct Case {
        const char* channel;
        // The value expected after the event: false means cleared, true means left alone. XiaoMi
        // and HuaweiTest clear the interstitial flag, Oppo the splash flag, Ios neither.
        bool firstInters;
        bool firstSplash;
    };
    for (const Case& c : {Case{"XiaoMi", false, true}, Case{"HuaweiTest", false, true}, Case{"Oppo", true, false},
                          Case{"Ios", true, true}}) {
        SCOPED_TRACE(c.channel);
        AdsSession::Begin(AdsMode::Sim, false);
        TimerTool::IsFirstShowSplash = true;  // to see them cleared
        TimerTool::IsFirstShowInters = true;
        LoadAds(c.channel);
        Ads();
        Frames(1);
        EventManager::Instance().DispatchClientEvent(ClientEventType::ReturnGame);
        EXPECT_EQ(TimerTool::IsFirstShowInters, c.firstInters);
        EXPECT_EQ(TimerTool::IsFirstShowSplash, c.firstSplash);
    }
}

TEST_F(AdPacingTest, TheManagerIsMadeOnceOnItsOwnObjectThatOutlivesTheScene) {
    LoadAds("TikTaok");
    SDKManager& first = Ads();
    EXPECT_EQ(&first, &Ads());
    EXPECT_EQ(first.GetSceneObject().Name(), "SDKManager");
    EXPECT_EQ(first.GetSceneObject().GetScene(), &world->PersistentScene());
    // The interval behind the 5 s and 16 s gate cases for this channel.
    EXPECT_EQ(SDKManager::mShowBannerOffestTime, 15.0f);
    EXPECT_EQ(SDKManager::mShowIntersOffestTime, 15.0f);
}

TEST_F(AdPacingTest, LoginIsSkippedWhenLoggedInAndAnsweredOnALaterFrameOtherwise) {
    LoadAds("XiaoMi");
    bool loggedIn = false;
    // Replaces the hook before the first frames run, so the start-up log-in is caught as well.
    SdkInterface::Instance().OnLoginSuccess = [&] { loggedIn = true; };
    Frames(2);  // the simulated SDK's own start-up log-in
    EXPECT_TRUE(loggedIn);
    loggedIn = false;
    Ads().Login();
    // The answer never comes inside the call; the caller has to wait a frame for it.
    EXPECT_FALSE(loggedIn);
    Frames(1);
    EXPECT_TRUE(loggedIn);
    // Set by hand, because the hook above only sets the test's own flag. With it set, Login logs a
    // line and doesn't ask the SDK.
    SdkCallback::IsLogin = true;
    engine::LogCapture log;
    loggedIn = false;
    Ads().Login();
    Frames(1);
    EXPECT_FALSE(loggedIn);
    EXPECT_TRUE(log.Contains("玩家已经登录"));
}

TEST(CombineTextures, LaysTheRescaledOverlayOverTheBase) {
    SDKManager manager;
    Texture2D base(4, 2, {0.2f, 0.4f, 0.6f, 1.0f});
    // Half the base's size in both directions, so it has to be stretched before blending. Its left
    // pixel is half-transparent red, its right one fully transparent blue.
    Texture2D overlay(2, 1, {1, 0, 0, 0.5f});
    overlay.SetPixel(1, 0, {0, 0, 1, 0});
    const Texture2D out = manager.CombineTextures(base, overlay);
    ASSERT_EQ(out.width, 4);
    ASSERT_EQ(out.height, 2);
    // Left edge: the overlay's first pixel, a = 0.5: r·0.75 + o·0.5.
    const engine::Color left = out.GetPixel(0, 0);
    // 0.2 · 0.75 + 1 · 0.5 = 0.65. Green has no overlay share and comes to 0.4 · 0.75 = 0.3.
    EXPECT_FLOAT_EQ(left.r, 0.2f * 0.75f + 0.5f);
    EXPECT_FLOAT_EQ(left.g, 0.4f * 0.75f);
    EXPECT_FLOAT_EQ(left.a, 0.75f + 0.25f);
    // Right edge: a fully transparent overlay leaves the base.
    EXPECT_EQ(out.GetPixel(3, 1), base.GetPixel(3, 1));
    // Between the two overlay pixels the alpha is blended bilinearly (0.25 at x = 1.5 of 4 → 0.5 of 2).
    const engine::Color middle = out.GetPixel(1, 0);
    // The overlay's red and its alpha both fade towards the right, so red must fall from x = 1 to
    // x = 2.
    EXPECT_GT(middle.r, out.GetPixel(2, 0).r);
    EXPECT_EQ(manager.tempVignetting.width, 2) << "the overlay's copy is kept at its own size";
    EXPECT_EQ(manager.CombineTextures(base, Texture2D()).pixels, base.pixels) << "no overlay: the base";
}

}  // namespace
}  // namespace shopfloor::testing

namespace shopfloor::testing {
namespace {

// The fixture is itself the routine runner, so it can be handed to TimerHelper. Its routines run
// on the Animator of "Runner", so the scene has to be loaded before a timer is started.
class TimerToolTest : public ShopFixture, public IRoutineRunner {
protected:
    engine::RoutineHandle StartRoutine(engine::Routine routine) override {
        return Get<engine::Animator>("Runner").StartRoutine(std::move(routine));
    }
};

TEST_F(TimerToolTest, TimersWaitInGameOrRealTimeAndTheHelperHandsItsFlagOnAsItIs) {
    Load(R"([{"name": "Runner", "components": [{"type": "Animator"}]}])");
    Frames(1);
    // At half speed a 1 s timer in game time needs about 120 frames, one in real time about 60.
    world->GetTime().timeScale = 0.5f;
    int game = 0, real = 0, helper = 0;
    StartRoutine(TimerTool::Timer([&] { ++game; }, 1, true));
    StartRoutine(TimerTool::Timer([&] { ++real; }, 1, false));
    // "Ignore the time scale" arrives as "affected by it": this one waits in game time.
    TimerTool::TimerHelper([&] { ++helper; }, 1, *this, true);
    Frames(70);  // 70 real frames: 0.58 s of game time
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game + helper, 0);
    // 130 frames so far, about 1.08 s of game time, so the two game-time timers are now due.
    Frames(60);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(helper, 1);
    // Long enough for a repeating timer to fire again, which would raise the sum above 3.
    Frames(200);
    EXPECT_EQ(game + real + helper, 3) << "each once";
}

TEST(TimerToolSpawn, CountsWholeSecondsFromTheFirstReadingOnAMonotonicClock) {
    double now = 50;
    TimerTool::MonotonicClock = [&] { return now; };
    EXPECT_EQ(TimerTool::GetSpawn(), 0) << "the first reading sets the time";
    // 9.99 s after the first reading at 50, cut to 9.
    now += 9.99;
    EXPECT_EQ(TimerTool::GetSpawn(), 9);
    // Moves the reference to the current reading; without it the next result would be 10, from
    // 10.99 s.
    TimerTool::SetLastDateTime();
    now += 1;
    EXPECT_EQ(TimerTool::GetSpawn(), 1);
}

}  // namespace
}  // namespace shopfloor::testing
