/*
 * Checks how the camera arrives at its view, places points on the screen and turns pixels back
 * into rays. The fixture holds a world with one main camera; where time matters, tests make their
 * settings, run frames of a sixtieth of a second and then read the view. Following moves the
 * camera's own object, while virtual cameras and impulses change the view without it. The last
 * test builds a separate world for each view it tries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/CameraImpulse.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/World.h"

namespace {

using engine::Camera;
using engine::CameraFollow;
using engine::CameraImpulse;
using engine::Quaternion;
using engine::Screen;
using engine::Vector3;
using engine::VirtualCamera;

constexpr float kFrame = 1.0f / 60.0f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class CameraTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    VirtualCamera* View(const char* name, Vector3 at, int priority) {
        engine::SceneObject* object = world.CreateObject(name);
        object->SetPosition(at);
        auto* view = object->AddComponent<VirtualCamera>();
        view->priority = priority;
        return view;
    }

    // Declared before camera, whose initializer already needs it: members are initialized in the
    // order they are declared.
    engine::World world;
    Camera* camera = world.CreateObject("Main Camera")->AddComponent<Camera>();
};

TEST_F(CameraTest, ProjectsToPixelsFromTheBottomLeftOnTheHeadlessScreen) {
    EXPECT_EQ(camera->ScreenWidth(), 1280);
    EXPECT_EQ(camera->ScreenHeight(), 720);
    EXPECT_EQ(Camera::Main(), camera);

    // Half the view's height then equals the depth: at depth 10 the top edge is at y = 10 and the
    // right edge at 10 * aspect, about 17.8.
    camera->fieldOfView = 90;  // the edges of the view lie at 45 degrees
    const float aspect = 1280.0f / 720.0f;
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // The third number is depth along the view, not distance. Half way to the left and bottom
    // edges, (-5 * aspect, -5) lands at 640 - 320 = 320 and 360 - 180 = 180.
    const Case cases[] = {
        {{0, 0, 10}, {640, 360, 10}},
        {{10 * aspect, 0, 10}, {1280, 360, 10}},
        {{0, 10, 10}, {640, 720, 10}},
        {{-10 * aspect, -10, 10}, {0, 0, 10}},
        {{-5 * aspect, -5, 10}, {320, 180, 10}},
        {{0, 0, -4}, {640, 360, -4}},  // behind: negative depth
    };
    for (const Case& c : cases) ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 0.05f);

    // The window's size is the screen's.
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(camera->ScreenWidth(), 1080);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {540, 960, 10}, 0.05f);
}

TEST_F(CameraTest, FollowKeepsTheTargetInTheMiddleAtTheThreeQuarterAngle) {
    engine::SceneObject* target = world.CreateObject("Player");
    target->SetPosition({3, 0, 4});
    auto* follow = camera->GetSceneObject().AddComponent<CameraFollow>();
    follow->target = target;
    follow->distance = 20;
    follow->pitch = 50;
    Frames(1);

    const Vector3 eye = camera->GetSceneObject().Position();
    EXPECT_NEAR(Vector3::Distance(eye, target->Position()), 20, 1e-3) << "placed on its first frame";
    // The camera rises 20 * sin 50, about 15.3, and stands back 20 * cos 50, about 12.9, which
    // puts it near z = -8.9.
    EXPECT_NEAR(eye.y, 20 * std::sin(50 * 3.14159265f / 180), 1e-3) << "above";
    EXPECT_LT(eye.z, target->Position().z) << "and behind";
    ExpectNear(camera->WorldToScreenPoint(target->Position()), {640, 360, 20}, 0.05f);

    // A move is followed smoothly, not in one jump, and caught up with.
    target->SetPosition({3, 0, 14});
    Frames(1);
    // The desired position has moved by 10 with the target. After one frame the camera has covered
    // part of the way, so between 1 and 10 must be left; 120 more frames, two seconds, close the
    // gap to within 0.01.
    const float gap = Vector3::Distance(camera->GetSceneObject().Position(), follow->DesiredPosition());
    EXPECT_GT(gap, 1.0f);
    EXPECT_LT(gap, 10.0f);
    Frames(120);
    ExpectNear(camera->GetSceneObject().Position(), follow->DesiredPosition(), 1e-2f);
}

TEST_F(CameraTest, ABoundedFollowLooksOnlyWithinItsBounds) {
    engine::SceneObject* target = world.CreateObject("Player");
    auto* follow = camera->GetSceneObject().AddComponent<CameraFollow>();
    follow->target = target;
    // Without smoothing the camera stands at its goal after one frame, so each case can be checked
    // straight away.
    follow->smoothing = 0;
    follow->bounded = true;
    // Both limits have height 0, yet the case at height 2 keeps it: only x and z are clamped.
    follow->boundsMin = {-7, 0, -6};
    follow->boundsMax = {7, 0, 1};
    struct Case {
        Vector3 at, looked;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},  // inside: the target itself
        {{12, 0, 0}, {7, 0, 0}},  // past the right side
        {{-30, 0, -20}, {-7, 0, -6}},  // beyond a corner
        {{3, 2, 9}, {3, 2, 1}},  // height is never bounded
    };
    for (const Case& c : cases) {
        target->SetPosition(c.at);
        Frames(1);
        ExpectNear(follow->LookPoint(c.at), c.looked, 1e-5f);
        ExpectNear(camera->GetSceneObject().Position(), follow->PositionLookingAt(c.looked), 1e-4f);
    }
    // A range narrower than nothing (min above max) holds the middle.
    follow->boundsMin.x = 5;
    // Crossed limits leave no value to clamp to, so x becomes (5 + 1) / 2 = 3 whatever the
    // target's x.
    follow->boundsMax.x = 1;
    ExpectNear(follow->LookPoint({-4, 0, 0}), {3, 0, 0}, 1e-5f);
}

TEST_F(CameraTest, TheHighestActiveVirtualCameraTakesOverWithABlendAndGivesTheViewBack) {
    // Half a second is 30 frames, so the blend to high is still running after 1 + 14 frames and
    // over after 30 more.
    camera->blendTime = 0.5f;
    Frames(1);
    ExpectNear(camera->ViewPosition(), {0, 0, 0}, 1e-5f, "no view: the camera's own pose");

    VirtualCamera* low = View("Low", {10, 0, 0}, 5);
    VirtualCamera* high = View("High", {0, 10, 0}, 20);
    Frames(1);
    EXPECT_EQ(camera->LiveVirtualCamera(), high);
    EXPECT_TRUE(camera->IsBlending());
    Frames(14);  // a quarter of a second: on the way
    const Vector3 halfway = camera->ViewPosition();
    EXPECT_GT(halfway.y, 1.0f);
    EXPECT_LT(halfway.y, 9.0f);
    Frames(30);
    EXPECT_FALSE(camera->IsBlending());
    ExpectNear(camera->ViewPosition(), {0, 10, 0}, 1e-4f);

    // Deactivating the live view hands over to the next one, then to the camera itself.
    high->GetSceneObject().SetActive(false);
    Frames(60);
    EXPECT_EQ(camera->LiveVirtualCamera(), low);
    ExpectNear(camera->ViewPosition(), {10, 0, 0}, 1e-4f);
    world.Destroy(&low->GetSceneObject());
    Frames(60);
    EXPECT_EQ(camera->LiveVirtualCamera(), nullptr);
    ExpectNear(camera->ViewPosition(), {0, 0, 0}, 1e-4f, "destroyed view: back to the camera");
}

TEST_F(CameraTest, OnEqualPriorityTheViewActivatedLastWinsAndFollowsItsTarget) {
    engine::SceneObject* machine = world.CreateObject("Machine");
    machine->SetPosition({5, 0, 5});
    VirtualCamera* first = View("First", {1, 1, 1}, 10);
    VirtualCamera* second = View("Second", {2, 2, 2}, 10);
    second->follow = machine;
    second->offset = {0, 6, -6};
    // Cuts at once, so the pose after a single frame is already the new view's own.
    camera->blendTime = 0;
    Frames(1);
    EXPECT_EQ(camera->LiveVirtualCamera(), second);
    // The target's (5, 0, 5) plus the offset (0, 6, -6); second's own place at (2, 2, 2) does not
    // count while it follows.
    ExpectNear(camera->ViewPosition(), {5, 6, -1}, 1e-4f);

    first->GetSceneObject().SetActive(false);
    first->GetSceneObject().SetActive(true);  // activated again: now the latest
    Frames(1);
    EXPECT_EQ(camera->LiveVirtualCamera(), first);
}

TEST_F(CameraTest, AnImpulseShakesTheViewAndDiesDown) {
    auto* impulse = world.CreateObject("Room")->AddComponent<CameraImpulse>();
    impulse->amplitude = 0.5f;
    // This is 30 frames: the early peak is taken 0 to 5 frames after the impulse, the late one 24
    // to 28 frames after it, and by 31 the shake must be over.
    impulse->duration = 0.5f;
    Frames(1);
    EXPECT_FALSE(impulse->IsShaking());

    impulse->GenerateImpulse();
    float early = 0;
    for (int i = 0; i < 6; ++i) {
        // With no virtual camera and the main one at the origin, the length of the view position
        // is the shake itself. Taking the largest of several frames keeps the checks from hanging
        // on one moment of the swing.
        early = std::max(early, camera->ViewPosition().Magnitude());
        Frames(1);
    }
    float late = 0;
    for (int i = 0; i < 18; ++i) Frames(1);
    for (int i = 0; i < 5; ++i) {
        late = std::max(late, camera->ViewPosition().Magnitude());
        Frames(1);
    }
    EXPECT_GT(early, 0.1f);
    // The offset may be longer than the amplitude, but by no more than 30 percent: 0.65 here.
    EXPECT_LE(early, 0.5f * 1.3f);
    EXPECT_LT(late, early * 0.25f) << "fades out";
    Frames(2);
    EXPECT_FALSE(impulse->IsShaking());
    ExpectNear(camera->ViewPosition(), {0, 0, 0}, 1e-6f, "at rest once done");
    // The view's rotation is never shaken, only its place.
    EXPECT_EQ(camera->ViewRotation(), Quaternion::Identity());

    impulse->GenerateImpulse();
    impulse->GetSceneObject().SetActive(false);
    EXPECT_FALSE(impulse->IsShaking()) << "a deactivated source stops shaking";
}

TEST_F(CameraTest, ScreenPointToRayIsTheExactInverseOfTheProjection) {
    // Views to take the picture from: the camera's own turned pose, a virtual
    // camera halfway through its blend while shaking, a tall screen.
    struct View {
        const char* what;
        // Fills the given world and leaves the camera in the pose to test. Returning void is what
        // allows the ASSERT checks inside.
        std::function<void(engine::World&, Camera&)> setUp;
    };
    const View views[] = {
        {"own pose",
         [](engine::World&, Camera& eye) {
             eye.GetSceneObject().SetPosition({3, 12, -9});
             eye.GetSceneObject().SetRotation(Quaternion::Euler(50, 20, 5));
         }},
        {"blending and shaking",
         [](engine::World& local, Camera& eye) {
             // The blend lasts 60 frames and the shake 120. After 1 + 20 frames, 0.35 seconds, the
             // blend is about a third through its time and the impulse has most of its own left,
             // so both are at work when pixels are tested.
             eye.blendTime = 1.0f;
             engine::SceneObject* close = local.CreateObject("Close");
             close->SetPosition({-4, 6, 2});
             close->SetRotation(Quaternion::Euler(35, -60, 0));
             close->AddComponent<VirtualCamera>();
             auto* impulse = local.CreateObject("Room")->AddComponent<CameraImpulse>();
             impulse->amplitude = 0.5f;
             impulse->duration = 2.0f;
             local.Step(kFrame);
             impulse->GenerateImpulse();
             for (int i = 0; i < 20; ++i) local.Step(kFrame);
             ASSERT_TRUE(eye.IsBlending());
             ASSERT_GT(CameraImpulse::TotalOffset(local).Magnitude(), 0.01f);
         }},
        {"tall screen, narrow view",
         [](engine::World&, Camera& eye) {
             Screen::SetSize(1080, 1920);
             eye.fieldOfView = 30;
             eye.nearClipPlane = 1;
             eye.GetSceneObject().SetRotation(Quaternion::Euler(-10, 170, 0));
         }},
    };
    for (const View& view : views) {
        engine::World local;
        Camera& eye = *local.CreateObject("Main Camera")->AddComponent<Camera>();
        view.setUp(local, eye);
        // Read after setUp, because one of the views changes the screen's size.
        const float width = static_cast<float>(Screen::Width());
        const float height = static_cast<float>(Screen::Height());
        const engine::Vector2 pixels[] = {
            {0, 0}, {width, height}, {width * 0.5f, height * 0.5f}, {17, height - 3}, {width * 0.8f, 40}};
        for (const engine::Vector2 pixel : pixels) {
            const engine::Ray ray = eye.ScreenPointToRay(pixel);
            EXPECT_NEAR(ray.direction.Magnitude(), 1, 1e-5f) << view.what;
            // This is depth, not distance: away from the middle of the screen the ray starts
            // further from the eye than nearClipPlane, yet at that depth.
            EXPECT_NEAR(eye.WorldToScreenPoint(ray.origin).z, eye.nearClipPlane, 1e-3f)
                << view.what << ": starts on the near plane";
            for (const float distance : {0.0f, 2.0f, 40.0f}) {
                const Vector3 back = eye.WorldToScreenPoint(ray.GetPoint(distance));
                EXPECT_NEAR(back.x, pixel.x, 0.02f) << view.what << " at " << distance;
                EXPECT_NEAR(back.y, pixel.y, 0.02f) << view.what << " at " << distance;
            }
        }
        // And a point in sight lies on the ray through the pixel it projects to.
        const Vector3 ahead = eye.ViewRotation() * Vector3{0.3f, -0.2f, 1};
        for (const float distance : {1.5f, 10.0f, 60.0f}) {
            const Vector3 point = eye.ViewPosition() + ahead * distance;
            const Vector3 screen = eye.WorldToScreenPoint(point);
            const engine::Ray ray = eye.ScreenPointToRay({screen.x, screen.y});
            const Vector3 toPoint = point - ray.origin;
            // Takes away the part of toPoint that runs along the unit direction; what is left is
            // the gap at right angles to the ray. The allowance grows with distance, 0.01 at 10,
            // as the effect of an angular error does.
            const Vector3 offRay = toPoint - ray.direction * Vector3::Dot(toPoint, ray.direction);
            EXPECT_LT(offRay.Magnitude(), 1e-3f * distance) << view.what << " at " << distance;
        }
    }
}

}  // namespace
