// The desktop game is the no-advertising build; the simulated ads of `--ads
// sim` never cover a panel's own buttons, and the 3D view and the HUD stand
// above the banner while it shows.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunSetup.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLayout.h"
#include "gamelogic/characters/Player.h"
#include "infrastructure/events/EventManager.h"
#include "meta/ads/AdScreenArea.h"
#include "meta/sdk/GameSetting.h"
#include "meta/sdk/SDKManager.h"
#include "tests/support/MainSceneFixture.h"

namespace shopfloor::testing {
namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to 10
// and 10 to 20 fail on 10 < 10. Both axes must overlap, which is why a panel beside or above an ad
// passes.
bool Overlap(const engine::UiScreenRect& a, const engine::UiScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(DesktopAds, TheWindowPlaysWithoutAdsAndHeadlessRunsWithTheSimulatedOnes) {
    struct Case {
        std::vector<const char*> flags;
        bool window;
        bool noAd;
    };
    // Each row holds the flags, whether the run has a window, and whether no ads are expected. The
    // first and third rows show the two defaults, the second and fourth that an explicit flag
    // overrides them in either direction.
    const Case cases[] = {
        {{}, true, true}, {{"--ads", "sim"}, true, false}, {{}, false, false}, {{"--ads", "noad"}, false, true}};
    for (const Case& c : cases) {
        // flags[1] is the value after --ads, so a row needs either no flags or at least two.
        SCOPED_TRACE(std::string(c.window ? "window" : "headless") + (c.flags.empty() ? "" : " --ads ") +
                     (c.flags.empty() ? "" : c.flags[1]));
        // The first entry stands for the program's name, as in a real argv; the flags follow it.
        std::vector<const char*> argv{"shopfloor"};
        argv.insert(argv.end(), c.flags.begin(), c.flags.end());
        CommandLine options;
        std::ostringstream help, err;
        ASSERT_FALSE(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, help, err).has_value());
        std::optional<PreparedRun> run = PrepareRun(options, err, c.window);
        ASSERT_TRUE(run.has_value()) << err.str();
        // The override is static and outlasts a run. The expected values go true, false, false,
        // true, so a run that left the previous setting in place would fail in the second and
        // fourth rows.
        EXPECT_EQ(GameSetting::ChannelOverride == ChannelType::NoAd, c.noAd);
    }
}

class DesktopAdsTest : public MainSceneFixture {
protected:
    void Start(AdsMode ads, int width = 1280, int height = 720) {
        SessionSettings settings;
        settings.ads = ads;
        settings.scriptedAdViewer = false;  // the ads stay on screen until closed, as in the window
        // Set before Boot as well, so that the start-up already has this size.
        engine::Screen::SetSize(width, height);
        Boot(settings);
        engine::Screen::SetSize(width, height);  // the session's own runtime
        // Well beyond the one-second load, so the start has settled before a test acts.
        Frames(120);
    }
    // Two frames follow the event, so that what it opens has been updated before the test reads
    // the scene.
    void Raise(ClientEventType type) {
        EventManager::Instance().DispatchClientEvent(type);
        Frames(2);
    }
    // Builds a new layout on each call from the world, the main camera and the current screen
    // size. Its rectangles belong to that moment, so call it again after something opens, closes
    // or moves.
    engine::UiLayout Layout() {
        engine::UiLayout layout;
        layout.Build(session->World(), engine::Camera::Main(), engine::Screen::Width(), engine::Screen::Height());
        return layout;
    }
    // Counts ads that came on screen. Requests are counted apart, which is why a run without ads
    // has 0 here and still a big_native above 0.
    int Shown() { return session->Summary()["ads"]["shown"].get<int>(); }
};

TEST_F(DesktopAdsTest, WithoutAdsRewardsComeAtOnceAndNoAdPanelShows) {
    Start(AdsMode::NoAd);
    Raise(ClientEventType::OpenDailyRewardPanel);
    // Read once the panel is open, so that the click and two frames are all that lies between the
    // two readings.
    const int coins = session->Summary()["coins"].get<int>();
    ASSERT_TRUE(Get<engine::UiButton>("DailyRewardPanel/Window/BtnMoney").Click());
    Frames(2);
    EXPECT_GE(session->Summary()["coins"].get<int>(), coins + 100) << "the video money without a video";
    EXPECT_EQ(Shown(), 0);
    EXPECT_GT(session->Summary()["ads"]["big_native"].get<int>(), 0) << "requests still count as reaching the SDK";
    EXPECT_EQ(engine::Screen::ReservedBottom(), 0);
}

TEST_F(DesktopAdsTest, APanelKeepsItsButtonsClearOfTheBigNativeAdAtEveryWindowShape) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1280, 720}, Size{800, 600}, Size{1920, 1080}, Size{720, 1280}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Start(AdsMode::Sim, size.width, size.height);
        // The start may already have shown ads, so the test measures from this count and not from
        // zero.
        const int before = Shown();
        Raise(ClientEventType::OpenDailyRewardPanel);
        EXPECT_GE(Shown(), before + 2) << "the big native and the interstitial came on screen";
        // The interstitial covers everything until it is closed; the big native stays.
        ASSERT_TRUE(Get<engine::UiButton>("SimulatedInters/Panel/AD/Close").Click());
        Frames(2);
        ASSERT_TRUE(Object("SimulatedBigNative").ActiveSelf());
        // Built only after the interstitial is closed; a layout from before would still have it
        // lying over the buttons and the hit test.
        engine::UiLayout layout = Layout();
        const auto ad = layout.RectOf(Object("SimulatedBigNative/Panel"));
        ASSERT_TRUE(ad.has_value());
        for (const char* button : {"BtnGift", "BtnMoney", "BtnClose", "Title"}) {
            const auto rect = layout.RectOf(Object(std::string("DailyRewardPanel/Window/") + button));
            ASSERT_TRUE(rect.has_value()) << button;
            EXPECT_FALSE(Overlap(*rect, *ad)) << button << " under the big native ad";
            // Screen y grows upwards: max.y is the top edge of a button and min.y its bottom edge.
            EXPECT_LE(rect->max.y, static_cast<float>(size.height)) << button << " off the top";
            EXPECT_GE(rect->min.y, 0.0f) << button << " off the bottom";
        }
        // A tap on the gift reaches the gift, not the ad.
        const auto gift = layout.RectOf(Object("DailyRewardPanel/Window/BtnGift"));
        const engine::UiHitTarget* hit = layout.HitAt(gift->Center());
        ASSERT_NE(hit, nullptr);
        // Compares addresses, so only this very button passes.
        EXPECT_EQ(hit->button, &Get<engine::UiButton>("DailyRewardPanel/Window/BtnGift"));
    }
}

TEST_F(DesktopAdsTest, TheBannersStripIsLeftToTheBannerByTheViewAndTheHud) {
    Start(AdsMode::Sim);
    // The start may have left a banner up. Closing it gives a known state in which the view has
    // all 720 rows, the base for the comparisons below.
    if (Object("SimulatedBanner").ActiveSelf()) {  // the start's banner
        ASSERT_TRUE(Get<engine::UiButton>("SimulatedBanner/Panel/AD/Close").Click());
        Frames(2);
    }
    EXPECT_EQ(engine::Camera::Main()->ScreenHeight(), 720);
    // Copied by value, because the layout is a temporary that is gone at the end of this
    // statement.
    const engine::UiScreenRect hudBefore = *Layout().RectOf(Object("Hud/SafeArea"));
    Raise(ClientEventType::OpenDailyRewardPanel);
    ASSERT_TRUE(Get<engine::UiButton>("DailyRewardPanel/Window/BtnClose").Click());  // closing asks for a banner
    Frames(2);
    ASSERT_TRUE(Object("SimulatedBanner").ActiveSelf());
    engine::UiLayout layout = Layout();
    const engine::UiScreenRect banner = *layout.RectOf(Object("SimulatedBanner/Panel"));
    const float strip = AdScreenArea::Banner();
    EXPECT_GE(strip, banner.max.y);
    // The strip is rounded up to whole pixels, so a strip of 90.2 would reserve 91 rows and no
    // part of it would reach into the view.
    EXPECT_EQ(engine::Screen::ReservedBottom(), static_cast<int>(std::ceil(strip)));

    const engine::UiScreenRect hud = *layout.RectOf(Object("Hud/SafeArea"));
    EXPECT_GE(hud.min.y, banner.max.y) << "the HUD stands above the banner";
    // A raised bottom with an unchanged top means that the safe area gets shorter and is not
    // pushed up.
    EXPECT_EQ(hud.max.y, hudBefore.max.y) << "and keeps its top";

    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The view gives up just the reserved rows: with 91 reserved it would be 629 high.
    EXPECT_EQ(camera->ScreenHeight(), 720 - engine::Screen::ReservedBottom());
    const engine::Vector3 player =
        camera->WorldToScreenPoint(session->World().FindObjectOfType<Player>()->GetSceneObject().Position());
    EXPECT_GT(player.y, banner.max.y) << "the player is drawn above the banner";
    // A point of the picture and the ray through it agree.
    const engine::Ray ray = camera->ScreenPointToRay({640, 400});
    // A point 10 units along the ray has to land on the pixel the ray came from. If only one of
    // the two conversions took the strip into account, the result would miss y = 400.
    const engine::Vector3 back = camera->WorldToScreenPoint(ray.origin + ray.direction * 10.0f);
    EXPECT_NEAR(back.x, 640, 0.05);
    EXPECT_NEAR(back.y, 400, 0.05);

    ASSERT_TRUE(Get<engine::UiButton>("SimulatedBanner/Panel/AD/Close").Click());
    Frames(2);
    EXPECT_EQ(engine::Screen::ReservedBottom(), 0);
    EXPECT_EQ(AdScreenArea::Banner(), 0.0f);
    EXPECT_FALSE(Object("SimulatedBanner").ActiveSelf());
    // Compared exactly: the bottom edge must return to the very value it had before the banner,
    // with no remainder of the strip.
    EXPECT_EQ(Layout().RectOf(Object("Hud/SafeArea"))->min.y, hudBefore.min.y) << "the HUD is back in place";
}

}  // namespace
}  // namespace shopfloor::testing
