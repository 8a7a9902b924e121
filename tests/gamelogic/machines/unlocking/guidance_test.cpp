// First-run guidance: the hand that follows the finger, the "drag to move"
// hint, the pointer over the next thing to do, and border arrows turned
// towards their target on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/GameSession.h"
#include "core/items/Item.h"
#include "core/items/ItemsCollection.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "gamelogic/machines/unlocking/BorderArrow.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/unlocking/TutorPointer.h"
#include "gamelogic/ui/MarketingHand.h"
#include "tests/support/MainSceneFixture.h"
#include "tests/support/TestSupport.h"

namespace shopfloor::testing {
namespace {

constexpr float kFrame = 1.0f / 60;

// Compares x and y; z is left unchecked.
void ExpectNear(engine::Vector3 a, engine::Vector3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

// Hosts one hand in a minimal world, a canvas with a single UI object, and steps it directly
// without a game session.
class MarketingHandTest : public ::testing::Test {
protected:
    MarketingHandTest() {
        // The hand's resting place follows from the screen width, so the size is set before the
        // hand exists: 1280 + 200 = 1480.
        engine::Screen::SetSize(1280, 720);
        engine::SceneObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<engine::UiCanvas>();
        engine::SceneObject* object = world.CreateObject("Hand", canvas);
        object->AddComponent<engine::UiRect>()->anchorMin = {0, 0};
        hand = object->AddComponent<MarketingHand>();
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    engine::World world;
    MarketingHand* hand = nullptr;
};

TEST_F(MarketingHandTest, RestsOffTheBottomRightFollowsAPressAndGlidesBackWhenIdle) {
    EXPECT_EQ(hand->DefaultPos(), (engine::Vector3{1480, -100, 0})) << "screen width + 200, -100";
    ExpectNear(hand->Position(), {1480, -100, 0}, 1);
    Frames(30);
    EXPECT_NEAR(hand->GetSceneObject().LocalScale().x, 1.1f, 0.02f) << "lifted while it has not pressed";

    world.GetInput().PointerPress({300, 200});
    Frames(1);
    EXPECT_EQ(hand->Target(), (engine::Vector3{300, 200, 0}));
    EXPECT_EQ(hand->Speed(), 30);
    EXPECT_EQ(hand->DefaultPos().y, 200) << "the rest follows the finger's height";
    // At 60 frames per second the hand has two thirds of a second to arrive, and CanScale turns
    // true once it is there.
    Frames(40);
    ExpectNear(hand->Position(), {300, 200, 0}, 1.5f);
    EXPECT_TRUE(hand->CanScale()) << "come to rest under the finger: pressed look";
    EXPECT_NEAR(hand->GetSceneObject().LocalScale().x, 1.0f, 0.02f);

    world.GetInput().PointerRelease({300, 200});
    Frames(1);
    EXPECT_FALSE(hand->CanScale());
    // The resting height after a release is checked as a range, 1 to 400 for a release at 200, so
    // the later check compares Target with DefaultPos and not with a fixed number.
    EXPECT_GE(hand->DefaultPos().y, 200 - 199);
    EXPECT_LE(hand->DefaultPos().y, 200 + 200);
    // 2 s are 120 frames; the two extra make up for the cast cutting off a fraction and carry the
    // hand past the idle limit.
    Frames(static_cast<int>(2.0f / kFrame) + 2);
    EXPECT_EQ(hand->Target(), hand->DefaultPos()) << "two idle seconds: back to rest";
    EXPECT_EQ(hand->Speed(), 4);
}

// Builds the layout directly and reads the rotation it gives the image. Up is no turn and right is
// -90, so positive angles run anticlockwise.
TEST(BorderArrowOnScreen, TheArrowImageTurnsTowardsItsTarget) {
    engine::Screen::SetSize(1280, 720);
    engine::World world;
    engine::SceneObject* cameraObject = world.CreateObject("Camera");
    cameraObject->AddComponent<engine::Camera>();
    engine::SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::UiCanvas>();
    engine::SceneObject* pivot = world.CreateObject("Pivot", canvas);
    pivot->AddComponent<engine::UiRect>();
    const engine::UiImage* image = pivot->AddComponent<engine::UiImage>();
    struct Case {
        engine::Vector3 direction;
        float turn;
    };
    // The border arrow's look rotation: forward to the target's direction, up into the screen.
    const Case cases[] = {{{0, 1, 0}, 0}, {{1, 0, 0}, -90}, {{-1, 0, 0}, 90}, {{0, -1, 0}, 180}};
    for (const Case& c : cases) {
        pivot->SetRotation(engine::Quaternion::LookRotation(c.direction, {0, 0, -1}));
        engine::UiLayout layout;
        layout.Build(world, engine::Camera::Main(), 1280, 720);
        ASSERT_EQ(layout.Items().size(), 1u);
        ASSERT_EQ(layout.Items()[0].image, image);
        // The angle may come out whole turns away, so it is brought near the range -180 to 180.
        // The half degree of slack keeps 180.2 from turning into -179.8, which would miss the
        // expected 180.
        float turn = layout.Items()[0].rotation * 57.29578f;  // radians to degrees
        while (turn <= -180.5f) turn += 360;
        while (turn > 180.5f) turn -= 360;
        // An exact -180 is the same half turn as 180 and is compared as such.
        EXPECT_NEAR(std::abs(turn) == 180 ? 180 : turn, c.turn, 0.1f) << c.direction.x << "," << c.direction.y;
    }
}

// Boots the main scene and runs two frames so that the pointer has chosen its first target before
// a test looks.
class FirstRunTest : public MainSceneFixture {
protected:
    FirstRunTest() {
        Boot();
        Frames(2);
    }
};

// The pointer leads through the first run: the start money, the washer's
// spot, then the tutorial's stages; always above its target.
TEST_F(FirstRunTest, ThePointerLeadsFromTheStartMoneyToTheTutorialStages) {
    auto& pointer = Get<TutorPointer>("TutorPointer");
    ASSERT_EQ(pointer.Target(), &Object("StartMoney/Pile"));
    EXPECT_TRUE(Object("TutorPointer/Model").ActiveInHierarchy());
    EXPECT_GT(pointer.GetSceneObject().Position().y, TutorPointer::TopOf(Object("StartMoney/Pile")) + 0.3f)
        << "above its target, not over it";

    // Emptying the pile is what sends the pointer on. Each coin found has to be removed before the
    // next is asked for, until GetItem yields null.
    auto& money = Get<ItemsCollection>("StartMoney/Pile");
    while (Item* coin = money.GetItem(true)) money.RemoveItem(coin);
    Frames(2);
    EXPECT_EQ(pointer.Target(), &Object("WashA/Open/Body/WashASpot")) << "the first machine's spot";

    Get<Machine>("WashA").CreateMachine();
    Frames(2);
    EXPECT_EQ(pointer.Target(), &Object("PileA")) << "the tutorial's first stage: fetch boxes";
    EXPECT_GT(pointer.GetSceneObject().Position().y, TutorPointer::TopOf(Object("PileA")) + 0.3f);
}

TEST_F(FirstRunTest, TheMoveHintShowsUntilThePlayerHasWalked) {
    engine::SceneObject& hint = Object("Guidance/MoveHint");
    // A full second without input must leave the hint up, so time alone does not dismiss it.
    Frames(60);
    EXPECT_TRUE(hint.ActiveInHierarchy());
    session->World().GetInput().SetJoystick({0, 1});
    Frames(30);
    EXPECT_FALSE(hint.ActiveInHierarchy());
    // Back at zero the joystick looks as it did before the walk, so the hint has to stay off
    // although there is no input again.
    session->World().GetInput().SetJoystick({0, 0});
    Frames(30);
    EXPECT_FALSE(hint.ActiveInHierarchy()) << "gone for good";
}

}  // namespace
}  // namespace shopfloor::testing
