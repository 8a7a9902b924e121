/*
 * Drives the coin counter, the level label and the screen fade through small JSON scenes and
 * checks what they show from frame to frame. A count set before the scene loads appears at once,
 * while one changed afterwards rolls and fires an animator trigger, so the order of Load and the
 * change to gameVariables decides what a counter test covers. Default frames last a sixtieth of a
 * second, which the expected rolling numbers rely on. Panel requests travel through the shared
 * EventManager, so a listener registered in a test is taken out again before the test ends.
 */
#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "gamelogic/ui/Fade.h"
#include "gamelogic/ui/LevelNumberViewer.h"
#include "gamelogic/ui/ResCountViewer.h"
#include "infrastructure/events/EventManager.h"
#include "tests/support/ShopFixture.h"

namespace shopfloor::testing {
namespace {

// Counts requests to open the add-money panel. A request that carries parameters is not counted,
// so a count of 1 also proves that the button sent an empty list.
class PanelRequests : public IClientEventListener {
public:
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override {
        if (type == ClientEventType::OpenAddMoneyPanel && param.empty()) ++count;
    }
    int count = 0;
};

// The Animator sits on the counter's own object and declares both triggers, so a test can tell
// which of them a change fired and how often.
const char* CounterScene = R"([{"name": "Coins", "components": [
    {"type": "ResCountViewer", "_textField": "Coins/Count", "BtnAdd": "Coins/Plus"},
    {"type": "Animator", "parameters": {"triggers": ["Add", "Spend"]}}],
  "children": [{"name": "Count", "components": [{"type": "UiText"}]},
               {"name": "Plus", "components": [{"type": "UiButton"}]}]}])";

class HudTest : public ShopFixture {
protected:
    // Reads the formatted text, such as "2.1b", whereas Roll collects the plain number behind it.
    std::string Shown() { return Get<engine::UiText>("Coins/Count").text; }
    int Triggers(const char* name) { return Get<engine::Animator>("Coins").TriggerCount(name); }
    // The numbers on display, frame by frame, until the roll is over.
    std::vector<int> Roll(int frames) {
        std::vector<int> seen;
        for (int i = 0; i < frames; ++i) {
            // Sampled before the frame runs, so entry 0 is the state right after the change and
            // entry i the state after i more frames. Roll(32) therefore ends with the value after
            // 31 frames.
            seen.push_back(Get<ResCountViewer>("Coins").ViewedResCount());
            Frames(1);
        }
        return seen;
    }
};

// The roll takes its first step as soon as the count changes: 100 + 150 * (1/60) / 0.5 = 105,
// before Roll has run a frame. Entry 28 stands at 29/60 s, which gives 245, and the next one
// reaches 250, so 32 samples cover the whole roll.
TEST_F(HudTest, TheCounterRollsToANewCountInHalfASecondAndPulsesOnce) {
    gameVariables->AddCoins(100);
    Load(CounterScene);
    EXPECT_EQ(Shown(), "100") << "shown at once when enabled";
    Frames(1);
    gameVariables->AddCoins(150);
    const std::vector<int> seen = Roll(32);
    // 100 + 150 * t / 0.5, rounded up, one frame at a time.
    EXPECT_EQ(seen.front(), 105);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_LT(seen[28], 250) << "still rolling before half a second";
    EXPECT_EQ(seen.back(), 250);
    EXPECT_EQ(Shown(), "250");
    EXPECT_EQ(Triggers("Add"), 1);
    EXPECT_EQ(Triggers("Spend"), 0);
}

// The rolled value is rounded up: 0 to 10 in 30 frames shows 1 at once.
TEST_F(HudTest, TheRollingCountIsRoundedUp) {
    Load(CounterScene);
    Frames(1);
    gameVariables->AddCoins(10);
    const std::vector<int> seen = Roll(8);
    // 10 * frames / 30 is 0.33, 0.67, (1), 1.33, 1.67: rounded up 1, 1, 2, 2 (down it would be 0, 0, 1, 1).
    EXPECT_EQ(seen[0], 1);
    // Entry 2 is left out because its ideal value is exactly 1, where a tiny float error could
    // push the rounding up to 2.
    EXPECT_EQ(seen[1], 1);
    EXPECT_EQ(seen[3], 2);
    EXPECT_EQ(seen[4], 2);
}

// Near the 32-bit maximum a float rounds the rolling count beyond it; the
// count on display stays between the two counts all the way.
TEST_F(HudTest, ARollNearTheMaximumStaysBetweenTheTwoCounts) {
    constexpr int Max = std::numeric_limits<int>::max();
    gameVariables->AddCoins(Max);
    Load(CounterScene);
    Frames(1);
    // Leaves exactly 5 coins, so the first roll runs down across nearly the whole int range and
    // the second runs back up. As a float, 2147483647 becomes 2147483648, which no longer fits an
    // int.
    ASSERT_TRUE(gameVariables->TrySpendCoins(Max - 5));
    for (int shown : Roll(32)) ASSERT_TRUE(shown >= 5 && shown <= Max) << shown;
    EXPECT_EQ(Shown(), "5");
    gameVariables->AddCoins(Max - 5);
    for (int shown : Roll(32)) ASSERT_TRUE(shown >= 5 && shown <= Max) << shown;
    EXPECT_EQ(Get<ResCountViewer>("Coins").ViewedResCount(), Max);
    EXPECT_EQ(Shown(), "2.1b");
}

TEST_F(HudTest, ASecondChangeRollsOnFromWhatIsOnDisplay) {
    Load(CounterScene);
    Frames(1);
    gameVariables->AddCoins(1000);
    // With the step taken at the change itself this makes 15 of the 30 steps, so the counter
    // stands near 500 when the coins are spent.
    Frames(14);
    const int midway = Get<ResCountViewer>("Coins").ViewedResCount();
    ASSERT_GT(midway, 0);
    ASSERT_LT(midway, 1000);
    gameVariables->TrySpendCoins(1000);
    const std::vector<int> seen = Roll(32);
    // From about 500 the first step down shows roughly 484; a roll that started from the stored
    // count of 1000 would show about 967 and fail here.
    EXPECT_LE(seen.front(), midway) << "the second roll starts near the shown value, not at 1000";
    EXPECT_GT(seen.front(), 0);
    EXPECT_EQ(seen.back(), 0);
    EXPECT_EQ(Triggers("Spend"), 1);
}

TEST_F(HudTest, ANewCountThatIsNotHigherFiresSpend) {
    gameVariables->AddCoins(50);
    Load(CounterScene);
    Frames(1);
    // Raises the event by hand with the count already on display. This is the boundary between the
    // two triggers: equal counts as not higher.
    gameVariables->ChangeCoinsCountEvent.Raise(50);
    EXPECT_EQ(Triggers("Spend"), 1);
    EXPECT_EQ(Triggers("Add"), 0);
}

TEST_F(HudTest, AHiddenCounterShowsTheNewCountWithoutARollWhenShownAgain) {
    Load(CounterScene);
    Frames(1);
    Object("Coins").SetActive(false);
    gameVariables->AddCoins(25000);
    Object("Coins").SetActive(true);
    // Checked without running a frame, so enabling the object must itself refresh the text from
    // the current count.
    EXPECT_EQ(Shown(), "25.0k");
    EXPECT_EQ(Triggers("Add"), 0);
    EXPECT_EQ(Get<ResCountViewer>("Coins").RunningRoutineCount(), 0);
}

TEST_F(HudTest, ThePlusButtonAsksForTheAddMoneyPanel) {
    PanelRequests requests;
    // The manager is given the address of a local object, so it has to be unregistered before the
    // test returns. EXPECT, unlike ASSERT, lets the test run on to that call after a failure.
    EventManager::Instance().RegisterClientEventListener(ClientEventType::OpenAddMoneyPanel, &requests);
    Load(CounterScene);
    Get<engine::UiButton>("Coins/Plus").Click();
    EXPECT_EQ(requests.count, 1);
    EventManager::Instance().UnRegisterClientEventListener(ClientEventType::OpenAddMoneyPanel, &requests);
}

// With a refresh duration of 0 the new count shows within two frames instead of rolling. Expecting
// 3 rules out both the 7 ordinary coins and the sum of 10. There is no Animator on this counter,
// so it must also cope without triggers.
TEST_F(HudTest, ExtraCoinCountersFollowExtraCoinsOnly) {
    Load(R"([{"name": "Coins", "components": [{"type": "ResCountViewer", "_resType": "ExtraCoin",
                "_textField": "Coins/Count", "BtnAdd": "Coins/Plus", "_refreshValueDuration": 0}],
              "children": [{"name": "Count", "components": [{"type": "UiText"}]},
                           {"name": "Plus", "components": [{"type": "UiButton"}]}]}])");
    Frames(1);
    gameVariables->AddCoins(7);
    gameVariables->AddExtraCoins(3);
    Frames(2);
    EXPECT_EQ(Shown(), "3");
}

TEST_F(HudTest, TheLevelLabelFollowsTheLevel) {
    gameVariables->IterateLevelNumber();
    gameVariables->IterateLevelNumber();
    Load(
        R"([{"name": "Level", "components": [{"type": "UiText"}, {"type": "LevelNumberViewer", "_textField": "Level"}]}])");
    Frames(1);
    EXPECT_EQ(Get<engine::UiText>("Level").text, "等级 3");
    gameVariables->IterateLevelNumber();
    // No frame runs in between: the label has to change while the level is being raised, not on a
    // later update.
    EXPECT_EQ(Get<engine::UiText>("Level").text, "等级 4");
}

TEST_F(HudTest, TheHudTemplateCarriesTheCoinCounterItsPlusButtonAndTheLevelLabel) {
    // Starts from an empty scene, so the counter, button and label found below can only come from
    // the template.
    Load("[]");
    gameVariables->AddCoins(1500);
    engine::SceneObject* hud = world->AttachRoot(gameAssets.BuildTemplate(*world, "UI/Hud"), world->ActiveScene());
    PanelRequests requests;
    EventManager::Instance().RegisterClientEventListener(ClientEventType::OpenAddMoneyPanel, &requests);
    Frames(1);
    EXPECT_EQ(hud->Find("SafeArea/Coins/Count")->GetComponent<engine::UiText>()->text, "1.5k");
    EXPECT_EQ(hud->Find("SafeArea/Level")->GetComponent<engine::UiText>()->text, "等级 1");
    EXPECT_TRUE(hud->Find("SafeArea/Coins/BtnAdd")->GetComponent<engine::UiButton>()->Click());
    EXPECT_EQ(requests.count, 1);
    EventManager::Instance().UnRegisterClientEventListener(ClientEventType::OpenAddMoneyPanel, &requests);
}

// The scene gives the image an alpha of 0.5, so finding 1 after loading shows that the fade set it
// from its own on state.
const char* FadeScene = R"([{"name": "Fade", "components": [{"type": "Fade", "_isOn": true, "_image": "Fade"},
                                                           {"type": "UiImage", "color": [0.2, 0.4, 0.6, 0.5]}]}])";

TEST_F(HudTest, FadesRunInRealTimeAndKeepTheImageColour) {
    Load(FadeScene);
    engine::UiImage& image = Get<engine::UiImage>("Fade");
    EXPECT_EQ(image.color.a, 1.0f) << "starts opaque when on";
    world->GetTime().timeScale = 0;  // paused
    Fade::Instance()->FadeOff(0.5f);
    // Ten frames are about 0.17 s of the 0.5 s fade, and the 30 that follow take it past the end.
    // With timeScale at 0, a fade driven by scaled time would not move at all.
    Frames(10);
    EXPECT_GT(image.color.a, 0.0f);
    EXPECT_LT(image.color.a, 1.0f);
    Frames(30);
    EXPECT_EQ(image.color, (engine::Color{0.2f, 0.4f, 0.6f, 0.0f}));
    Fade::Instance()->FadeOn(0);
    Frames(1);
    EXPECT_EQ(image.color.a, 1.0f);
}

TEST_F(HudTest, ASecondFadeDestroysItselfAndTheFirstSurvivesSceneLoads) {
    Load(FadeScene);
    Fade* first = Fade::Instance();
    ASSERT_NE(first, nullptr);
    scenes->LoadScene("Shop");  // the same scene again: a second fade
    Frames(1);
    EXPECT_EQ(Fade::Instance(), first);
    // Comparing the instance alone would not notice a duplicate left in the world, so the fades
    // are counted as well.
    EXPECT_EQ(world->FindObjectsOfType<Fade>().size(), 1u);
}

}  // namespace
}  // namespace shopfloor::testing
