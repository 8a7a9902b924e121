/*
 * Checks time- and frame-driven screen widgets by loading small JSON scenes, stepping a set number
 * of frames and reading the resulting objects back. Components are looked up after loading,
 * because a load replaces the world they belong to. The interpolation function is called directly
 * with vectors and needs no scene. Expected values are worked out by hand from the step length and
 * the settings in the scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/UiSlider.h"
#include "gamelogic/ui/DestroyInTime.h"
#include "gamelogic/ui/Follower.h"
#include "gamelogic/ui/SmoothSlider.h"
#include "tests/machines/ShopFixture.h"

namespace shopfloor::testing {
namespace {

using engine::Vector3;

class ScreenWidgetsTest : public ShopFixture {};

TEST_F(ScreenWidgetsTest, DestroyInTimeWaitsForMoreThanItsLifeTime) {
    Load(R"([{"name": "Fx", "components": [{"type": "DestroyInTime", "lifeTime": 0.5}]}])");
    // Steps of 0.25 add up without rounding, so the comparison at the limit is exact. The fourth
    // frame begins at 0.75 s, and that is when the object goes.
    Frames(3, 0.25f);  // frame 3 begins with exactly 0.5 s: not more
    EXPECT_NE(world->ActiveScene()->Find("Fx"), nullptr);
    Frames(1, 0.25f);
    EXPECT_EQ(world->ActiveScene()->Find("Fx"), nullptr);
}

TEST_F(ScreenWidgetsTest, DestroyWithChanceKeepsOnlyWhatTheDrawAllows) {
    std::string objects = "[";
    for (int i = 0; i < 20; ++i) {
        objects += std::string(i ? ", " : "") + R"({"name": "Always)" + std::to_string(i) +
                   R"(", "components": [{"type": "DestroyWithChance", "chanceOfStaying": 1}]}, {"name": "Never)" +
                   std::to_string(i) + R"(", "components": [{"type": "DestroyWithChance", "chanceOfStaying": 0}]})";
    }
    // Seeded before the load so that draws made while loading or in the first frame repeat from
    // run to run. Chances of 1 and 0 leave the outcome the same whatever is drawn.
    engine::Random::Seed(7);
    Load(objects + "]");
    Frames(1);
    int always = 0, never = 0;
    for (int i = 0; i < 20; ++i) {
        always += world->ActiveScene()->Find("Always" + std::to_string(i)) ? 1 : 0;
        never += world->ActiveScene()->Find("Never" + std::to_string(i)) ? 1 : 0;
    }
    EXPECT_EQ(always, 20);
    EXPECT_EQ(never, 0);
}

TEST_F(ScreenWidgetsTest, SmoothSliderApproachesPerFrameAndJumpsWithoutSmoothness) {
    Load(
        R"([{"name": "Bar", "components": [{"type": "UiSlider"}, {"type": "SmoothSlider", "_slider": "Bar", "_smoothnes": 0.5}]}])");
    auto& smooth = Get<SmoothSlider>("Bar");
    auto& slider = Get<engine::UiSlider>("Bar");
    smooth.SetValue(1);
    EXPECT_EQ(slider.Value(), 0) << "setting the target only stores it";
    // Each frame covers half the remaining distance to 1: 0 to 0.5, then 0.5 to 0.75.
    Frames(2);
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    smooth._smoothnes = 0;
    smooth.SetValue(0.2f);
    Frames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 0.2f);
    // No frame is stepped after this call, so the slider itself must change at once.
    smooth.HardSetValue(0.9f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.9f);
}

TEST(SlerpPosition, TurnsByAngleScalesByLengthAndSurvivesZeroAndOppositeVectors) {
    struct Case {
        Vector3 a, b;
        float t;
        Vector3 expected;
    };
    // The first case turns half of 90 degrees while the length goes halfway from 1 to 3, giving 2
    // at 45 degrees. In the last, t = 2 doubles the 90 degree turn to 180.
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 3}, 0.5f, Vector3{std::sqrt(0.5f), 0, std::sqrt(0.5f)} * 2.0f},
        {{1, 0, 0}, {0, 0, 1}, 1.0f, {0, 0, 1}},
        {{0, 0, 0}, {0, 0, 2}, 0.5f, {0, 0, 1}},  // no direction: a straight blend
        {{1, 0, 0}, {0, 1, 0}, 2.0f, {-1, 0, 0}},  // unclamped: on past the target
    };
    for (const Case& c : cases) {
        const Vector3 got = SlerpPositionUnclamped(c.a, c.b, c.t);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(std::abs(got.z), std::abs(c.expected.z), 1e-4f);
        EXPECT_NEAR(got.Magnitude(), c.expected.Magnitude(), 1e-4f);
    }
    // Opposite vectors: a quarter turn about some right angle halfway, never NaN.
    const Vector3 half = SlerpPositionUnclamped({2, 0, 0}, {-2, 0, 0}, 0.5f);
    // The turning plane is not determined for opposite vectors, so only the length and the right
    // angle to the start are checked. A NaN would fail both.
    EXPECT_NEAR(half.Magnitude(), 2.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(half, {1, 0, 0}), 0.0f, 1e-4f);
}

TEST_F(ScreenWidgetsTest, FollowerModesCloseInAsTheyShould) {
    struct Case {
        const char* mode;
        float expectedX;  // after one 0.1 s frame from 0 towards 10
    };
    const Case cases[] = {{"LERP", 2.0f}, {"SLERP", 2.0f}, {"MOVETOWARDS", 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Loading again for each mode puts the follower back at its starting pose. Its 0.0001
        // offset lies within the position tolerance below.
        Load(std::string(R"([{"name": "Target", "position": [10, 0, 0], "rotation": [0, 90, 0]},
                              {"name": "Tag", "position": [0.0001, 0, 0], "components": [{"type": "Follower", "_followTarget": "Target",
                               "_updateMode": "FRAME", "_followMode": ")") +
             c.mode + R"(", "_speed": 20, "_isRotate": true,
                               "_maxDeltaPos": 5, "_maxDeltaRot": 45}]}])");
        Get<Follower>("Tag")._speed = 20;
        Frames(1, 0.1f);
        const auto& tag = Object("Tag");
        // MOVETOWARDS is limited by its rates instead of a blend factor: 5 × 0.1 gives 0.5 units
        // and 45 × 0.1 gives 4.5 degrees. The other two modes arrive in one frame.
        const bool clamped = std::string(c.mode) != "MOVETOWARDS";
        EXPECT_NEAR(tag.Position().x, clamped ? 10.0f : c.expectedX, 1e-3f) << "the factor 20 × 0.1 is clamped to 1";
        EXPECT_NEAR(tag.Rotation().EulerAngles().y, clamped ? 90.0f : 4.5f, 0.1f);
    }
}

}  // namespace
}  // namespace shopfloor::testing
