/*
 * Opens and closes one popup with known delays and checks which ad requests it raises, and when.
 * Each test steps time in seconds around the delays and reads the recorder's event list, which
 * keeps growing through a test unless it is cleared.
 */
#include <gtest/gtest.h>

#include "gamelogic/ui/Popup.h"
#include "tests/meta/AdsFixture.h"

namespace shopfloor::testing {
namespace {

// A popup with a body and its own close button; 0.25 s open delay, 0.25 s
// close delay and close animation.
const char* PopupObject = R"({"name": "Hud", "children": [
  {"name": "Upgrade", "active": false,
   "components": [{"type": "Popup", "_body": "Hud/Upgrade/Body", "_openDelay": 0.25, "_closeDelay": 0.25,
                   "_closeAnimDuration": 0.25, "_closePopupButton": "Hud/Upgrade/Body/Close"}],
   "children": [{"name": "Body", "children": [{"name": "Close", "components": [{"type": "UiButton"}]}]}]}]})";

class PopupTest : public AdsFixture {
protected:
    void SetUp() override { LoadAds("XiaoMi", PopupObject); }
    Popup& Upgrade() { return Get<Popup>("Hud/Upgrade"); }
};

TEST_F(PopupTest, OpeningBringsABigNativeAndAnInterstitialAndClosingABanner) {
    Upgrade().OpenPopup();
    // 0.2 s is just short of the 0.25 s open delay, and the next step brings the total to 0.3 s,
    // just past it.
    Seconds(0.2f);
    EXPECT_TRUE(recorder->events.empty()) << "nothing before the popup is open";
    Seconds(0.1f);
    EXPECT_TRUE(Object("Hud/Upgrade/Body").ActiveSelf());
    EXPECT_EQ(recorder->Count(ClientEventType::OpenBigNative), 1);
    EXPECT_EQ(recorder->Count(ClientEventType::OpenInters), 1);
    EXPECT_EQ(recorder->events.back(), ClientEventType::OpenInters) << "the big native first, then the interstitial";

    // Dropping the events of the opening lets the counts below speak for the closing alone.
    recorder->events.clear();
    ASSERT_TRUE(Get<engine::UiButton>("Hud/Upgrade/Body/Close").Click());
    // Closing takes the delay plus the animation, 0.25 + 0.25 = 0.5 s. The checks sit at 0.4 s and
    // 0.55 s, on either side of it.
    Seconds(0.4f);
    EXPECT_EQ(recorder->Count(ClientEventType::OpenBanner), 0);
    Seconds(0.15f);
    EXPECT_FALSE(Object("Hud/Upgrade").ActiveSelf());
    EXPECT_EQ(recorder->Count(ClientEventType::OpenBanner), 1) << "once its own object is off";
    EXPECT_EQ(Reached().banner, 1);
}

TEST_F(PopupTest, TheLastRequestWinsAndAClosedPopupIgnoresClosing) {
    Upgrade().ClosePopup();  // not open: ignored, no banner
    Seconds(1);
    EXPECT_EQ(recorder->Count(ClientEventType::OpenBanner), 0);

    Upgrade().OpenPopup();
    // Only 0.1 s of the 0.25 s open delay has passed, so the close request arrives while the
    // opening is still pending and has to cancel it.
    Seconds(0.1f);
    Upgrade().ClosePopup();
    Seconds(1);
    EXPECT_FALSE(Object("Hud/Upgrade/Body").ActiveSelf());
    EXPECT_EQ(recorder->Count(ClientEventType::OpenInters), 0) << "the opening never finished";
    // The list was not cleared, so this one banner belongs to the second close and again rules out
    // one from the ignored first close.
    EXPECT_EQ(recorder->Count(ClientEventType::OpenBanner), 1);
}

TEST_F(PopupTest, UnderAHiddenParentOpeningShowsNothingAndAsksForNoAd) {
    Object("Hud").SetActive(false);
    Upgrade().OpenPopup();
    // The parent is shown again and a full second passes, so an opening that was merely postponed,
    // rather than dropped, would show up here.
    Object("Hud").SetActive(true);
    Seconds(1);
    EXPECT_FALSE(Object("Hud/Upgrade/Body").ActiveSelf());
    EXPECT_TRUE(recorder->events.empty());
}

}  // namespace
}  // namespace shopfloor::testing
