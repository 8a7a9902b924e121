/*
 * Checks what the start component does when a scene loads: it hooks the SDK's callbacks, asks for
 * a splash unless the player is logged in, and turns the debug log off unless told to keep it. SDK
 * initialisation and log-in follow over the next frames, so the tests step frames before reading
 * the log. State such as SdkCallback::IsLogin is static and has to be set before LoadAds to affect
 * the component. The remaining tests cover the event names and the way a button's object name
 * picks the event its click reports.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "infrastructure/debug/Debuger.h"
#include "meta/sdk/CustomeEventName.h"
#include "meta/sdk/FirstIn.h"
#include "meta/hud/GameButtons.h"
#include "meta/sdk/SdkCallback.h"
#include "meta/sdk/SdkInterface.h"
#include "tests/meta/AdsFixture.h"

namespace shopfloor::testing {
namespace {

const char* StartObject = R"({"name": "FirstIn", "components": [{"type": "FirstIn"}]})";

// Both log switches are static and the component changes the first, so they are put back around
// each test.
class StartComponentTest : public AdsFixture {
protected:
    StartComponentTest() { Debuger::EnableLog = true; }
    ~StartComponentTest() override {
        Debuger::EnableLog = true;
        FirstIn::KeepDebugLog = false;
    }
};

TEST_F(StartComponentTest, HooksTheSdkAsksForOneSplashAndSilencesTheDebugLog) {
    engine::LogCapture log;
    LoadAds("XiaoMi", StartObject);
    EXPECT_EQ(Reached().splash, 1);
    EXPECT_TRUE(SdkCallback::IsShowLogin);
    EXPECT_FALSE(Debuger::EnableLog);
    EXPECT_EQ(Object("FirstIn").GetScene(), &world->PersistentScene());
    Frames(2);  // the simulated SDK initialises, then logs in
    EXPECT_TRUE(log.Contains("初始化成功，登录游戏"));
    EXPECT_TRUE(log.Contains("登录成功,进入游戏..."));
    EXPECT_TRUE(SdkCallback::IsLogin);

    // A later scene's start component removes itself and touches nothing.
    SdkInterface::Instance().OnLoginSuccess = nullptr;
    scenes->LoadScene("Shop");
    Frames(1);
    EXPECT_EQ(world->FindObjectsOfType<FirstIn>().size(), 1u);
    EXPECT_EQ(Reached().splash, 1);
    EXPECT_FALSE(SdkInterface::Instance().OnLoginSuccess);
}

TEST_F(StartComponentTest, AfterALogInNoSplashIsAskedFor) {
    // Set before the scene loads, since the component decides about the splash as it starts.
    SdkCallback::IsLogin = true;
    LoadAds("XiaoMi", StartObject);
    EXPECT_EQ(Reached().splash, 0);
    EXPECT_FALSE(SdkCallback::IsShowLogin);
}

TEST_F(StartComponentTest, TheDebugLogStaysOnForVerboseAndDeveloperRuns) {
    FirstIn::KeepDebugLog = true;
    LoadAds("XiaoMi", StartObject);
    EXPECT_TRUE(Debuger::EnableLog);
}

TEST_F(StartComponentTest, FailedInitialisationAndLogInAreLogged) {
    testsupport::ExpectLoggedErrors();
    // Has to be set before LoadAds, because initialisation runs in the frames right after it. The
    // log-in switch below can wait, as Login is called by hand.
    SimulatedSdk::Settings->initSucceeds = false;
    engine::LogCapture log;
    LoadAds("XiaoMi", StartObject);
    Frames(2);
    EXPECT_TRUE(log.Contains("SDK初始化失败！"));
    SimulatedSdk::Settings->loginSucceeds = false;
    Ads().Login();
    Frames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "登录失败！"), 1);
    EXPECT_FALSE(SdkCallback::IsLogin);
}

TEST_F(StartComponentTest, ADestroyedStartComponentLeavesTheBus) {
    LoadAds("XiaoMi", StartObject);
    world->Destroy(&Object("FirstIn"));
    // Gives the destruction a frame to finish before events are sent.
    Frames(1);
    // The bus holds plain pointers: a registration left behind would call a freed object.
    EventManager::Instance().DispatchClientEvent(ClientEventType::Skip);
    EventManager::Instance().DispatchClientEvent(ClientEventType::StopShowBanner);
    EXPECT_EQ(FirstIn::Instance(), nullptr);
}

TEST(CustomeEventNameTable, Holds24NamesEachItsOwnText) {
    // A set drops duplicates, so a size of 24 also proves that no two names share a text.
    std::set<std::string_view> names(CustomeEventName::All.begin(), CustomeEventName::All.end());
    EXPECT_EQ(names.size(), 24u);
    EXPECT_EQ(std::string_view(CustomeEventName::MainUI_show), "MainUI_show");
    EXPECT_EQ(std::string_view(CustomeEventName::Achievement_mission60), "Achievement_mission60");
    for (const char* mission : {"Achievement_mission1", "Achievement_mission3", "Achievement_mission6",
                                "Achievement_mission30", "Achievement_mission35", "Achievement_mission60"}) {
        EXPECT_TRUE(names.contains(mission)) << mission;
    }
    EXPECT_FALSE(names.contains("Achievement_mission33"));
}

TEST(GameButtonsNames, TheFirstMarkerInTheNameDecides) {
    struct Case {
        const char* name;
        const char* event;
    };
    // A marker may be followed by more text, as in "SelectLv_Bt (2)". "HomeReturn_Bt_StartGame_Bt"
    // holds two markers and reports the home event. Case matters: "startgame_bt" has no event.
    for (const Case& c :
         {Case{"StartGame_Bt_1", "MainUI_Start_Click"}, Case{"HomeReturn_Bt", "MainUI_show"},
          Case{"SelectLv_Bt (2)", "MainUI_GameSel_Click"}, Case{"TiShi_Bt", "promote_Vclick"},
          Case{"GetAnswerTip_Bt", "video_promote_Vclick"}, Case{"HomeReturn_Bt_StartGame_Bt", "MainUI_show"},
          Case{"Close", nullptr}, Case{"startgame_bt", nullptr}}) {
        const char* event = GameButtons::EventFor(c.name);
        // A null result is turned into an empty string first, since a std::string must not be
        // built from null.
        EXPECT_EQ(event ? std::string(event) : "", c.event ? std::string(c.event) : "") << c.name;
    }
}

class GameButtonsTest : public AdsFixture {};

TEST_F(GameButtonsTest, AClickReportsItsEventThroughTheFacade) {
    LoadAds("XiaoMi", R"({"name": "StartGame_Bt_1", "components": [{"type": "UiButton"}, {"type": "GameButtons"}]},
                         {"name": "Close", "components": [{"type": "UiButton"}, {"type": "GameButtons"}]})");
    engine::LogCapture log;
    ASSERT_TRUE(Get<engine::UiButton>("StartGame_Bt_1").Click());
    ASSERT_TRUE(Get<engine::UiButton>("Close").Click());
    // Both clicks succeed, but "Close" has no event, so one report reaches the SDK.
    EXPECT_EQ(Reached().analytics, 1);
    EXPECT_TRUE(log.Contains("analytics event MainUI_Start_Click"));
}

}  // namespace
}  // namespace shopfloor::testing
