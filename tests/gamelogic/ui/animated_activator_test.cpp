#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "gamelogic/ui/SceneObjectAnimatedActivator.h"
#include "tests/support/ShopFixture.h"

namespace shopfloor::testing {
namespace {

// A form with a body, an animated model inside the body and one outside it
// that stays hidden; 0.5 s open delay, 0.25 s close delay, 0.25 s close animation.
const char* FormScene = R"([{"name": "Hall", "children": [
  {"name": "Form", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Hall/Form/Body",
     "_openDelay": 0.5, "_closeDelay": 0.25, "_closeAnimDuration": 0.25,
     "_animators": ["Hall/Form/Body/Model", "Hall/Form/Hidden"]}],
   "children": [{"name": "Body", "children": [{"name": "Model", "components": [{"type": "Animator"}]}]},
                {"name": "Hidden", "active": false, "components": [{"type": "Animator"}]}]}]}])";

class AnimatedActivatorTest : public ShopFixture {
protected:
    void SetUp() override {
        Load(FormScene);
        Frames(1);
    }
    SceneObjectAnimatedActivator& Form() { return Get<SceneObjectAnimatedActivator>("Hall/Form"); }
    bool BodyShown() { return Object("Hall/Form/Body").ActiveSelf(); }
    bool ModelOpen() { return Get<engine::Animator>("Hall/Form/Body/Model").GetBool("IsOpen"); }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }
};

TEST_F(AnimatedActivatorTest, OpensAfterItsDelayAndClosesAfterTheAnimation) {
    EXPECT_FALSE(BodyShown()) << "the body starts hidden";
    Form().Activate();
    Seconds(0.45f);
    EXPECT_FALSE(BodyShown());
    Seconds(0.1f);
    EXPECT_TRUE(BodyShown());
    EXPECT_TRUE(ModelOpen());
    EXPECT_FALSE(Get<engine::Animator>("Hall/Form/Hidden").GetBool("IsOpen")) << "inactive models are left alone";

    Form().Deactivate();
    Seconds(0.3f);
    EXPECT_FALSE(ModelOpen()) << "the close animation plays first";
    EXPECT_TRUE(BodyShown());
    Seconds(0.3f);
    EXPECT_FALSE(BodyShown());
    EXPECT_FALSE(Object("Hall/Form").ActiveSelf());
}

TEST_F(AnimatedActivatorTest, ClosingDuringTheOpenDelayWinsAndTheBodyNeverShows) {
    Form().Activate();
    Seconds(0.2f);
    Form().Deactivate();
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        ASSERT_FALSE(BodyShown()) << "frame " << i;
    }
    EXPECT_FALSE(Object("Hall/Form").ActiveSelf());
}

// The last request wins: opening again while the form closes keeps it open,
// whether the close animation has begun or not.
TEST_F(AnimatedActivatorTest, OpeningAgainWhileClosingWinsAndTheFormStaysOpen) {
    for (float into : {0.1f, 0.35f}) {  // in the close delay; in the close animation
        SCOPED_TRACE(into);
        Form().Activate();
        Seconds(1);
        ASSERT_TRUE(BodyShown());
        Form().Deactivate();
        Seconds(into);
        Form().Activate();
        Seconds(1.5f);
        EXPECT_TRUE(Object("Hall/Form").ActiveSelf());
        EXPECT_TRUE(BodyShown());
        EXPECT_TRUE(ModelOpen());
    }
}

TEST_F(AnimatedActivatorTest, UnderAHiddenParentActivateOnlySwitchesTheObjectOn) {
    Form().Activate();
    Seconds(1);
    Form().Deactivate();
    Seconds(1);
    Object("Hall").SetActive(false);
    Form().Activate();
    EXPECT_TRUE(Object("Hall/Form").ActiveSelf());
    EXPECT_EQ(Form().RunningRoutineCount(), 0);
    Form().Deactivate();  // not active in the hierarchy: ignored
    Object("Hall").SetActive(true);
    Seconds(1);
    EXPECT_FALSE(BodyShown());
    EXPECT_TRUE(Object("Hall/Form").ActiveSelf());
}

}  // namespace
}  // namespace shopfloor::testing
