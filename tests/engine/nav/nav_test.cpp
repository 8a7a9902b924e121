/*
 * Exercises navigation from building the walkable mesh out of floors and obstacles to agents
 * walking on it. Most tests share a world with one floor: they add obstacles and agents, step a
 * frame so that the mesh exists and the agents stand on it, then give destinations and step on at
 * a fixed rate until a condition holds. Expected positions follow from the shapes plus the 0.4 m
 * the mesh keeps from edges and obstacles. The last tests build their own worlds, to read the
 * warnings of a failed build and to compare two identical runs.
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

// Leaves out y, so small height differences between the mesh and the asked point do not count.
float Horizontal(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A world with a 20 m x 20 m floor centred on the origin, its surface at y = 0.
class NavTest : public ::testing::Test {
protected:
    // The floor's position marks its top surface, not the middle of its 0.2 m thickness: agents
    // are expected to stand at y = 0.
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
        // An obstacle's box is centred on its object, so lifting it by half its height puts its
        // underside on the floor.
        object->SetPosition({x, size.y * 0.5f, z});
        auto* obstacle = object->AddComponent<NavObstacle>();
        obstacle->size = size;
        return object;
    }
    NavMeshAgent* AddAgent(const char* name, Vector3 position, int priority = 50) {
        SceneObject* object = world.CreateObject(name);
        // The position must be set before the agent component is added: once a mesh exists the
        // agent joins the crowd on the spot, without waiting for a frame, and it joins where its
        // object is.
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
        // At the default 30 seconds this is about 1800 frames. A condition that already holds
        // still costs one frame, since the first check comes after the first step.
        for (int i = 0; i < static_cast<int>(maxSeconds / kStep); ++i) {
            world.Step(kStep);
            if (done()) return true;
        }
        return false;
    }
    // Both parts are needed: an agent can pass close to its goal while still moving, and one that
    // has not set off yet is slow but far away.
    static bool Arrived(const NavMeshAgent* agent) {
        return agent->RemainingDistance() < 0.05f && agent->Velocity().Magnitude() < 0.05f;
    }

    World world;
    SceneObject* floor = nullptr;
};

// Adding the floor and the agent builds nothing by itself; the first step makes the mesh and then
// puts the waiting agent on it.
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
    // The straight line is 10 m. The way round touches the corners of the clearance at x = 6.4, z
    // = -0.65 and 0.65, so it is about 7.7 + 1.3 + 7.7 = 16.7 m.
    EXPECT_GT(agent->RemainingDistance(), 12.0f) << "measured along the way round";

    float widest = 0;
    bool crossedWall = false;
    ASSERT_TRUE(RunUntil([&] {
        const Vector3 p = agent->GetSceneObject().Position();
        widest = std::max(widest, std::abs(p.x));
        // The wall is 0.5 m thick, so this is true only with the agent's centre inside it. It is
        // checked every frame because the end position alone would not show a walk straight
        // through.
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
    Vector3 hit;
    // The ray returns true when something blocks it and then gives the point where it stopped; the
    // second ray, at x = -8, passes the clearance that ends at x = -6.4.
    ASSERT_TRUE(world.Navigation().Raycast({0, 0, -5}, {0, 0, 5}, hit));
    EXPECT_NEAR(hit.z, -0.25f - 0.4f, 0.15f) << "stopped by the wall's clearance";
    EXPECT_FALSE(world.Navigation().Raycast({-8, 0, -5}, {-8, 0, 5}, hit)) << "clear past the end of the wall";
}

TEST_F(NavTest, OffMeshDestinationGoesToTheNearestPointOfTheMesh) {
    AddBox("Desk", 5, 5, {2, 1, 2});
    // The floor reaches x = 10, so its mesh ends at 10 - 0.4 = 9.6. The desk's near side is at z =
    // 4, so the mesh there ends at 3.6, which is closer to the asked z = 4.2 than any other side
    // of the desk.
    struct Case {
        const char* what;
        Vector3 asked;
        Vector3 expected;  // where the agent ends up, within the clearance kept along edges
    };
    // The mesh keeps 0.4 m from the floor's edges and the desk's sides.
    const Case cases[] = {
        {"beyond the floor edge", {25, 0, 0}, {9.6f, 0, 0}},
        {"inside the desk", {5, 0, 4.2f}, {5, 0, 3.6f}},
        {"above the floor", {-3, 4, -3}, {-3, 0, -3}},
        {"below the floor", {-3, -3, 3}, {-3, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshAgent* agent = AddAgent("Walker", {0, 0, 0});
        Frames(1);
        ASSERT_TRUE(agent->SetDestination(c.asked));
        // Destination gives back the point moved onto the mesh, not the one asked for.
        EXPECT_LT(Horizontal(agent->Destination(), c.expected), 0.15f) << "within a voxel";
        EXPECT_NEAR(agent->Destination().y, 0.0f, 0.05f);
        EXPECT_TRUE(RunUntil([&] { return Arrived(agent); }));
        EXPECT_LT(Horizontal(agent->GetSceneObject().Position(), agent->Destination()), 0.1f);
        // The agent is removed and a frame run, so the next case's agent starts from the same spot
        // with nobody in its way.
        world.Destroy(&agent->GetSceneObject());
        Frames(1);
    }
}

TEST_F(NavTest, AgentPlacedOffTheMeshIsMovedOntoItWithAWarningNamingIt) {
    AddBox("Machine", -5, -5, {2, 2, 2});
    struct Case {
        const char* what;
        Vector3 placed;
        bool warned;
    };
    const Case cases[] = {
        {"on the floor", {2, 0, 2}, false},
        {"outside the floor", {15, 0, 0}, true},
        {"inside the machine", {-5, 0, -5}, true},
        {"high above the floor", {2, 3, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture in each round, opened before the agent is added, so the count below covers
        // this case alone.
        LogCapture log;
        NavMeshAgent* agent = AddAgent("Shop/Walker", c.placed);
        Frames(1);
        ASSERT_TRUE(agent->IsOnNavMesh());
        const Vector3 p = agent->GetSceneObject().Position();
        Vector3 onMesh;
        ASSERT_TRUE(world.Navigation().SamplePosition(c.placed, onMesh));
        EXPECT_LT(Vector3::Distance(p, onMesh), 0.01f);
        EXPECT_LE(std::abs(p.x), 9.6f + 0.05f);
        // The machine reaches 1 m from its centre and the clearance adds 0.4 m; testing 1.3
        // instead of 1.4 leaves 0.1 m for the coarseness of the mesh.
        EXPECT_FALSE(std::abs(p.x + 5) < 1.3f && std::abs(p.z + 5) < 1.3f) << "not in the machine nor its clearance";
        EXPECT_EQ(log.Count(LogLevel::Warning, "\"Shop/Walker\""), c.warned ? 1 : 0);
        world.Destroy(&agent->GetSceneObject());
        Frames(1);
    }
}

TEST_F(NavTest, ObstaclesCarveByTheirShapeTurnAndHeight) {
    // Turned by 45 degrees, the box points its corners along x and z, 1.41 m from its centre, and
    // draws its sides in on the diagonals. The probe at {6.1, 6.1} is 1.56 m out along the
    // diagonal, past the side at 1 m plus 0.4; unturned, the box would block it, being only 1.1 m
    // away on each axis.
    SceneObject* diamond = AddBox("Diamond", 5, 5, {2, 2, 2});
    diamond->SetRotation(Quaternion::Euler(0, 45, 0));
    SceneObject* pillar = world.CreateObject("Pillar");
    pillar->SetPosition({-5, 0, -5});
    auto* round = pillar->AddComponent<NavObstacle>();
    round->shape = NavObstacleShape::Cylinder;
    round->radius = 1;
    round->height = 2;
    // The object stands at floor level, so the shape is raised by half its height to cover y from
    // 0 to 2.
    round->center = {0, 1, 0};
    SceneObject* lamp = world.CreateObject("Lamp");  // hangs above head height
    lamp->SetPosition({5, 2.6f, -5});
    // The lamp's underside is at 2.6 - 0.2 = 2.4 m and leaves the floor below it walkable, while
    // the table top, with its underside at 0.85 m, does not.
    lamp->AddComponent<NavObstacle>()->size = {2, 0.4f, 2};
    SceneObject* tableTop = world.CreateObject("TableTop");  // low enough to walk into
    tableTop->SetPosition({-5, 0.9f, 5});
    tableTop->AddComponent<NavObstacle>()->size = {2, 0.1f, 2};
    Frames(1);

    struct Case {
        const char* what;
        Vector3 probe;
        bool walkable;
    };
    const Case cases[] = {
        {"inside the turned box's corner", {6.3f, 0, 5}, false},
        {"beside the turned box, where it would stand unturned", {6.1f, 0, 6.1f}, true},
        {"within the pillar's clearance", {-5 + 1.2f, 0, -5}, false},
        {"past the pillar's clearance", {-5 + 1.6f, 0, -5}, true},
        {"under the lamp", {5, 0, -5}, true},
        {"under the table top", {-5, 0, 5}, false},
    };
    for (const Case& c : cases) {
        Vector3 onMesh;
        ASSERT_TRUE(world.Navigation().SamplePosition(c.probe, onMesh)) << c.what;
        // Sampling finds the nearest mesh point even for a blocked probe, so a place counts as
        // walkable only if that point is within 5 cm of it.
        EXPECT_EQ(Horizontal(onMesh, c.probe) < 0.05f, c.walkable) << c.what;
    }
}

TEST_F(NavTest, DisabledAgentStandsStillAndRejoinsWhereItsObjectIs) {
    NavMeshAgent* agent = AddAgent("Walker", {-5, 0, 0});
    Frames(1);
    agent->SetDestination({5, 0, 0});
    // Half a second of walking, so the agent is under way but far from its goal when it is
    // switched off.
    Frames(30);
    agent->SetEnabled(false);
    const Vector3 stopped = agent->GetSceneObject().Position();
    EXPECT_GT(stopped.x, -5.0f);
    Frames(60);
    EXPECT_EQ(agent->GetSceneObject().Position(), stopped);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());
    EXPECT_FALSE(agent->IsOnNavMesh());
    // A disabled agent leaves the crowd altogether, which is why the object can be moved freely
    // below.
    EXPECT_EQ(world.Navigation().AgentsInCrowd(), 0);

    // Something else carries the body away meanwhile (a jump into a station).
    agent->GetSceneObject().SetPosition({0, 0, 6});
    agent->SetEnabled(true);
    // No frame is needed here: with a mesh in place, enabling joins at once, from the object's new
    // position and not from where the agent left.
    EXPECT_TRUE(agent->IsOnNavMesh());
    Frames(30);
    EXPECT_LT(Horizontal(agent->GetSceneObject().Position(), {0, 0, 6}), 0.01f) << "no destination after rejoining";
    EXPECT_FALSE(agent->HasDestination());
}

TEST_F(NavTest, MoveSlidesAlongTheMeshEdgeAndNeverLeavesTheMesh) {
    AddBox("Wall", 0, 5, {6, 2, 0.4f});
    struct Case {
        const char* what;
        Vector3 start;
        Vector3 step;  // per frame
        float limitZ;  // the agent must stay below this z
        float limitX;  // and below this x
    };
    // In the first case the agent gains 0.1 m a frame until x is 9.6 after 16 frames, and then
    // only the sideways 0.02 m goes on, 1.2 m in all. In the second the wall's near side is at z =
    // 4.8 and the mesh ends at 4.4; the limit of 4.45 allows 0.05 m over.
    const Case cases[] = {
        {"into the floor edge", {8, 0, 0}, {0.1f, 0, 0.02f}, 9.65f, 9.65f},
        {"into the wall", {0, 0, 3}, {0, 0, 0.1f}, 5 - 0.2f - 0.35f, 9.65f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshAgent* agent = AddAgent("Player", c.start);
        Frames(1);
        for (int i = 0; i < 60; ++i) {
            agent->Move(c.step);
            // Read before the next frame is stepped, because Move changes the position at once and
            // must already keep to the mesh.
            const Vector3 p = agent->GetSceneObject().Position();
            ASSERT_LT(p.z, c.limitZ) << "frame " << i;
            ASSERT_LT(p.x, c.limitX) << "frame " << i;
            Vector3 onMesh;
            ASSERT_TRUE(world.Navigation().SamplePosition(p, onMesh));
            ASSERT_LT(Vector3::Distance(p, onMesh), 0.02f) << "frame " << i;
            Frames(1);
        }
        const Vector3 end = agent->GetSceneObject().Position();
        EXPECT_GT(Horizontal(end, c.start), 1.0f) << "it moved as far as the edge let it";
        world.Destroy(&agent->GetSceneObject());
        Frames(1);
    }
}

// Two agents walk head-on along the same line, while a third stands aside
// with the highest number of all.
TEST_F(NavTest, LowerPriorityNumberKeepsItsWayInAHeadOnMeeting) {
    struct Case {
        int westPriority, eastPriority;
    };
    // The first two cases swap the numbers between the sides, so neither the direction of walking
    // nor the order of creation can be what decides.
    for (const Case c : {Case{10, 90}, Case{90, 10}, Case{40, 60}, Case{50, 50}}) {
        SCOPED_TRACE(::testing::Message() << "west " << c.westPriority << ", east " << c.eastPriority);
        NavMeshAgent* west = AddAgent("West", {-8, 0, 0}, c.westPriority);
        NavMeshAgent* east = AddAgent("East", {8, 0, 0}, c.eastPriority);
        // It stands 8 m off the line, and its 99 must not change how the two walkers share the
        // avoiding.
        NavMeshAgent* bystander = AddAgent("Bystander", {0, 0, 8}, 99);
        Frames(1);
        west->SetDestination({8, 0, 0});
        east->SetDestination({-8, 0, 0});
        // The largest sidesteps and the smallest gap are gathered over the whole walk, as the end
        // positions show nothing of the meeting. The starting 100 is more than any distance on
        // this floor.
        float westAside = 0, eastAside = 0, closest = 100;
        ASSERT_TRUE(RunUntil([&] {
            westAside = std::max(westAside, std::abs(west->GetSceneObject().Position().z));
            eastAside = std::max(eastAside, std::abs(east->GetSceneObject().Position().z));
            closest =
                std::min(closest, Horizontal(west->GetSceneObject().Position(), east->GetSceneObject().Position()));
            return Arrived(west) && Arrived(east);
        }));
        EXPECT_GT(closest, 0.7f) << "they pass without bumping";
        if (c.westPriority == c.eastPriority) {
            EXPECT_NEAR(westAside, eastAside, 0.1f) << "equals share the avoiding";
            EXPECT_GT(westAside, 0.2f);
        } else {
            const float keeper = c.westPriority < c.eastPriority ? westAside : eastAside;
            const float yielder = c.westPriority < c.eastPriority ? eastAside : westAside;
            // The side with the lower number may step aside a little, but less than a third as far
            // as the other.
            EXPECT_LT(keeper * 3, yielder) << "kept " << keeper << ", yielded " << yielder;
        }
        for (NavMeshAgent* agent : {west, east, bystander}) world.Destroy(&agent->GetSceneObject());
        Frames(1);
    }
}

TEST_F(NavTest, FloorsThatTouchJoinAndInactiveOnesAreNotWalkable) {
    // Ten metres wide around x = 15, the annex starts at x = 10, exactly where the main floor
    // ends. The clearance must not open a gap at that seam, or the agent could not cross.
    SceneObject* annex = AddFloor("Annex", {15, 0, 0}, {10, 0.2f, 6});
    NavMeshAgent* agent = AddAgent("Walker", {0, 0, 0});
    Frames(1);
    agent->SetDestination({18, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }));
    EXPECT_LT(Horizontal(agent->GetSceneObject().Position(), {18, 0, 0}), 0.1f);

    annex->SetActive(false);
    Frames(1);  // rebuilt without the annex
    // The agent stood at x = 18, on ground that is gone, so the rebuild has to move it; the main
    // floor's mesh ends at 9.6.
    EXPECT_LE(agent->GetSceneObject().Position().x, 9.65f) << "taken back onto the remaining floor";
    agent->SetDestination({18, 0, 0});
    EXPECT_LE(agent->Destination().x, 9.65f);
}

TEST_F(NavTest, AgentsKeepWalkingThroughARebuild) {
    struct Case {
        const char* what;
        bool addObstacle;  // else an explicit Rebuild
    };
    for (const Case c : {Case{"a desk is placed", true}, Case{"Rebuild is called", false}}) {
        SCOPED_TRACE(c.what);
        NavMeshAgent* agent = AddAgent("Walker", {-8, 0, 0});
        Frames(1);
        agent->SetDestination({8, 0, 0});
        Frames(90);
        const Vector3 before = agent->GetSceneObject().Position();
        const float speedBefore = agent->Velocity().Magnitude();
        ASSERT_GT(speedBefore, 3.0f);
        SceneObject* desk = nullptr;
        // A new obstacle is picked up by the next step without a call, while the other case
        // rebuilds an unchanged scene. Neither may disturb an agent in mid-walk.
        if (c.addObstacle) {
            desk = AddBox("Desk", 4, 0, {1, 1, 3});  // across the way ahead
        } else {
            world.Navigation().Rebuild();
        }
        Frames(1);
        EXPECT_TRUE(agent->IsOnNavMesh());
        // One frame of walking covers speed * kStep, so at 3 m/s the limit is 0.075 m: enough for
        // a normal step, too little for a snap to another point.
        EXPECT_LT(Horizontal(agent->GetSceneObject().Position(), before), speedBefore * kStep * 1.5f) << "no jump";
        EXPECT_GT(agent->Velocity().Magnitude(), speedBefore * 0.8f) << "no restart from standing";
        bool inDesk = false;
        ASSERT_TRUE(RunUntil([&] {
            const Vector3 p = agent->GetSceneObject().Position();
            inDesk = inDesk || (c.addObstacle && std::abs(p.x - 4) < 0.5f && std::abs(p.z) < 1.5f);
            return Arrived(agent);
        }));
        EXPECT_FALSE(inDesk);
        EXPECT_LT(Horizontal(agent->GetSceneObject().Position(), {8, 0, 0}), 0.1f);
        world.Destroy(&agent->GetSceneObject());
        // Without this the desk would still stand in the next case, which expects an open floor
        // and does not watch for one.
        if (desk) world.Destroy(desk);
        Frames(1);
    }
}

TEST_F(NavTest, StoppingDistanceAndTurningRate) {
    NavMeshAgent* agent = AddAgent("Walker", {0, 0, -6});
    agent->stoppingDistance = 2;
    agent->angularSpeed = 90;
    Frames(1);
    // Facing +z, sent towards +x: a quarter turn at 90 degrees per second.
    agent->SetDestination({6, 0, -6});
    float largestTurn = 0;
    // Taken before the walk begins, so the first frame's turn is measured too.
    Quaternion last = agent->GetSceneObject().Rotation();
    // The run ends at the first frame without speed. Should the agent not have set off by then, it
    // would still be 6 m away and the distance check below would fail.
    ASSERT_TRUE(RunUntil([&] {
        const Quaternion now = agent->GetSceneObject().Rotation();
        largestTurn = std::max(largestTurn, Quaternion::Angle(last, now));
        last = now;
        return agent->Velocity().Magnitude() < 0.01f;
    }));
    // At 90 degrees per second a frame allows 1.5 degrees; the 0.01 covers rounding.
    EXPECT_LE(largestTurn, 90 * kStep + 0.01f);
    const Vector3 facing = agent->GetSceneObject().Forward();
    EXPECT_GT(facing.x, 0.99f) << "turned to the way it walked";
    EXPECT_LE(agent->RemainingDistance(), 2.0f);
    EXPECT_GT(agent->RemainingDistance(), 1.2f) << "stopped near the stopping distance, not at the point";
}

TEST_F(NavTest, AnAgentPushedOffItsSpotWalksBack) {
    // A client waiting in a queue spot is shoved aside by people walking past.
    NavMeshAgent* waiting = AddAgent("Waiting", {0, 0, -4});
    waiting->stoppingDistance = 0.1f;
    Frames(1);
    waiting->SetDestination({0, 0, 0});
    ASSERT_TRUE(
        RunUntil([&] { return waiting->RemainingDistance() <= 0.1f && waiting->Velocity().Magnitude() < 0.05f; }));
    Frames(30);
    // The shove is 0.63 m long, well beyond the 0.3 m accepted below, so the agent has to walk to
    // pass.
    waiting->Move({0.6f, 0, 0.2f});
    EXPECT_TRUE(RunUntil(
        [&] {
            return Vector3::Distance(waiting->GetSceneObject().Position(), {0, 0, 0}) <= 0.3f &&
                   waiting->Velocity().Magnitude() < 0.05f;
        },
        5))
        << "it stood " << Vector3::Distance(waiting->GetSceneObject().Position(), {0, 0, 0}) << " m off its spot";
    // Being pushed must neither move nor clear the destination, since that is what brings the
    // agent back.
    EXPECT_EQ(waiting->Destination(), Vector3(0, 0, 0));
}

TEST_F(NavTest, WarpPutsTheAgentOnTheMeshAndDropsItsDestination) {
    NavMeshAgent* agent = AddAgent("Walker", {0, 0, 0});
    Frames(1);
    agent->SetDestination({8, 0, 8});
    Frames(10);
    LogCapture log;
    // A point off the floor is no failure: the agent lands on the nearest mesh point, x = -10 +
    // 0.4 = -9.6, and the call returns true.
    EXPECT_TRUE(agent->Warp({-30, 0, 0}));
    EXPECT_LT(Horizontal(agent->GetSceneObject().Position(), {-9.6f, 0, 0}), 0.1f);
    EXPECT_FALSE(agent->HasDestination());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "a warp asked for is no misplacement";
    Frames(30);
    EXPECT_LT(agent->Velocity().Magnitude(), 0.05f);

    agent->SetEnabled(false);
    // With the agent disabled the warp still moves its object, and enabling it afterwards must
    // join from there.
    EXPECT_TRUE(agent->Warp({3, 0, 3}));
    EXPECT_EQ(agent->GetSceneObject().Position(), Vector3(3, 0, 3));
    agent->SetEnabled(true);
    EXPECT_LT(Horizontal(agent->GetSceneObject().Position(), {3, 0, 3}), 0.01f);
}

TEST_F(NavTest, TheCrowdGrowsWithoutLosingItsWalkers) {
    NavMeshAgent* first = AddAgent("First", {-9, 0, -9});
    Frames(1);
    first->SetDestination({9, 0, 9});
    Frames(30);
    const float speed = first->Velocity().Magnitude();
    std::vector<NavMeshAgent*> more;
    more.reserve(150);
    // Ten rows of fifteen, x from -9 to 7.8 and z from 2 to 8.3, fill the part of the floor the
    // first agent must cross to reach {9, 9}.
    for (int i = 0; i < 150; ++i) {
        const int row = i / 15;
        more.push_back(
            AddAgent("More", {-9.0f + static_cast<float>(i % 15) * 1.2f, 0, 2.0f + static_cast<float>(row) * 0.7f}));
    }
    // Counted without a frame in between, since agents added to an existing mesh join immediately.
    // The first agent's speed and goal must survive the growth from 1 to 151.
    EXPECT_EQ(world.Navigation().AgentsInCrowd(), 151);
    EXPECT_GT(first->Velocity().Magnitude(), speed * 0.8f);
    EXPECT_TRUE(first->HasDestination());
    EXPECT_TRUE(RunUntil([&] { return Arrived(first); }));
}

TEST(NavFloors, FloorsWithoutWalkableAreaAreReportedAndAgentsWait) {
    World world;
    SceneObject* floor = world.CreateObject("Counter");
    // Taking 0.4 m from both sides of 0.5 m leaves nothing, so no mesh can be built.
    floor->AddComponent<NavFloor>()->size = {0.5f, 0.2f, 0.5f};  // narrower than the clearance
    NavMeshAgent* agent = world.CreateObject("Walker")->AddComponent<NavMeshAgent>();
    LogCapture log;
    world.Step(kStep);
    EXPECT_FALSE(world.Navigation().HasMesh());
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Counter\""), 1);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_EQ(world.Navigation().AgentsWaiting(), 1);

    floor->GetComponent<NavFloor>()->size = {10, 0.2f, 10};
    // Rebuild works at once: the waiting agent is on the new mesh before another step is run.
    world.Navigation().Rebuild();
    EXPECT_TRUE(agent->IsOnNavMesh());
}

// A build that gives no mesh says at which step it gave up, and why.
TEST(NavFloors, AFailedBuildNamesItsStepAndReason) {
    struct Case {
        const char* what;
        Vector3 size;
        float tilt;  // degrees about x
        bool covered;  // an obstacle stands over the whole floor
        const char* step;
        const char* reason;
    };
    // The cases fail at successive stages. A 60 degree tilt is over the 45 degree limit; 0.5 m
    // vanishes under the clearance; a 12 m crate covers the 10 m floor; and 2 m still leaves a
    // square of 1.2 m after the clearance, which is dropped later for its size.
    const Case cases[] = {
        {"too steep", {10, 0.2f, 10}, 60, false, "marking walkable triangles failed", "maximum slope of 45 degrees"},
        {"narrower than the clearance",
         {0.5f, 0.2f, 0.5f},
         0,
         false,
         "eroding the walkable area failed",
         "radius of 0.4 m"},
        {"covered by an obstacle", {10, 0.2f, 10}, 0, true, "eroding the walkable area failed", "covered by obstacles"},
        {"too small to keep", {2, 0.2f, 2}, 0, false, "building the polygon mesh failed", "pieces too small"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, because one usable floor left over from another would give a
        // mesh and no warning.
        World world;
        SceneObject* floor = world.CreateObject("Counter");
        floor->SetRotation(Quaternion::Euler(c.tilt, 0, 0));
        floor->AddComponent<NavFloor>()->size = c.size;
        if (c.covered) {
            SceneObject* box = world.CreateObject("Crate");
            box->SetPosition({0, 0.5f, 0});
            box->AddComponent<NavObstacle>()->size = {12, 1, 12};
        }
        LogCapture log;
        world.Step(kStep);
        EXPECT_FALSE(world.Navigation().HasMesh());
        // This one must stop the test on failure, as the messages below read the first captured
        // line, which may not exist otherwise.
        ASSERT_EQ(log.Count(LogLevel::Warning, "\"Counter\""), 1);
        EXPECT_EQ(log.Count(LogLevel::Warning, c.step), 1) << log.Lines().front().text;
        EXPECT_EQ(log.Count(LogLevel::Warning, c.reason), 1) << log.Lines().front().text;
    }
}

// The same scene stepped twice on the fixed step ends bit for bit the same.
TEST(NavDeterminism, SameInputsGiveTheSameWalk) {
    // Each call makes its own world and returns only positions, so nothing can carry over from the
    // first run to the second.
    auto run = [] {
        World world;
        world.CreateObject("Floor")->AddComponent<NavFloor>()->size = {20, 0.2f, 20};
        SceneObject* pillar = world.CreateObject("Pillar");
        auto* obstacle = pillar->AddComponent<NavObstacle>();
        obstacle->shape = NavObstacleShape::Cylinder;
        obstacle->radius = 1.5f;
        obstacle->height = 2;
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 8; ++i) {
            // An eighth of a full circle in radians, which spreads the eight agents evenly on a
            // ring of 8 m.
            const float angle = static_cast<float>(i) * 0.785398f;
            SceneObject* object = world.CreateObject("Agent");
            object->SetPosition({8 * std::cos(angle), 0, 8 * std::sin(angle)});
            auto* agent = object->AddComponent<NavMeshAgent>();
            // Numbers from 30 to 65, all different, so the agents do not yield equally when they
            // meet.
            agent->avoidancePriority = 30 + 5 * i;
            agents.push_back(agent);
        }
        // Builds the mesh and places the agents, so the destinations below are set on a mesh that
        // exists.
        world.Step(kStep);
        // The negated position is the opposite point of the ring, so their straight lines all meet
        // at the pillar and the crowd has to steer, where a difference between runs would show.
        for (NavMeshAgent* agent : agents) agent->SetDestination(-agent->GetSceneObject().Position());
        std::vector<Vector3> trace;
        // Frames 0, 60 and so on up to 540 give ten samples of eight agents; the one after the
        // loop makes 88 positions in all.
        for (int frame = 0; frame < 600; ++frame) {
            world.Step(kStep);
            if (frame % 60 == 0) {
                for (NavMeshAgent* agent : agents) trace.push_back(agent->GetSceneObject().Position());
            }
        }
        for (NavMeshAgent* agent : agents) trace.push_back(agent->GetSceneObject().Position());
        return trace;
    };
    const std::vector<Vector3> first = run();
    const std::vector<Vector3> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "sample " << i;
    // Index 80 is the first agent at the end and index 0 the same agent after one frame. Without
    // this check, two runs in which nobody moved would also be equal.
    EXPECT_GT(Horizontal(first[first.size() - 8], first[0]), 10.0f) << "they crossed the floor";
}

}  // namespace
