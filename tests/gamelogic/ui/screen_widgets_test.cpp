#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/UiSlider.h"
#include "gamelogic/ui/DestroyInTime.h"
#include "gamelogic/ui/Follower.h"
#include "gamelogic/ui/SmoothSlider.h"
#include "gamelogic/ui/UiSpaceFollower.h"
#include "engine/render/Camera.h"
#include "tests/support/ShopFixture.h"

namespace shopfloor::testing {
namespace {

using engine::Vector3;

class ScreenWidgetsTest : public ShopFixture {};

TEST_F(ScreenWidgetsTest, DestroyInTimeWaitsForMoreThanItsLifeTime) {
    Load(R"([{"name": "Fx", "components": [{"type": "DestroyInTime", "lifeTime": 0.5}]}])");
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
    Frames(2);
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    smooth._smoothnes = 0;
    smooth.SetValue(0.2f);
    Frames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 0.2f);
    smooth.HardSetValue(0.9f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.9f);
}

TEST(SlerpPosition, TurnsByAngleScalesByLengthAndSurvivesZeroAndOppositeVectors) {
    struct Case {
        Vector3 a, b;
        float t;
        Vector3 expected;
    };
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
        Load(std::string(R"([{"name": "Target", "position": [10, 0, 0], "rotation": [0, 90, 0]},
                              {"name": "Tag", "position": [0.0001, 0, 0], "components": [{"type": "Follower", "_followTarget": "Target",
                               "_updateMode": "FRAME", "_followMode": ")") +
             c.mode + R"(", "_speed": 20, "_isRotate": true,
                               "_maxDeltaPos": 5, "_maxDeltaRot": 45}]}])");
        Get<Follower>("Tag")._speed = 20;
        Frames(1, 0.1f);
        const auto& tag = Object("Tag");
        const bool clamped = std::string(c.mode) != "MOVETOWARDS";
        EXPECT_NEAR(tag.Position().x, clamped ? 10.0f : c.expectedX, 1e-3f) << "the factor 20 × 0.1 is clamped to 1";
        EXPECT_NEAR(tag.Rotation().EulerAngles().y, clamped ? 90.0f : 4.5f, 0.1f);
    }
}

// Each update mode follows in its own tick with its own step: a fixed-step
// follower takes the fixed steps of a frame, the others the frame's time;
// SLERPUNCLAMPED overshoots where the others stop at the target.
TEST_F(ScreenWidgetsTest, FollowerFollowsInTheTickOfItsUpdateModeWithItsStep) {
    struct Case {
        const char* update;
        const char* follow;
        float speed;
        float expectedX;  // after one 0.1 s frame (five fixed steps of 1/60 s), from 0 towards 10
        float expectedYaw;  // from 0 towards 90
    };
    const Case cases[] = {
        {"FIXEDSTEP", "MOVETOWARDS", 1, 5 * 5 / 60.0f, 45 * 5 / 60.0f},
        {"FRAME", "MOVETOWARDS", 1, 0.5f, 4.5f},
        {"LATEFRAME", "MOVETOWARDS", 1, 0.5f, 4.5f},
        {"LATEFRAME", "LERP", 5, 5.0f, 45.0f},
        {"FRAME", "SLERPUNCLAMPED", 15, 15.0f, 135.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.update) + " " + c.follow);
        Load(std::string(R"([{"name": "Target", "position": [10, 0, 0], "rotation": [0, 90, 0]},
                              {"name": "Tag", "position": [0.0001, 0, 0], "components": [{"type": "Follower", "_followTarget": "Target",
                               "_updateMode": ")") +
             c.update + R"(", "_followMode": ")" + c.follow + R"(", "_isMove": true, "_isRotate": true,
                               "_maxDeltaPos": 5, "_maxDeltaRot": 45}]}])");
        Get<Follower>("Tag")._speed = c.speed;
        Frames(1, 0.1f);
        const auto& tag = Object("Tag");
        EXPECT_NEAR(tag.Position().x, c.expectedX, 2e-3f);
        EXPECT_NEAR(tag.Rotation().EulerAngles().y, c.expectedYaw, 0.1f);
    }
}

// A label over a world object: it closes in on the object's screen point by a
// fixed share per update (MOVETOWARDS by pixels a second), in the tick of its
// mode; late-frame followers and those without a target or behind the camera stay.
TEST_F(ScreenWidgetsTest, UiSpaceFollowerClosesInOnItsTargetsScreenPoint) {
    struct Case {
        const char* update;
        const char* follow;
        const char* target;
        float share;  // of the way after one 0.1 s frame (five fixed steps); -1: pixels moved of 100 a second
    };
    const Case cases[] = {
        {"FRAME", "LERP", "Target", 0.5f},
        {"FRAME", "SLERP", "Target", 0.5f},
        {"FIXEDSTEP", "LERP", "Target", 1 - 1 / 32.0f},  // half the rest at each of five steps
        {"FRAME", "MOVETOWARDS", "Target", -1},
        {"LATEFRAME", "LERP", "Target", 0},
        {"FRAME", "LERP", "Behind", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.update) + " " + c.follow + " " + c.target);
        Load(std::string(R"([
          {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
          {"name": "Target", "position": [2, 1, 0]},
          {"name": "Behind", "position": [2, 1, -20]},
          {"name": "Hud", "components": [{"type": "UiCanvas"}], "children": [
            {"name": "Label", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0]},
              {"type": "UiSpaceFollower", "_target": ")") +
             c.target + R"(", "_updateMode": ")" + c.update + R"(", "_followMode": ")" + c.follow +
             R"(", "_smoothnes": 0.5, "_maxDeltaPos": 100}]}]}])");
        auto& label = Get<UiSpaceFollower>("Hud/Label");
        const engine::Vector3 seen = engine::Camera::Main()->WorldToScreenPoint(Object("Target").Position());
        const Vector3 to{seen.x, seen.y, 0};
        ASSERT_GT(to.Magnitude(), 100.0f) << "the target is well away from the corner";
        Frames(1, 0.1f);
        const engine::Vector2 at = label.ScreenPosition();
        const Vector3 moved{at.x, at.y, 0};
        if (c.share >= 0) {
            EXPECT_NEAR(moved.Magnitude() / to.Magnitude(), c.share, 1e-3f);
        } else {
            EXPECT_NEAR(moved.Magnitude(), 10.0f, 1e-2f) << "100 pixels a second for 0.1 s";
        }
        if (c.share != 0) {
            EXPECT_NEAR(Vector3::Dot(moved.Normalized(), to.Normalized()), 1.0f, 1e-4f) << "straight at it";
        }
    }
}

// A billboard faces the way the camera faces, upright as the camera is (the
// camera rolled), on its first frame and, while it updates, after every turn
// of the camera; one that does not keeps its first look.
TEST_F(ScreenWidgetsTest, ToCameraRotatorFacesTheCameraAndKeepsUpOnlyWhenItUpdates) {
    for (const bool update : {true, false}) {
        SCOPED_TRACE(update);
        Load(std::string(R"([
          {"name": "Camera", "position": [0, 10, -10], "rotation": [50, 20, 15], "components": [{"type": "Camera"}]},
          {"name": "Sign", "position": [3, 0, 4], "rotation": [0, -70, 10],
           "components": [{"type": "ToCameraRotator", "_updateRotation": )") +
             (update ? "true" : "false") + "}]}]");
        auto facing = [&] { return Vector3::Dot(Object("Sign").Forward(), Object("Camera").Forward()); };
        auto upright = [&] { return Vector3::Dot(Object("Sign").Up(), Object("Camera").Up()); };
        Frames(1);
        EXPECT_NEAR(facing(), 1.0f, 1e-4f);
        EXPECT_NEAR(upright(), 1.0f, 1e-4f);
        const Vector3 firstLook = Object("Sign").Forward();
        Object("Camera").SetRotation(engine::Quaternion::Euler(30, -40, -10));
        Frames(1);
        if (update) {
            EXPECT_NEAR(facing(), 1.0f, 1e-4f);
            EXPECT_NEAR(upright(), 1.0f, 1e-4f);
        } else {
            EXPECT_NEAR(Vector3::Dot(Object("Sign").Forward(), firstLook), 1.0f, 1e-5f);
        }
    }
}

}  // namespace
}  // namespace shopfloor::testing
