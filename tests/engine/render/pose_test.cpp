/*
 * Checks the offsets that PoseFromAnimator derives from animator parameters: a walking bob, work
 * and carrying poses, and opening and closing. Tests on the fixture set a parameter, call Run to
 * let the pose ease towards it and read the pose back; the world is never stepped, so only Advance
 * moves time. One test without the fixture checks how PoseInWorld turns a local pose into a world
 * matrix, and the last checks that UiLayout leaves out a closed bubble.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/PoseFromAnimator.h"
#include "engine/scene/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"

namespace {

using engine::Animator;
using engine::PoseFromAnimator;
using engine::SceneObject;

constexpr float kFrame = 1.0f / 60;

class PoseTest : public ::testing::Test {
protected:
    void Run(float seconds) {
        // Rounded rather than cut off, since a float quotient just below a whole number would lose
        // a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) pose->Advance(kFrame);
    }
    // Angles above 180 are brought to their negative form, so 285 is read as -75 and can be
    // compared with signed values.
    float Pitch(const engine::LocalPose& p) {
        float x = p.rotation.EulerAngles().x;
        return x > 180 ? x - 360 : x;
    }

    engine::World world;
    SceneObject* character = world.CreateObject("Client");
    Animator* animator = character->AddComponent<Animator>();
    SceneObject* body = world.CreateObject("Body", character);
    SceneObject* arm = world.CreateObject("Arm", body);
    // Uses character, body and arm, so it has to stay declared after them: members are initialized
    // in declaration order.
    PoseFromAnimator* pose = [this] {
        auto* p = character->AddComponent<PoseFromAnimator>();
        p->body = body;
        p->arms = {arm};
        return p;
    }();
};

TEST_F(PoseTest, TheWalkingBobGrowsHigherAndQuickerWithSpeedUpToItsCap) {
    // 0.3 m and 8 steps a second per unit of "Speed" (m/s times 0.125), capped at 0.12 m.
    struct Case {
        float speed;
        float peak;
        int steps;  // in four seconds
    };
    // Speed 0.3125 gives a height of 0.3 * 0.3125 = 0.09375 and 8 * 0.3125 = 2.5 steps a second,
    // 10 in four seconds. At 0.75 the height would be 0.225 and is held at 0.12, while the steps
    // still go up to 24.
    const Case cases[] = {{0, 0, 0}, {0.125f, 0.0375f, 4}, {0.3125f, 0.09375f, 10}, {0.75f, 0.12f, 24}};
    for (const Case& c : cases) {
        animator->SetFloat("Speed", c.speed);
        Run(1);  // up to speed
        float peak = 0;
        int steps = 0;
        bool rising = false;
        float last = pose->BodyPose().position.y;
        for (int i = 0; i < 240; ++i) {
            pose->Advance(kFrame);
            const float y = pose->BodyPose().position.y;
            peak = std::max(peak, y);
            // A top is counted on the first frame that falls after a rise. The window may open or
            // close in the middle of a step, so the count may be off by one.
            if (rising && y < last) ++steps;  // passed a top
            rising = y > last;
            last = y;
        }
        EXPECT_NEAR(peak, c.peak, 0.005f) << "speed " << c.speed;
        EXPECT_NEAR(steps, c.steps, 1) << "speed " << c.speed;
    }
    animator->SetFloat("Speed", 0);
    Run(1);
    EXPECT_NEAR(pose->BodyPose().position.y, 0, 1e-4f) << "standing: back on its feet";
}

TEST_F(PoseTest, CarryingServiceAndBodyWidthPosesFollowTheParameters) {
    EXPECT_TRUE(pose->ArmPose().IsIdentity());
    int armPoses = 0;
    pose->ForEachPose([&](const SceneObject& o, const engine::LocalPose&) { armPoses += &o == arm; });
    EXPECT_EQ(armPoses, 0) << "no StackIsEmpty parameter (a client): the arms are left alone";

    // False means something is carried. The arms are part of the way up after 0.1 seconds and
    // fully there after 0.3.
    animator->SetBool("StackIsEmpty", false);
    Run(0.1f);
    EXPECT_GT(Pitch(pose->ArmPose()), -75.0f) << "the arms swing up over the ease time";
    EXPECT_LT(Pitch(pose->ArmPose()), -5.0f);
    Run(0.2f);
    EXPECT_NEAR(Pitch(pose->ArmPose()), -75, 0.01f);
    animator->SetBool("StackIsEmpty", true);
    Run(0.3f);
    EXPECT_TRUE(pose->ArmPose().IsIdentity()) << "empty-handed again";

    struct Case {
        const char* parameter;
        float pitch;
        float height;
    };
    const Case cases[] = {{"IsWashing", -20, -0.15f}, {"IsGrooming", 15, 0}, {"IsMassage", -90, 0.35f}};
    for (const Case& c : cases) {
        animator->SetBool(c.parameter, true);
        Run(0.3f);
        EXPECT_NEAR(Pitch(pose->BodyPose()), c.pitch, 0.05f) << c.parameter;
        EXPECT_NEAR(pose->BodyPose().position.y, c.height, 1e-4f) << c.parameter;
        // Back to rest before the next row, so that no two poses mix.
        animator->SetBool(c.parameter, false);
        Run(0.3f);
        EXPECT_TRUE(pose->BodyPose().IsIdentity()) << c.parameter << " over";
    }

    // The body widens with blend shape 0, and a weight beyond 0..100 is held in it.
    auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
    pose->skin = skin;
    // A weight of 100 adds half the width, so 50 gives 1 + 0.5 * 0.5 = 1.25. Nothing is advanced
    // in between: the width follows the skin at once, with no easing.
    for (auto [weight, width] :
         {std::pair{0.0f, 1.0f}, {50.0f, 1.25f}, {100.0f, 1.5f}, {250.0f, 1.5f}, {-10.0f, 1.0f}}) {
        skin->SetBlendShapeWeight(0, weight);
        EXPECT_FLOAT_EQ(pose->BodyPose().scale.x, width) << weight;
        EXPECT_FLOAT_EQ(pose->BodyPose().scale.z, width) << weight;
        EXPECT_FLOAT_EQ(pose->BodyPose().scale.y, 1) << weight;
    }
}

TEST_F(PoseTest, AnOpenTargetPopsInAndOutOverItsTimeAndHoldsWhilePaused) {
    pose->body = nullptr;
    pose->openTarget = body;
    pose->closedScale = 0;
    pose->openOffset = {1, 0, 0};
    pose->openTime = 0.5f;
    EXPECT_FLOAT_EQ(pose->OpenPose().scale.x, 0) << "starts closed";

    animator->SetBool("IsOpen", true);
    Run(0.25f);
    EXPECT_NEAR(pose->OpenAmount(), 0.5f, 0.01f);
    // A zero step must leave the amount where it was, and the next 0.25 seconds must finish the
    // other half.
    pose->Advance(0);  // paused
    EXPECT_NEAR(pose->OpenAmount(), 0.5f, 0.01f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(pose->OpenPose().scale.y, 1);
    EXPECT_FLOAT_EQ(pose->OpenPose().position.x, 1);
    animator->SetBool("IsOpen", false);
    Run(0.5f);
    EXPECT_FLOAT_EQ(pose->OpenAmount(), 0);
}

TEST(PoseInWorld, APoseActsInItsObjectsOwnSpaceAndCarriesItsChildren) {
    // A character turned to face +X, standing at (5, 0, 0), twice the size; its arm hangs from the shoulder.
    engine::World world;
    SceneObject* character = world.CreateObject("Carrier");
    character->SetPosition({5, 0, 0});
    character->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    character->SetLocalScale({2, 2, 2});
    SceneObject* hand = world.CreateObject("Hand", character);
    hand->SetLocalPosition({0, -0.5f, 0});
    auto apply = [](const engine::Matrix4x4& m, engine::Vector3 p) { return m.MultiplyPoint(p); };
    auto expectNear = [](engine::Vector3 a, engine::Vector3 b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
        EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
        EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
    };

    // A local lift of 0.1 is 0.2 m in the world at this scale; the arm swinging forward
    // (-90 degrees about local X) brings the hand out in front, along world +X.
    engine::LocalPose pose;
    pose.position = {0, 0.1f, 0};
    pose.rotation = engine::Quaternion::Euler(-90, 0, 0);
    const auto matrix = engine::PoseInWorld(*character, pose);
    // Checked before the matrix is used, because the result can be empty, as the zero scale at the
    // end shows.
    ASSERT_TRUE(matrix);
    expectNear(apply(*matrix, character->Position()), {5, 0.2f, 0}, "the object's origin is lifted");
    // The hand hangs 0.5 * 2 = 1 below the origin, at (5, -1, 0). The swing turns down into
    // forward, which the character's 90 degree turn points along +X: 5 + 1 = 6, at the lifted
    // height of 0.2.
    expectNear(apply(*matrix, hand->Position()), {6, 0.2f, 0}, "the child swings with it, in front");

    expectNear(apply(*engine::PoseInWorld(*character, engine::LocalPose{}), hand->Position()), hand->Position(),
               "no pose, no change");
    character->SetLocalScale({1, 0, 1});
    EXPECT_FALSE(engine::PoseInWorld(*character, pose)) << "flattened to nothing: nothing to pose";
}

TEST_F(PoseTest, ABubbleCanvasShowsOnlyWhileItsAnimatorSaysSo) {
    auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->GetSceneObject().SetPosition({0, 0, -10});
    // The bubble's canvas, animator and pose on one object.
    auto* canvas = character->AddComponent<engine::UiCanvas>();
    canvas->renderMode = engine::UiCanvas::RenderMode::WorldSpace;
    character->AddComponent<engine::UiImage>();
    pose->body = nullptr;
    pose->openTarget = character;
    pose->openParameter = "IsActive";
    // At scale 0 the closed canvas has no size, and the layout must list nothing; once open, it
    // lists the one image.
    pose->closedScale = 0;

    engine::UiLayout layout;
    layout.Build(world, camera, 1280, 720);
    EXPECT_TRUE(layout.Items().empty()) << "closed: not drawn";
    animator->SetBool("IsActive", true);
    Run(0.3f);
    layout.Build(world, camera, 1280, 720);
    EXPECT_EQ(layout.Items().size(), 1u);
}

}  // namespace
