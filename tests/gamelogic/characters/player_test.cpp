/*
 * Puts the player template on the floor under a pitched camera and checks how the stick becomes a
 * walk, a turn and an animation speed. A test sets the axis on a fake input service, steps frames,
 * and reads the body, the mover and the animator. The services are registered in the fixture's
 * constructor, before a scene is loaded. A second fixture adds the item services and the cash
 * desk, so that the player can be walked into the worker area and out again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "gamelogic/characters/AgentMover.h"
#include "core/items/ItemsFactory.h"
#include "gamelogic/characters/Player.h"
#include "gamelogic/machines/stations/CashClientService.h"
#include "infrastructure/services/AssetProvider.h"
#include "infrastructure/saveload/GameVariables.h"
#include "infrastructure/services/input/IInputService.h"
#include "tests/gamelogic/TemplateShopFixture.h"

namespace shopfloor::testing {
namespace {

// The joystick, held where the test puts it.
class HeldStick final : public IInputService {
public:
    // Set directly by the tests; it keeps its value over frames until it is changed, like a stick
    // held in place.
    engine::Vector2 axis;
    engine::Vector2 Axis() const override { return axis; }
    bool IsAttackButtonUp() const override { return false; }
};

// The game's player template on the floor, filmed by a camera pitched 50
// degrees down and turned `cameraYaw` degrees about the vertical.
class PlayerTest : public TemplateShopTest {
protected:
    // Needs an ISaveLoadService in the container already, since the game variables are built on it
    // here.
    PlayerTest() {
        AllServices::Container().RegisterSingle<IInputService>(stick);
        AllServices::Container().RegisterSingle<IGameVariables>(
            std::make_shared<GameVariables>(*AllServices::Container().Single<ISaveLoadService>()));
    }
    void LoadShop(float cameraYaw) {
        Load(R"({"template": "Characters/Player", "name": "Player"},
                {"name": "Camera", "position": [0, 10, -10], "rotation": [50, )" +
             std::to_string(cameraYaw) + R"(, 0], "components": [{"type": "Camera"}]})");
        Frames(4);  // the agent settles on the floor
    }

    // Initialised before the constructor's body runs, so it exists when it is registered. The
    // container shares ownership, and the tests keep this pointer to move the stick.
    std::shared_ptr<HeldStick> stick = std::make_shared<HeldStick>();
};

TEST_F(PlayerTest, TheStickWalksAtFullSpeedPastTheDeadZoneAndNotAtAllInsideIt) {
    struct Case {
        const char* what;
        float cameraYaw;
        // The dead zone goes by the squared length of the axis: 0.02 on both axes gives 0.0008 and
        // stands still, while 0.0317 on one axis gives 0.001005 and walks.
        engine::Vector2 axis;
        // Unit length in the floor plane. For the diagonal case the up part shrinks from 0.3 to
        // 0.2298, the length becomes 0.378, and the division gives about 0.794 and 0.608; the half
        // turn of the camera makes both negative.
        engine::Vector3 direction;  // zero: stands still
    };
    const Case cases[] = {
        {"released", 0, {0, 0}, {0, 0, 0}},
        {"just inside the dead zone (0.000998)", 0, {0.0316227f * 0.999f, 0.0f}, {0, 0, 0}},
        {"inside it on both axes", 0, {0.02f, -0.02f}, {0, 0, 0}},
        {"just past it, up", 0, {0, 0.0317f}, {0, 0, 1}},
        {"full deflection right", 0, {1, 0}, {1, 0, 0}},
        {"up, camera turned right", 90, {0, 0.5f}, {1, 0, 0}},
        // The stick's up is the camera's tilted up laid flat: it shrinks by
        // sin 50 before the direction is normalised.
        {"diagonal, camera turned round", 180, {0.3f, 0.3f}, {-0.7937f, 0, -0.6083f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Released before the reload, because LoadShop steps four frames and the previous case's
        // deflection would walk the player off before the start is noted.
        stick->axis = {0, 0};
        LoadShop(c.cameraYaw);
        // Looked up again in each case, as the scene has just been loaded anew.
        auto& body = Object("Player");
        auto& mover = Get<AgentMover>("Player");
        const float speed = Get<engine::NavMeshAgent>("Player").speed;
        const engine::Vector3 start = body.Position();
        const engine::Quaternion facing = body.Rotation();  // forward is +z at the start

        stick->axis = c.axis;
        Frame();
        if (c.direction == engine::Vector3::Zero()) {
            ExpectNear(body.Position(), start);
            EXPECT_EQ(mover.CurrentVelocity().Magnitude(), 0.0f);
            // Compared with the rotation's dot product with itself rather than with 1, so rounding
            // in the quaternion's length cannot fail an exact comparison.
            EXPECT_EQ(engine::Quaternion::Dot(body.Rotation(), facing), engine::Quaternion::Dot(facing, facing));
            continue;
        }
        // Whatever the deflection, the walk is at the agent's speed.
        ExpectNear(mover.CurrentVelocity(), c.direction * speed, 1e-3f);
        ExpectNear(body.Position(), start + c.direction * (speed * kFrame), 1e-2f);
        // Turning towards the walk, by at most the agent's angular speed per frame.
        const float before = engine::Vector3::Dot(facing * engine::Vector3::Forward(), c.direction);
        const float after = engine::Vector3::Dot(body.Forward(), c.direction);
        // A walk along +z starts out aligned, with a dot product of 1 that cannot grow, so the
        // turn is checked just for the other directions.
        if (before < 0.9999f) {
            EXPECT_GT(after, before);
        }
    }
}

// A purchase preview turns the picture, not the stick: up on the stick stays
// the follow camera's up while the view films something else.
TEST_F(PlayerTest, APreviewViewDoesNotTurnTheStick) {
    Load(R"({"template": "Characters/Player", "name": "Player"},
            {"name": "Camera", "position": [0, 10, -10], "rotation": [50, 0, 0], "components": [{"type": "Camera", "blendTime": 0.1}]},
            {"name": "Preview", "position": [10, 10, 0], "rotation": [50, 90, 0], "components": [{"type": "VirtualCamera", "priority": 20}]})");
    // Thirty frames are 1.875 s, well past the 0.1 s blend, so the picture has fully reached the
    // preview.
    Frames(30);
    const auto& camera = Get<engine::Camera>("Camera");
    ASSERT_NE(camera.LiveVirtualCamera(), nullptr) << "the preview is what the picture shows";
    // The two views differ by 90 degrees of yaw. The absolute value is needed because a quaternion
    // and its negative are the same rotation.
    ASSERT_LT(std::fabs(engine::Quaternion::Dot(camera.ViewRotation(), Object("Camera").Rotation())), 0.99f);

    auto& body = Object("Player");
    const engine::Vector3 start = body.Position();
    // If the preview's yaw of 90 degrees were used, up would walk along +x, as in the turned
    // camera case above; the follow camera gives +z.
    stick->axis = {0, 1};
    Frame();
    const engine::Vector3 walked = body.Position() - start;
    EXPECT_GT(walked.z, 0.0f);
    EXPECT_NEAR(walked.x, 0.0f, 1e-4f) << "straight up the follow camera's view, not the preview's";
}

TEST_F(PlayerTest, TheCarryingAnimationSlowsOneFrameAfterTheStickIsReleased) {
    LoadShop(0);
    auto& animator = Get<engine::Animator>("Player");
    const float speed = Get<engine::NavMeshAgent>("Player").speed;
    stick->axis = {0, 1};
    Frames(10);
    EXPECT_NEAR(animator.GetFloat("Speed"), speed * 0.125f, 1e-4f);
    stick->axis = {0, 0};
    Frame();
    EXPECT_NEAR(animator.GetFloat("Speed"), speed * 0.125f, 1e-4f) << "the steering velocity still counts";
    // Taken after the first released frame, so the next frame alone is tested for drift.
    const engine::Vector3 at = Object("Player").Position();
    Frame();
    EXPECT_NEAR(animator.GetFloat("Speed"), Get<engine::NavMeshAgent>("Player").Velocity().Magnitude() * 0.125f, 1e-4f);
    EXPECT_LT(animator.GetFloat("Speed"), speed * 0.125f);
    ExpectNear(Object("Player").Position(), at, 0.05f);
}

TEST_F(PlayerTest, WorksTheCashDeskTenTimesFasterAndNeedsItsMover) {
    LoadShop(0);
    // Read through the interface by which the desk knows its worker, not through Player itself.
    const ICashWorker& worker = Get<Player>("Player");
    EXPECT_FLOAT_EQ(worker.ProcessingCoeff(), 0.1f);

    const std::string refusal = RefusalOf(R"({"name": "Hero", "components": [{"type": "Player"}]})");
    EXPECT_NE(refusal.find("Hero"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("_mover"), std::string::npos) << refusal;
}

}  // namespace
}  // namespace shopfloor::testing

namespace shopfloor::testing {
namespace {

// The player template and the cash desk template together: the stick walks the
// player into the desk's worker area and out again.
class PlayerAtTheDeskTest : public PlayerTest {
protected:
    PlayerAtTheDeskTest() {
        world.SetAssets(&assets);
        auto provider = std::make_shared<AssetProvider>();
        AllServices::Container().RegisterSingle<IAssetProvider>(provider);
        // The factory takes the provider by reference; the container's share keeps the provider
        // alive after this constructor's local pointer ends.
        AllServices::Container().RegisterSingle<IItemsFactory>(std::make_shared<ItemsFactory>(*provider));
    }
};

TEST_F(PlayerAtTheDeskTest, WalkingIntoTheWorkerAreaWorksTheTillAndWalkingOutLeavesIt) {
    Load(R"({"template": "Stations/CashDesk", "name": "Desk", "position": [0, 0, 6]},
            {"template": "Characters/Player", "name": "Player", "position": [4, 0, 7.6]},
            {"name": "Camera", "position": [0, 10, -10], "rotation": [50, 0, 0], "components": [{"type": "Camera"}]})");
    Frames(4);
    auto& desk = Get<CashClientService>("Desk");
    // Held as the interface pointer so that it compares directly with what the desk returns.
    ICashWorker* player = &Get<Player>("Player");
    ASSERT_EQ(desk.CashWorker(), nullptr);

    // The camera has no yaw, so left on the stick is -x: the player walks from x = 4 along z =
    // 7.6, which is 1.6 beyond the desk's origin.
    stick->axis = {-1, 0};
    EXPECT_TRUE(RunUntil([&] { return desk.CashWorker() == player; }, 5)) << "the till takes the player as its worker";
    EXPECT_FLOAT_EQ(player->ProcessingCoeff(), 0.1f);

    // RunUntil stopped stepping as soon as the till had its worker, so the player turns round from
    // inside the area.
    stick->axis = {1, 0};
    EXPECT_TRUE(RunUntil([&] { return desk.CashWorker() == nullptr; }, 5)) << "walking away leaves the till";
}

}  // namespace
}  // namespace shopfloor::testing
