/*
 * Drives the reward, money and settings panels as a player would, opening them by client events
 * and pressing buttons by path, then reads the results from visibility, coins, recorded events and
 * stored preferences. The fixture loads the four panels with a music object; calling LoadWith
 * again inside a test plays a restart that keeps the stored values. Video rewards take two steps,
 * a click and then Watch(), and nothing is granted between them. The clock, day stamp, graphics
 * choice and quit request are reached statically rather than through the fixture, so tests that
 * change them mid-run pin, restore or clear them.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiText.h"
#include "meta/hud/AudioManaer.h"
#include "meta/localization/LocalizationManager.h"
#include "meta/panels/MessageBox_Panel.h"
#include "meta/panels/UiCanvas_DailyRewrad.h"
#include "meta/panels/UiCanvas_Setting.h"
#include "tests/meta/BoostsFixture.h"

namespace shopfloor::testing {
namespace {

const std::vector<std::string> Panels = {"UI/Panels/AddMoney", "UI/Panels/DailyReward", "UI/Panels/MoneyPanel",
                                         "UI/Panels/Setting"};
const char* MusicObject =
    R"({"name": "Music", "components": [{"type": "AudioSource", "clip": "Music"}, {"type": "AudioManaer"}]})";

class PanelsTest : public BoostsFixture {
protected:
    void SetUp() override { LoadWith(Panels, MusicObject); }
    // The day stamp outlives the fixture. Clock pins are locals of the test body and are gone by
    // now, so this writes the unpinned day back for the next test.
    ~PanelsTest() override { RavoTool::TodayTimeStr = RavoTool::DayStamp(engine::Clock::Now()); }
    // No frame is run here: callers expect the panel to be up as soon as the dispatch returns.
    void Open(ClientEventType type, const std::vector<std::any>& param = {}) {
        EventManager::Instance().DispatchClientEvent(type, param);
    }
    // Returns whether the button took the press. Tests assert on it where a missed click would
    // make the later checks meaningless.
    bool Click(const std::string& path) { return Get<engine::UiButton>(path).Click(); }
    bool Shown(const std::string& panel) { return Object(panel).ActiveSelf(); }
};

TEST_F(PanelsTest, EachPanelBringsItsAdsWhenShownAndABannerWhenClosed) {
    struct Case {
        ClientEventType open;
        std::vector<std::any> param;
        const char* panel;
        const char* close;
    };
    const Case cases[] = {{ClientEventType::OpenAddMoneyPanel, {}, "AddMoney", "AddMoney/Window/BtnClose"},
                          {ClientEventType::OpenDailyRewardPanel, {}, "DailyReward", "DailyReward/Window/BtnClose"},
                          {ClientEventType::OpenMoneyPanel, {37}, "MoneyPanel", "MoneyPanel/Window/BtnClose"},
                          {ClientEventType::OpenSettingPanel, {}, "Setting", "Setting/Window/BtnClose"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        EXPECT_FALSE(Shown(c.panel));
        // Cleared for each panel, so the counts below belong to one opening and one closing.
        recorder->events.clear();
        Open(c.open, c.param);
        EXPECT_TRUE(Shown(c.panel));
        EXPECT_EQ(recorder->Count(ClientEventType::OpenBigNative), 1);
        EXPECT_EQ(recorder->Count(ClientEventType::OpenBanner), 0);
        ASSERT_TRUE(Click(c.close));
        EXPECT_FALSE(Shown(c.panel));
        EXPECT_EQ(recorder->Count(ClientEventType::OpenBanner), 1);
        Seconds(40);  // past the interstitial's and the banner's intervals
    }
    EXPECT_EQ(gameVariables->CoinsCount(), 0) << "closing grants nothing";
    // One interstitial for each of the four rows; the wait at the end of each pass keeps the rows
    // from falling within one interval.
    EXPECT_EQ(Reached().inters, 4);
}

TEST_F(PanelsTest, TheMoneyPanelShowsTheAmount) {
    // The braces store an int in the std::any, and a std::any gives its value back only for the
    // exact type, so the amount must stay an int.
    Open(ClientEventType::OpenMoneyPanel, {37});
    EXPECT_EQ(Get<engine::UiText>("MoneyPanel/Window/Reward/Text").text, "X 37");
}

TEST_F(PanelsTest, AddMoneyGrantsFiftyForAWatchedVideoAndStaysOpenOnARefusal) {
    Open(ClientEventType::OpenAddMoneyPanel);
    // With the network down the video cannot pay out: no coins come, and the panel stays open so
    // the same button can be tried again.
    engine::Network::SetReachable(false);
    Click("AddMoney/Window/BtnClaim");
    Watch();
    EXPECT_TRUE(Shown("AddMoney"));
    EXPECT_EQ(gameVariables->CoinsCount(), 0);
    engine::Network::SetReachable(true);
    Click("AddMoney/Window/BtnClaim");
    EXPECT_TRUE(Shown("AddMoney")) << "until the video ends";
    Watch();
    EXPECT_FALSE(Shown("AddMoney"));
    // Exactly 50 means that only the second attempt paid.
    EXPECT_EQ(gameVariables->CoinsCount(), 50);
}

TEST_F(PanelsTest, DailyRewardsOncePerDayAcrossARestartAndMidnight) {
    // One minute before midnight, so that the later pin two minutes on falls on the next day.
    engine::ScopedClockPin day1({2026, 12, 24, 23, 59, 0});
    // SetUp loaded the scene before the pin, so the stamp still holds the real day and is set by
    // hand to match.
    RavoTool::TodayTimeStr = RavoTool::DayStamp(engine::Clock::Now());
    Open(ClientEventType::OpenDailyRewardPanel);
    EXPECT_TRUE(Visible("DailyReward/Window/BtnGift"));
    EXPECT_FALSE(Visible("DailyReward/Window/GiftGeted"));
    EXPECT_TRUE(Visible("DailyReward/Window/BtnMoney"));
    EarnRateBoost::Start();
    Click("DailyReward/Window/BtnGift");
    EXPECT_EQ(gameVariables->CoinsCount(), 200) << "the earn boost doubles the gift";
    EXPECT_FALSE(Shown("DailyReward"));
    // The day is part of the key, so a claim blocks only its own day. The gift uses the suffix 1
    // and the video money the suffix 2, which keeps the two claims independent.
    EXPECT_EQ(Stored("2026_12_24DayReward1"), 1);

    LoadWith(Panels, MusicObject);  // a new run, the same day
    Open(ClientEventType::OpenDailyRewardPanel);
    EXPECT_FALSE(Visible("DailyReward/Window/BtnGift"));
    EXPECT_TRUE(Visible("DailyReward/Window/GiftGeted"));
    EXPECT_TRUE(Visible("DailyReward/Window/BtnMoney")) << "the video money is separate";
    Click("DailyReward/Window/BtnMoney");
    Watch();
    // The earn boost went on into this run: doubled again.
    EXPECT_GE(gameVariables->CoinsCount(), 200 + 200);
    // The first 200 coins came through the restart. The video adds 200 to 300, a random base of
    // 100 to 150 doubled by the boost.
    EXPECT_LE(gameVariables->CoinsCount(), 200 + 300);
    EXPECT_EQ(Stored("2026_12_24DayReward2"), 1);
    Open(ClientEventType::OpenDailyRewardPanel);
    EXPECT_TRUE(Visible("DailyReward/Window/MoneyGeted"));
    Click("DailyReward/Window/BtnClose");

    engine::ScopedClockPin day2({2026, 12, 25, 0, 1, 0});  // the same run, after midnight
    Open(ClientEventType::OpenDailyRewardPanel);
    // Nothing sets the stamp by hand this time: opening the panel must bring it up to the new day.
    // The keys for the 25th are unset, so both rewards are on offer again.
    EXPECT_EQ(RavoTool::TodayTimeStr, "2026_12_25");
    EXPECT_TRUE(Visible("DailyReward/Window/BtnGift"));
    EXPECT_TRUE(Visible("DailyReward/Window/BtnMoney"));
    Click("DailyReward/Window/BtnClose");
}

// The stored values are inverted: 1 means switched off and 0 means on, so a missing value reads as
// on. Each row is named after the state it shows, so pressing "On" switches off and pressing "Off"
// switches on.
TEST_F(PanelsTest, SettingsSwitchMusicAndVibrationInThePreferences) {
    Open(ClientEventType::OpenSettingPanel);
    EXPECT_TRUE(Visible("Setting/Window/Music/On")) << "a fresh install has music on";
    EXPECT_FALSE(Visible("Setting/Window/Music/Off"));
    EXPECT_TRUE(Visible("Setting/Window/Vibration/On"));
    auto& music = Get<engine::AudioSource>("Music");
    Seconds(6);
    EXPECT_FALSE(music.mute) << "in after 5 s";

    Click("Setting/Window/Music/On");
    EXPECT_EQ(Stored(RavoTool::SoundKey), 1);
    EXPECT_EQ(boosts->Count(ClientEventType::TurnOffMusic), 1);
    EXPECT_TRUE(music.mute);
    EXPECT_TRUE(Visible("Setting/Window/Music/Off"));
    Click("Setting/Window/Vibration/On");
    EXPECT_EQ(Stored(RavoTool::VertialKey), 1);
    EXPECT_FALSE(RavoTool::IsVertial());
    RavoTool::Vibrate(engine::HapticKind::LightImpact);
    // With the switch off, Vibrate must drop the request before it reaches the recorded haptics.
    EXPECT_TRUE(haptics.empty());

    LoadWith(Panels, MusicObject);  // the next start honours the switch
    Seconds(6);
    // Six seconds is past the delayed start of the music, so a start that ignored the stored
    // switch would have unmuted it by now.
    EXPECT_TRUE(Get<engine::AudioSource>("Music").mute);
    Open(ClientEventType::OpenSettingPanel);
    EXPECT_TRUE(Visible("Setting/Window/Music/Off"));
    EXPECT_TRUE(Visible("Setting/Window/Vibration/Off"));
    Click("Setting/Window/Music/Off");
    Click("Setting/Window/Vibration/Off");
    EXPECT_FALSE(Get<engine::AudioSource>("Music").mute);
    EXPECT_EQ(Stored(RavoTool::SoundKey), 0);
    EXPECT_EQ(Stored(RavoTool::VertialKey), 0);
}

TEST_F(PanelsTest, TheGraphicsRowStepsThroughThePresetsAndKeepsTheChoice) {
    Open(ClientEventType::OpenSettingPanel);
    EXPECT_EQ(engine::Graphics::Choice(), engine::GraphicsPreset::Auto) << "a fresh install picks by the rasteriser";
    const char* rows[] = {"Setting/Window/Graphics/Auto", "Setting/Window/Graphics/Low",
                          "Setting/Window/Graphics/High"};
    // Each step holds the state after the press: the first press, on the Auto row, gives Low and
    // stores 1.
    const struct {
        engine::GraphicsPreset preset;
        int stored;
    } steps[] = {
        {engine::GraphicsPreset::Low, 1}, {engine::GraphicsPreset::High, 2}, {engine::GraphicsPreset::Auto, 0}};
    int shown = 0;
    for (const auto& step : steps) {
        // Checks all three rows each time, so exactly the one for the current choice may be
        // visible.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Visible(rows[i]), i == shown) << rows[i];
        ASSERT_TRUE(Click(rows[shown]));
        // The index goes 0, 1, 2 and back to 0, in step with Auto, Low, High, Auto.
        shown = (shown + 1) % 3;
        EXPECT_EQ(engine::Graphics::Choice(), step.preset);
        EXPECT_EQ(Stored(RavoTool::GraphicsKey), step.stored);
        EXPECT_EQ(RavoTool::Graphics(), step.preset);
    }
    // This press leaves Low as the choice. SetChoice then returns it to Auto behind the closed
    // panel, so the Auto row can show only if opening reads the current choice again.
    Click(rows[0]);
    Click("Setting/Window/BtnClose");
    engine::Graphics::SetChoice(engine::GraphicsPreset::Auto);
    Frames(1);
    Open(ClientEventType::OpenSettingPanel);
    EXPECT_TRUE(Visible(rows[0])) << "the row shows the run's choice when opened";
}

TEST(GraphicsPresets, AutoIsLowOnASoftwareRasteriserAndHighOnAGraphicsCard) {
    using engine::GraphicsPreset;
    // Only Auto looks at the rasteriser; an explicit choice stands, so High stays High even in
    // software.
    const struct {
        GraphicsPreset choice;
        bool software;
        GraphicsPreset drawn;
    } cases[] = {{GraphicsPreset::Auto, true, GraphicsPreset::Low},
                 {GraphicsPreset::Auto, false, GraphicsPreset::High},
                 {GraphicsPreset::Low, false, GraphicsPreset::Low},
                 {GraphicsPreset::High, true, GraphicsPreset::High}};
    for (const auto& c : cases) EXPECT_EQ(engine::ResolveGraphicsPreset(c.choice, c.software), c.drawn);
    // Each name must survive parsing and printing unchanged. Parsing is case-sensitive, so "Low"
    // yields no preset.
    for (const char* name : {"auto", "low", "high"}) {
        EXPECT_STREQ(engine::GraphicsPresetName(*engine::ParseGraphicsPreset(name)), name);
    }
    EXPECT_FALSE(engine::ParseGraphicsPreset("Low"));
}

TEST_F(PanelsTest, AStoredGraphicsValueThatIsNoPresetIsAutoWithAWarning) {
    // The valid values are 0 to 2, so 7 matches no preset.
    engine::Prefs::Store().SetInt(RavoTool::GraphicsKey, 7);
    std::vector<std::string> warnings;
    const int sink = engine::Log::AddSink(
        [&](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        },
        engine::LogLevel::Warning);
    EXPECT_EQ(RavoTool::Graphics(), engine::GraphicsPreset::Auto);
    // The sink writes into a local vector by reference, so it has to go before the test returns.
    // Removing it ahead of the first ASSERT matters, as a failed ASSERT leaves the function at
    // once.
    engine::Log::RemoveSink(sink);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"SetGraphics\" holds 7"), std::string::npos) << warnings[0];
}

TEST_F(PanelsTest, TheSettingsPanelPausesTheGameAndEscapeTogglesIt) {
    Open(ClientEventType::OpenSettingPanel);
    EXPECT_EQ(world->GetTime().timeScale, 0);
    // Frames still run during the pause, but with a time scale of 0 the game time must not move at
    // all, hence the exact comparison.
    const double before = world->GetTime().time;
    Frames(10);
    EXPECT_EQ(world->GetTime().time, before);
    world->GetInput().PressKey(engine::Key::Escape);
    Frames(1);
    EXPECT_FALSE(Shown("Setting"));
    EXPECT_EQ(world->GetTime().timeScale, 1);
    // No frame has passed since the one that handled Escape, so this request must be ignored;
    // after one more frame the same request works.
    Open(ClientEventType::OpenSettingPanel);
    EXPECT_FALSE(Shown("Setting")) << "the press that closed it does not open it again";
    Frames(1);
    Open(ClientEventType::OpenSettingPanel);
    EXPECT_TRUE(Shown("Setting"));
}

TEST_F(PanelsTest, QuitAsksFirstThroughTheMessageBoxInTheCurrentLanguage) {
    world->AttachRoot(gameAssets.BuildTemplate(*world, "UI/Panels/MessageBox"), world->ActiveScene());
    Frames(1);
    struct Case {
        bool chinese;
        const char* question;
        const char* yes;
        const char* no;
    };
    for (const Case c :
         {Case{true, "确定要退出游戏吗？", "好的", "取消"}, Case{false, "Quit the game?", "OK", "Cancel"}}) {
        SCOPED_TRACE(c.question);
        // Each pass makes its own manager, and the box and its question take their language from
        // it.
        engine::SceneObject* manager = world->CreateObject("Localization");
        manager->AddComponent<LocalizationManager>()->isChinese = c.chinese;
        MessageBox_Panel& box = Get<MessageBox_Panel>("MessageBox");
        Open(ClientEventType::OpenSettingPanel);
        Frames(1);
        ASSERT_TRUE(Shown("Setting"));
        Click("Setting/Window/BtnQuit");
        EXPECT_FALSE(engine::Platform::QuitRequested()) << "not before the answer";
        ASSERT_TRUE(box.IsOpen());
        EXPECT_EQ(box.currentMessageType, MessageBoxType::OKCancel);
        EXPECT_EQ(Get<engine::UiText>("MessageBox/BackGround/MessageBox_Message").text, c.question);
        EXPECT_EQ(Get<engine::UiText>("MessageBox/BackGround/Right_Button/Text").text, c.yes);
        EXPECT_EQ(Get<engine::UiText>("MessageBox/BackGround/Left_Button/Text").text, c.no);

        Click("MessageBox/BackGround/Left_Button");
        EXPECT_FALSE(box.IsOpen());
        EXPECT_FALSE(engine::Platform::QuitRequested());
        EXPECT_TRUE(Shown("Setting")) << "cancel goes back to the settings";

        // Escape over the question cancels it, not the settings.
        Click("Setting/Window/BtnQuit");
        // The key is released, with a frame after it, so that the press is over before the
        // settings are used again.
        world->GetInput().PressKey(engine::Key::Escape);
        Frames(1);
        world->GetInput().ReleaseKey(engine::Key::Escape);
        Frames(1);
        EXPECT_FALSE(box.IsOpen());
        EXPECT_TRUE(Shown("Setting"));
        EXPECT_FALSE(engine::Platform::QuitRequested());

        Click("Setting/Window/BtnQuit");
        Click("MessageBox/BackGround/Right_Button");
        EXPECT_TRUE(engine::Platform::QuitRequested());
        // The request would otherwise last into the second language and fail its "not before the
        // answer" check.
        engine::Platform::ClearQuitRequest();
        Click("Setting/Window/BtnClose");
        // The manager is removed and a frame run before the next pass creates another, so that two
        // languages are not present at once.
        world->Destroy(manager);
        Frames(1);
    }
}

}  // namespace
}  // namespace shopfloor::testing
