/*
 * Checks that floors, obstacles and agents in a world turn into a mesh and into movement along it.
 * The fixture owns a fresh world with one floor, and its helpers add objects to it; stepping the
 * world is what drives navigation. A test therefore places its objects, steps one frame to get the
 * mesh, gives a destination and steps on until the agent has stopped there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavFloor.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/scene/World.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::NavFloor;
using engine::NavMeshAgent;
using engine::NavObstacle;
using engine::NavObstacleShape;
using engine::NavPath;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using engine::World;

constexpr float kStep = 1.0f / 60.0f;

float Horizontal(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A world with a 20 m x 20 m floor centred on the origin, its surface at y = 0.
class NavTest : public ::testing::Test {
protected:
    NavTest() { floor = AddFloor("Floor", {0, 0, 0}, {20, 0.2f, 20}); }

    SceneObject* AddFloor(const char* name, Vector3 position, Vector3 size) {
        SceneObject* object = world.CreateObject(name);
        object->SetPosition(position);
        object->AddComponent<NavFloor>()->size = size;
        return object;
    }
    // A box obstacle standing on the floor, `size` metres, centred at x, z.
    SceneObject* AddBox(const char* name, float x, float z, Vector3 size) {
        SceneObject* object = world.CreateObject(name);
        // Lifted by half its height so the base rests at y = 0: the wall of height 2 is centred at
        // y = 1.
        object->SetPosition({x, size.y * 0.5f, z});
        auto* obstacle = object->AddComponent<NavObstacle>();
        obstacle->size = size;
        return object;
    }
    NavMeshAgent* AddAgent(const char* name, Vector3 position, int priority = 50) {
        SceneObject* object = world.CreateObject(name);
        object->SetPosition(position);
        auto* agent = object->AddComponent<NavMeshAgent>();
        agent->avoidancePriority = priority;
        return agent;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kStep);
    }
    // Steps until `done` holds (checked after each frame); false after `maxSeconds`.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds = 30) {
        // The limit is simulated time: 30 seconds at 1/60 per frame is about 1800 frames, however
        // long they take to run.
        for (int i = 0; i < static_cast<int>(maxSeconds / kStep); ++i) {
            world.Step(kStep);
            if (done()) return true;
        }
        return false;
    }
    static bool Arrived(const NavMeshAgent* agent) {
        // Both halves matter: an agent stuck behind an obstacle has no speed but distance left,
        // and one sweeping past the end still has speed.
        return agent->RemainingDistance() < 0.05f && agent->Velocity().Magnitude() < 0.05f;
    }

    World world;
    SceneObject* floor = nullptr;
};

TEST_F(NavTest, TheMeshIsBuiltOnTheFirstFrameAfterFloorsAppear) {
    EXPECT_FALSE(world.Navigation().HasMesh());
    NavMeshAgent* agent = AddAgent("Walker", {1, 0, 1});
    EXPECT_FALSE(agent->IsOnNavMesh());
    Frames(1);
    EXPECT_TRUE(world.Navigation().HasMesh());
    EXPECT_GT(world.Navigation().PolygonCount(), 0);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_NEAR(agent->GetSceneObject().Position().y, 0.0f, 0.02f) << "agents stand on the floor surface";
}

TEST_F(NavTest, AgentWalksAroundAWallToItsDestination) {
    AddBox("Wall", 0, 0, {12, 2, 0.5f});  // x from -6 to 6 across the straight line
    NavMeshAgent* agent = AddAgent("Walker", {0, 0, -5});
    Frames(1);
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    Frames(1);
    // The straight line is 10 long. Round the wall's end at x = 6 it is at least 2 * hypot(6,
    // 4.75) + 0.5, about 15.8, so 12 tells the two apart even after a frame of walking.
    EXPECT_GT(agent->RemainingDistance(), 12.0f) << "measured along the way round";

    float widest = 0;
    bool crossedWall = false;
    ASSERT_TRUE(RunUntil([&] {
        const Vector3 p = agent->GetSceneObject().Position();
        widest = std::max(widest, std::abs(p.x));
        // Half the wall's length and depth: the agent's centre inside this rectangle after any
        // frame means it went through.
        if (std::abs(p.x) < 6 && std::abs(p.z) < 0.25f) crossedWall = true;
        return Arrived(agent);
    }));
    EXPECT_FALSE(crossedWall);
    EXPECT_GT(widest, 6.0f) << "the way goes round the end of the wall";
    EXPECT_LT(Horizontal(agent->GetSceneObject().Position(), {0, 0, 5}), 0.1f);

    NavPath path;
    ASSERT_TRUE(world.Navigation().CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_FALSE(path.partial);
    EXPECT_GT(path.Length(), 14.0f);
}

}  // namespace
