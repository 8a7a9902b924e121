/*
 * Checks when a popup opens and closes, which ad events it raises on the way, and how a floor zone
 * opens one for a player who stands on it. PopupTest calls the popup directly and compares the
 * recorded events with its delays. OpenPopupZoneTest moves a trigger zone onto a motionless player
 * and counts frames until the popup's body shows. Both look at the body's active flag, because the
 * popup's own object can be on while nothing is visible yet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gamelogic/machines/unlocking/ActivatableZone.h"
#include "gamelogic/machines/tables/OpenPopupZone.h"
#include "gamelogic/ui/Popup.h"
#include "infrastructure/services/input/IInputService.h"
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

// Opening takes 0.25 s, so the checks at 0.2 s and 0.3 s lie on either side of it. Closing takes
// 0.25 s of delay plus 0.25 s of animation, and the checks at 0.4 s and 0.55 s lie on either side
// of that sum.
TEST_F(PopupTest, OpeningBringsABigNativeAndAnInterstitialAndClosingABanner) {
    Upgrade().OpenPopup();
    Seconds(0.2f);
    EXPECT_TRUE(recorder->events.empty()) << "nothing before the popup is open";
    Seconds(0.1f);
    EXPECT_TRUE(Object("Hud/Upgrade/Body").ActiveSelf());
    EXPECT_EQ(recorder->Count(ClientEventType::OpenBigNative), 1);
    EXPECT_EQ(recorder->Count(ClientEventType::OpenInters), 1);
    EXPECT_EQ(recorder->events.back(), ClientEventType::OpenInters) << "the big native first, then the interstitial";

    // Drops the events of the opening, so the counts below belong to the closing alone.
    recorder->events.clear();
    ASSERT_TRUE(Get<engine::UiButton>("Hud/Upgrade/Body/Close").Click());
    Seconds(0.4f);
    EXPECT_EQ(recorder->Count(ClientEventType::OpenBanner), 0);
    Seconds(0.15f);
    EXPECT_FALSE(Object("Hud/Upgrade").ActiveSelf());
    EXPECT_EQ(recorder->Count(ClientEventType::OpenBanner), 1) << "once its own object is off";
    EXPECT_EQ(Reached().banner, 1);
}

// The close at 0.1 s falls inside the 0.25 s open delay and cancels the opening, so no
// interstitial is requested. The banner is still requested, since a popup that was told to open
// has been closed. The total of 1 also shows that the ignored first call added none.
TEST_F(PopupTest, TheLastRequestWinsAndAClosedPopupIgnoresClosing) {
    Upgrade().ClosePopup();  // not open: ignored, no banner
    Seconds(1);
    EXPECT_EQ(recorder->Count(ClientEventType::OpenBanner), 0);

    Upgrade().OpenPopup();
    Seconds(0.1f);
    Upgrade().ClosePopup();
    Seconds(1);
    EXPECT_FALSE(Object("Hud/Upgrade/Body").ActiveSelf());
    EXPECT_EQ(recorder->Count(ClientEventType::OpenInters), 0) << "the opening never finished";
    EXPECT_EQ(recorder->Count(ClientEventType::OpenBanner), 1);
}

TEST_F(PopupTest, UnderAHiddenParentOpeningShowsNothingAndAsksForNoAd) {
    Object("Hud").SetActive(false);
    // The request made under the hidden parent is dropped, not postponed: when the parent comes
    // back, a full second passes without the body showing.
    Upgrade().OpenPopup();
    Object("Hud").SetActive(true);
    Seconds(1);
    EXPECT_FALSE(Object("Hud/Upgrade/Body").ActiveSelf());
    EXPECT_TRUE(recorder->events.empty());
}

// The player stands still; the zone is moved onto it ("Enter") and away ("Leave").
class OpenPopupZoneTest : public AdsFixture {
protected:
    // Always reports a zero axis and no attack, so the player never walks and only the zone's
    // position decides whether they touch.
    class StickAtRest final : public IInputService {
    public:
        engine::Vector2 Axis() const override { return {}; }
        bool IsAttackButtonUp() const override { return false; }
    };

    void LoadZone(float delay) {
        // Registered before the scene is loaded, so the resting stick is already in place when the
        // Player is created.
        AllServices::Container().RegisterSingle<IInputService>(std::make_shared<StickAtRest>());
        // The popup's own delays are all 0, which leaves the zone's delay as the wait being
        // measured. The zone starts at (10, 0, 10), well clear of the hero at the origin.
        LoadAds("XiaoMi", R"(
          {"name": "Floor", "components": [{"type": "NavFloor", "size": [40, 0.2, 40]}]},
          {"name": "Camera", "position": [0, 10, -10], "rotation": [50, 0, 0], "components": [{"type": "Camera"}]},
          {"name": "Hero", "components": [
             {"type": "NavMeshAgent"}, {"type": "AgentMover"}, {"type": "Player", "_mover": "Hero"},
             {"type": "BoxCollider", "size": [0.6, 1.8, 0.6], "center": [0, 0.9, 0]}]},
          {"name": "Zone", "position": [10, 0, 10], "components": [
             {"type": "BoxCollider", "isTrigger": true, "size": [2, 1, 2], "center": [0, 0.5, 0]},
             {"type": "ActivatableZone", "_zoneSprite": "Zone/Pad"},
             {"type": "OpenPopupZone", "_popup": "Zone/Popup", "_zone": "Zone", "_openPopupDelay": )" +
                              std::to_string(delay) + R"(}],
           "children": [
             {"name": "Pad", "components": [{"type": "MeshRenderer", "primitive": "Plane"}]},
             {"name": "Popup", "components": [{"type": "Popup", "_body": "Zone/Popup/Body", "_openDelay": 0,
                                               "_closeDelay": 0, "_closeAnimDuration": 0}],
              "children": [{"name": "Body"}]}]})");
        Frames(2);
    }
    // Around the origin the 2 by 2 trigger reaches 1 unit to each side and so overlaps the hero's
    // 0.6 wide box. After Leave it covers 9 to 11 on both axes and no longer touches it.
    void Enter() { Object("Zone").SetPosition({0, 0, 0}); }
    void Leave() { Object("Zone").SetPosition({10, 0, 10}); }
    // Frames of 0.25 s from entering until the popup's body shows (0 if it does not within 5 s).
    int FramesUntilOpen() {
        // Frames are counted from 1, which keeps 0 free to mean that the popup did not open in the
        // 20 frames.
        for (int frame = 1; frame <= 20; ++frame) {
            Frames(1, 0.25f);
            if (Open()) return frame;
        }
        return 0;
    }
    bool Open() { return Object("Zone/Popup/Body").ActiveSelf(); }
    bool ZoneLit() { return Get<ActivatableZone>("Zone").IsActive(); }
};

// The popup opens in the frame the standing time exceeds the delay (not the
// one it reaches it), once per visit, and closes as soon as the player leaves.
TEST_F(OpenPopupZoneTest, OpensOnceTheStandExceedsItsDelayAndClosesOnLeaving) {
    struct Case {
        float delay;
        int frames;  // frames of 0.25 s; the first only notices the player
    };
    // With a delay of 1.0, frame 1 notices the player, frames 2 to 5 bring the standing time to
    // exactly 1.0, and frame 6 makes it 1.25 and opens. With 0.5, frame 3 reaches 0.5 and frame 4
    // exceeds it. Steps of 0.25 are exact in binary, so hitting the delay precisely is a
    // dependable case.
    for (const Case c : {Case{1.0f, 6}, Case{0.5f, 4}}) {
        SCOPED_TRACE(c.delay);
        LoadZone(c.delay);
        EXPECT_FALSE(Open());
        Enter();
        EXPECT_EQ(FramesUntilOpen(), c.frames);
        EXPECT_TRUE(ZoneLit());
        EXPECT_TRUE(Get<OpenPopupZone>("Zone").IsPopupOpen());
        Frames(8, 0.25f);
        EXPECT_TRUE(Open()) << "open while the player stays";

        Leave();
        Frames(1, 0.25f);
        // The zone's own state changes in the first frame after leaving, while the body is given
        // two more frames to disappear.
        EXPECT_FALSE(Get<OpenPopupZone>("Zone").IsPopupOpen());
        EXPECT_FALSE(ZoneLit());
        Frames(2, 0.25f);
        EXPECT_FALSE(Open()) << "closed on leaving (its closing routine takes its frames)";
        Frames(8, 0.25f);
        EXPECT_FALSE(Open());

        Enter();
        // The same frame count as on the first visit shows that the standing time went back to
        // zero; time carried over would open the popup sooner.
        EXPECT_EQ(FramesUntilOpen(), c.frames) << "a new visit waits the whole delay again";
    }
}

}  // namespace
}  // namespace shopfloor::testing
