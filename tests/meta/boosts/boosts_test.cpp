/*
 * Plays the boost HUD and its prop offers in simulated time. A test loads both prefabs, moves the
 * clock with Seconds(), clicks buttons and completes a reward video with Watch(), then checks the
 * counted client events, the scene objects, the coins and the store. Two clocks run apart: a
 * prop's button counts down 120 s, while the doubled earn rate lasts 180 s. Another LoadWith()
 * inside a test is a restart on the same store, so what a boost saved carries over while the event
 * counts begin again.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "meta/hud/GameUI.h"
#include "meta/panels/UiCanvas_TryProp.h"
#include "tests/meta/BoostsFixture.h"

namespace shopfloor::testing {
namespace {

// Once loaded, these two are reached by their scene names, Boosts and TryProp, not by these paths.
const std::vector<std::string> HudAndOffer = {"UI/HudBoosts", "UI/Panels/TryProp"};
// Indexed by prop id. Ids start at 1, so slot 0 only keeps the index equal to the id.
const char* PropNames[] = {"", "PropEarn", "PropMove", "PropSuper"};

class BoostsTest : public BoostsFixture {
protected:
    void SetUp() override { LoadWith(HudAndOffer); }
    GameUI& Hud() { return Get<GameUI>("Boosts"); }
    UiCanvas_TryProp& Offer() { return Get<UiCanvas_TryProp>("TryProp"); }
    bool InUse(int id) { return PropAt(PropNames[id]).InUse(); }
    // Closing an offer requests a reward video too, and its callback is called here directly
    // instead of through Watch(). Each use pays coins, so a test that measures coins must read its
    // starting amount after this call.
    void CloseOfferUnwatched() {
        Get<engine::UiButton>("TryProp/Window/BtnClose").Click();
        Ads().RewardVideoCallBack();  // the hidden video, watched: 50 coins
    }
};

TEST_F(BoostsTest, EachOfferRevealsAPropNotOnScreenUntilAllThreeAre) {
    EXPECT_FALSE(Visible("Boosts/Props/PropEarn"));
    EXPECT_FALSE(Visible("Boosts/BtnMoney"));
    std::set<int> offered;
    for (int step = 1; step <= 3; ++step) {
        // Stops half a second short of the 120 s step to show that the offer is not early; the
        // next half second brings it.
        Seconds(119.5f);
        EXPECT_EQ(boosts->Count(ClientEventType::OpenTryPropPanel), step - 1);
        Seconds(0.5f);
        ASSERT_EQ(boosts->Count(ClientEventType::OpenTryPropPanel), step);
        const int id = boosts->LastInt(ClientEventType::OpenTryPropPanel);
        // The order of the offers is not fixed, so the set only demands that no id comes twice;
        // three distinct ids then cover all three props.
        EXPECT_TRUE(offered.insert(id).second) << "prop " << id << " offered twice";
        EXPECT_TRUE(Offer().Shown());
        EXPECT_EQ(Offer().Index, id);
        // The sprite list starts at 0 and the ids at 1, so prop 3 uses sprite 2.
        EXPECT_EQ(Offer().Img->sprite, Offer().SPList.at(static_cast<size_t>(id - 1)));
        EXPECT_TRUE(Visible(std::string("Boosts/Props/") + PropNames[id]));
        EXPECT_TRUE(Visible(std::string("Boosts/Props/") + PropNames[id] + "/Ad"));
        // An offer puts the prop on screen with its ad mark but does not start it; that takes a
        // video.
        EXPECT_FALSE(InUse(id));
        CloseOfferUnwatched();
        EXPECT_FALSE(Offer().Shown());
    }
    Seconds(120);
    EXPECT_EQ(boosts->Count(ClientEventType::OpenTryPropPanel), 3) << "nothing left to offer at 480 s";
    EXPECT_EQ(gameVariables->CoinsCount(), 150) << "three hidden videos after closing the offers";
}

TEST_F(BoostsTest, AcceptingAnOfferStartsOnlyThatProp) {
    // Two props on screen, the first unused; then the second one's offer is accepted.
    Seconds(120.1f);
    // Which prop comes first is not fixed, so both ids are read back from the events.
    const int first = boosts->LastInt(ClientEventType::OpenTryPropPanel);
    CloseOfferUnwatched();
    Seconds(120);
    const int second = boosts->LastInt(ClientEventType::OpenTryPropPanel);
    Get<engine::UiButton>("TryProp/Window/BtnTryProp").Click();
    Watch();
    EXPECT_FALSE(Offer().Shown());
    EXPECT_EQ(boosts->LastInt(ClientEventType::OnClickTryProp), second);
    EXPECT_TRUE(InUse(second));
    EXPECT_FALSE(InUse(first)) << "the unused offer stays on offer";
    EXPECT_TRUE(Visible(std::string("Boosts/Props/") + PropNames[first] + "/Ad"));
    EXPECT_FALSE(Visible(std::string("Boosts/Props/") + PropNames[second] + "/Ad"));
}

TEST_F(BoostsTest, APropRunsItsCountdownWithItsEffectAndDisappears) {
    struct Case {
        int id;
        ClientEventType use, end;
    };
    for (const Case& c : {Case{2, ClientEventType::UseSpeedProp, ClientEventType::EndSpeedProp},
                          Case{3, ClientEventType::UseHolderProp, ClientEventType::EndHolderProp}}) {
        SCOPED_TRACE(c.id);
        // Each case gets its own run, so the first prop's countdown cannot reach into the second
        // case.
        LoadWith(HudAndOffer);
        Prop& prop = PropAt(PropNames[c.id]);
        // Shown by hand, which spares the 120 s wait for an offer and picks the prop under test.
        prop.GetSceneObject().SetActive(true);
        prop.Btn->Click();
        EXPECT_EQ(boosts->Count(c.use), 0) << "not before the video";
        Watch();
        EXPECT_EQ(boosts->Count(c.use), 1);
        Seconds(60);
        // The mask shows the share of time left: 60 s of 120 s gives 0.5.
        EXPECT_NEAR(prop.ImgMask->FillAmount(), 0.5f, 0.01f);
        const int videos = Reached().reward;
        prop.Btn->Click();
        EXPECT_EQ(Reached().reward, videos) << "a prop in use requests no video";
        // 60 + 60.1 s puts the countdown just past its 120 s.
        Seconds(60.1f);
        EXPECT_FALSE(prop.GetSceneObject().ActiveSelf());
        EXPECT_EQ(boosts->Count(c.end), 1);
        EXPECT_EQ(boosts->LastInt(ClientEventType::RemoveProp), c.id);
        EXPECT_EQ(Stored(Prop::SaveKey(c.id)), -1) << "a float key";
        // The default of -1 tells a stored 0 from a missing key.
        EXPECT_FLOAT_EQ(saveLoad->LoadFloat(Prop::SaveKey(c.id), -1), 0);
        Seconds(1);
        LoadWith(HudAndOffer);  // the run ends a second later
        EXPECT_EQ(saveLoad->LoadFloat(Prop::SaveKey(c.id), -1), 0.0f) << "a finished boost has nothing left";
    }
}

// The offer for a prop stays open while the player starts that prop from its
// own button; taking the offer then (another video) starts the prop's
// countdown again, and an earn boost gets a fresh 180 s.
TEST_F(BoostsTest, AnOfferTakenForARunningPropStartsItsCountdownAgain) {
    struct Case {
        int id;
        ClientEventType use;  // raised again by the offer (earn: not looked at)
    };
    for (const Case& c :
         {Case{Prop::EarnId, ClientEventType::RemoveProp}, Case{Prop::MoveId, ClientEventType::UseSpeedProp},
          Case{Prop::HolderId, ClientEventType::UseHolderProp}}) {
        SCOPED_TRACE(c.id);
        LoadWith(HudAndOffer);
        Prop& prop = PropAt(PropNames[c.id]);
        prop.GetSceneObject().SetActive(true);
        // Raised by hand so that the offer is for this case's prop; a timed offer could be for
        // another one.
        EventManager::Instance().DispatchClientEvent(ClientEventType::OpenTryPropPanel, {c.id});  // as an offer step
        ASSERT_TRUE(Offer().Shown());
        prop.Btn->Click();
        Watch();
        ASSERT_TRUE(InUse(c.id));
        Seconds(100);
        // After 100 s of 120 s, 20 s are left, which is 1/6 of the mask.
        EXPECT_NEAR(prop.ImgMask->FillAmount(), 1.0f / 6, 0.01f);
        // Taken before the offer is accepted, as the prop's own start has already raised this
        // event.
        const int uses = boosts->Count(c.use);

        Get<engine::UiButton>("TryProp/Window/BtnTryProp").Click();
        Watch();
        EXPECT_FALSE(Offer().Shown());
        // The timer counts up from 0 while the mask shrinks from 1, so both are back at their
        // starting values.
        EXPECT_FLOAT_EQ(prop.timer, 0);
        EXPECT_FLOAT_EQ(prop.ImgMask->FillAmount(), 1);
        if (c.id == Prop::EarnId) {
            // Without the fresh start only 180 - 100 = 80 s would be left.
            EXPECT_NEAR(EarnRateBoost::SecondsLeft(), 180, 0.01f);
        } else {
            EXPECT_EQ(boosts->Count(c.use), uses + 1) << "the effect is raised again";
        }
        Seconds(119);
        EXPECT_TRUE(InUse(c.id)) << "119 s after the offer, 219 s after the first video";
        if (c.id == Prop::EarnId) {
            EXPECT_EQ(RavoTool::EarnRate, 2);
        }
        // 119 + 1.1 = 120.1 s after the offer the button is gone, yet the earn rate still has
        // about 60 s to run.
        Seconds(1.1f);
        EXPECT_FALSE(prop.GetSceneObject().ActiveSelf());
        if (c.id == Prop::EarnId) {
            // 120.1 + 59 = 179.1 s is still inside the 180 s; the next 1.1 s make it 180.2 and end
            // the boost.
            Seconds(59);
            EXPECT_EQ(RavoTool::EarnRate, 2);
            Seconds(1.1f);
            EXPECT_EQ(RavoTool::EarnRate, 1) << "180 s after the offer";
        }
    }
}

TEST_F(BoostsTest, ARefusedVideoGrantsNothing) {
    Prop& prop = PropAt("PropEarn");
    prop.GetSceneObject().SetActive(true);
    // Has to come before the click, since the click is what requests the video.
    engine::Network::SetReachable(false);
    prop.Btn->Click();
    Watch();
    EXPECT_FALSE(prop.InUse());
    EXPECT_EQ(RavoTool::EarnRate, 1);
}

TEST_F(BoostsTest, ASecondEarnBoostGetsItsFull180Seconds) {
    Prop& earn = PropAt("PropEarn");
    earn.GetSceneObject().SetActive(true);
    earn.Btn->Click();
    Watch();
    EXPECT_EQ(RavoTool::EarnRate, 2);
    Seconds(130);
    ASSERT_FALSE(earn.GetSceneObject().ActiveSelf()) << "the button's countdown is 120 s";
    EXPECT_EQ(RavoTool::EarnRate, 2);
    earn.GetSceneObject().SetActive(true);
    earn.Btn->Click();
    Watch();
    // The second boost starts 130 s after the first, so the first one's end at 180 s falls 50 s
    // into this wait. The rate must still be 2 at 309 s and drop only after 310 s.
    Seconds(179);
    EXPECT_EQ(RavoTool::EarnRate, 2) << "the first boost's reset does not cut the second one short";
    Seconds(1.1f);
    EXPECT_EQ(RavoTool::EarnRate, 1);
    EXPECT_EQ(Prop::Started().earn, 2);
}

TEST_F(BoostsTest, TheMoneyButtonGrantsAndThePanelShowsWhatWasAdded) {
    for (const int rate : {1, 2}) {
        SCOPED_TRACE(rate);
        LoadWith(HudAndOffer);
        // Started before the 120.1 s wait, the boost still has about 60 s left when the money
        // button is clicked, so the grant is doubled.
        if (rate == 2) EarnRateBoost::Start();
        Seconds(120.1f);
        CloseOfferUnwatched();
        ASSERT_TRUE(Visible("Boosts/BtnMoney"));
        // Read after the offer is closed, so that its 50 coins do not count as part of the grant.
        const int before = gameVariables->CoinsCount();
        Get<engine::UiButton>("Boosts/BtnMoney").Click();
        Watch();
        const int added = gameVariables->CoinsCount() - before;
        EXPECT_GE(added, 20 * rate);
        EXPECT_LE(added, 100 * rate);
        // The rate multiplies a whole amount from 20 to 100, so at rate 2 the sum is even and lies
        // between 40 and 200.
        EXPECT_EQ(added % rate, 0);
        EXPECT_EQ(boosts->LastInt(ClientEventType::OpenMoneyPanel), added);
        EXPECT_FALSE(Visible("Boosts/BtnMoney"));
        Seconds(119.8f);
        EXPECT_FALSE(Visible("Boosts/BtnMoney"));
        Seconds(0.3f);
        EXPECT_TRUE(Visible("Boosts/BtnMoney")) << "120 s after the reward";
    }
}

TEST_F(BoostsTest, RunningBoostsAreSavedAndTakenUpAfterARestart) {
    Prop& holder = PropAt("PropSuper");
    holder.GetSceneObject().SetActive(true);
    holder.Btn->Click();
    Watch();
    Prop& earn = PropAt("PropEarn");
    earn.GetSceneObject().SetActive(true);
    earn.Btn->Click();
    Watch();
    Seconds(50);
    // Kept from the first run, to compare with the count after the restart.
    const int holdersStarted = Prop::Started().holder;

    LoadWith(HudAndOffer);  // a new run on the same store
    Prop& resumed = PropAt("PropSuper");
    EXPECT_TRUE(resumed.InUse());
    // The first run raised this event as well; a count of 1 here belongs to the new run alone.
    EXPECT_EQ(boosts->Count(ClientEventType::UseHolderProp), 1) << "the collections double again";
    EXPECT_NEAR(resumed.timer, 50, 5.1f) << "saved every 5 s";
    EXPECT_EQ(RavoTool::EarnRate, 2);
    EXPECT_NEAR(EarnRateBoost::SecondsLeft(), 130, 5.1f);
    EXPECT_EQ(Prop::Started().holder, holdersStarted) << "a resumed boost is not a new one";
    // Even a countdown resumed from a save at 45 s reaches 45 + 75 = 120 s.
    Seconds(75);
    EXPECT_FALSE(resumed.GetSceneObject().ActiveSelf());
    EXPECT_EQ(boosts->Count(ClientEventType::EndHolderProp), 1);
}

TEST_F(BoostsTest, EscapeAndTheSideButtonsAskForTheirPanels) {
    Get<engine::UiButton>("Boosts/BtnSetting").Click();
    Get<engine::UiButton>("Boosts/BtnDailyReward").Click();
    // Escape asks for the same panel as the settings button, hence the count of 2 below. The key
    // press is only seen when a frame runs, while the clicks act at once.
    world->GetInput().PressKey(engine::Key::Escape);
    Frames(1);
    EXPECT_EQ(boosts->Count(ClientEventType::OpenSettingPanel), 2);
    EXPECT_EQ(boosts->Count(ClientEventType::OpenDailyRewardPanel), 1);
}

}  // namespace
}  // namespace shopfloor::testing
