/*
 * Measures navigation on one fixed shop floor: rebuilding the mesh, finding a path from corner to
 * corner, and moving 200 or 1,000 walking agents through a frame. Each benchmark constructs its
 * own Shop, which places the obstacles and steps the world once, so the mesh exists before the
 * timed loop starts. Layout and errands draw on one seeded generator. The crowd is timed both
 * through the engine's world and as a bare Detour crowd over the same kind of mesh, so comparing
 * the two shows what the engine adds around Detour.
 */
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <array>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/nav/NavFloor.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/scene/World.h"

namespace {

using engine::NavMeshAgent;
using engine::NavObstacle;
using engine::NavObstacleShape;
using engine::Vector3;

// Small deterministic generator, so every run walks the same shop.
struct Lcg {
    std::uint32_t state = 12345;
    float Next01() {
        state = state * 1664525u + 1013904223u;
        // The shift leaves the upper 24 bits, as many as a float holds exactly, so the result runs
        // from 0 to just under 1 and never rounds up to 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next01(); }
};

// A 60 m x 60 m shop floor with 50 obstacles: rows of desks and shelves
// (some turned), round machines, and two partition walls with gaps.
struct Shop {
    engine::World world;
    // Shared by the layout and RandomPoint: one more draw in the constructor shifts every start
    // and destination that follows.
    Lcg random;

    Shop() {
        world.CreateObject("Floor")->AddComponent<engine::NavFloor>()->size = {60, 0.2f, 60};
        int count = 0;
        auto box = [&](Vector3 at, Vector3 size, float yaw) {
            engine::SceneObject* o = world.CreateObject("Box");
            // Half the height lifts the centre so that the box stands on the floor; the y of the
            // given point is ignored.
            o->SetPosition({at.x, size.y * 0.5f, at.z});
            o->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
            o->AddComponent<NavObstacle>()->size = size;
            ++count;
        };
        auto machine = [&](Vector3 at, float radius) {
            engine::SceneObject* o = world.CreateObject("Machine");
            o->SetPosition(at);
            auto* obstacle = o->AddComponent<NavObstacle>();
            obstacle->shape = NavObstacleShape::Cylinder;
            obstacle->radius = radius;
            obstacle->height = 2;
            // Half the height of 2, since the object itself is placed at floor level.
            obstacle->center = {0, 1, 0};
            ++count;
        };
        // Each wall is 25 m long in z: the first covers -27.5 to -2.5, the second 2.5 to 27.5.
        box({-10, 0, -15}, {0.3f, 3, 25}, 0);  // partitions, open at both ends
        box({10, 0, 15}, {0.3f, 3, 25}, 0);
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 6; ++col) {
                const Vector3 at{-25 + static_cast<float>(col) * 10.0f, 0, -22 + static_cast<float>(row) * 14.0f};
                box(at, {3, 1, 1.2f}, (row + col) % 3 == 0 ? 30.0f : 0.0f);
            }
        }
        for (int i = 0; i < 12; ++i)
            machine({-24 + static_cast<float>(i) * 4.5f, 0, -3 + static_cast<float>(i % 2) * 6.0f},
                    0.8f + 0.1f * static_cast<float>(i % 3));
        // The 2 partitions, 24 desks and 12 machines make 38, so 12 random boxes follow. Both
        // lambdas raise the count, so adding a fixed obstacle above takes the place of a random
        // one.
        while (count < 50)
            box({random.Range(-27, 27), 0, random.Range(-27, 27)}, {1.5f, 2, 0.6f}, random.Range(0, 180));
        world.Step(1.0f / 60);  // builds the mesh
    }

    Vector3 RandomPoint() {
        Vector3 p;
        // Drawing within 29 of the centre keeps the requested point a metre inside the edges of
        // the 60 m floor.
        world.Navigation().SamplePosition({random.Range(-29, 29), 0, random.Range(-29, 29)}, p);
        return p;
    }
};

void BM_NavBuildShopFloor(benchmark::State& state) {
    Shop shop;
    for (auto _ : state) shop.world.Navigation().Rebuild();
    state.counters["polygons"] = shop.world.Navigation().PolygonCount();
}
BENCHMARK(BM_NavBuildShopFloor)->Unit(benchmark::kMillisecond);

void BM_NavPathAcrossShop(benchmark::State& state) {
    Shop shop;
    engine::NavPath path;
    for (auto _ : state) {
        // The straight line between these corners is about 79.2 m, so the metres counter above
        // that is the detour around obstacles.
        shop.world.Navigation().CalculatePath({-28, 0, -28}, {28, 0, 28}, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["metres"] = path.Length();
}
BENCHMARK(BM_NavPathAcrossShop)->Unit(benchmark::kMicrosecond);

// One frame of a world whose agents all walk: each one that arrives is sent
// on to another random point of the shop.
void BM_NavCrowdFrame(benchmark::State& state) {
    Shop shop;
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        engine::SceneObject* o = shop.world.CreateObject("Agent");
        o->SetPosition(shop.RandomPoint());
        auto* agent = o->AddComponent<NavMeshAgent>();
        // Priorities cycle through 30 to 69, so the agents do not all rank alike in avoidance.
        agent->avoidancePriority = 30 + i % 40;
        agents.push_back(agent);
    }
    auto retarget = [&] {
        for (NavMeshAgent* agent : agents) {
            // A new agent has no destination yet, so the first call sends everyone off; later
            // calls only redirect those within 0.3 of their goal.
            if (!agent->HasDestination() || agent->RemainingDistance() < 0.3f)
                agent->SetDestination(shop.RandomPoint());
        }
    };
    for (int frame = 0; frame < 120; ++frame) {  // everyone under way
        retarget();
        shop.world.Step(1.0f / 60);
    }
    for (auto _ : state) {
        // Retargeting is timed along with the step, as it is in the raw baseline, so the two stay
        // comparable.
        retarget();
        shop.world.Step(1.0f / 60);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NavCrowdFrame)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

namespace {

// The raw baseline of BM_NavCrowdFrame: the same mesh, agents and errands on
// a Detour crowd stepped directly, with no scene objects to pose.
void BM_RawCrowdFrame(benchmark::State& state) {
    Shop shop;
    // Borrowed from the shop's navigation system, so only the crowd and the query are freed at the
    // end, while the shop is still alive.
    dtNavMesh* mesh = shop.world.Navigation().DetourMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(mesh, 4096);
    dtQueryFilter filter;
    dtCrowd* crowd = dtAllocCrowd();
    const int count = static_cast<int>(state.range(0));
    crowd->init(count, 1.0f, mesh);
    engine::NavigationSystem::ConfigureAvoidance(*crowd);
    // Not attached to any object: it only supplies the engine's default radius, height, speed and
    // acceleration, so the raw agents follow any change to them.
    const NavMeshAgent defaults;
    const float extents[3] = {2.0f, 4.0f, 2.0f};
    auto nearest = [&](Vector3 at, dtPolyRef& ref, float out[3]) {
        const float p[3] = {at.x, at.y, at.z};
        query->findNearestPoly(p, extents, &filter, &ref, out);
    };
    std::vector<std::array<float, 3>> targets(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        dtCrowdAgentParams params{};
        params.radius = defaults.radius;
        params.height = defaults.height;
        params.maxAcceleration = defaults.acceleration;
        params.maxSpeed = defaults.speed;
        params.collisionQueryRange = params.radius * 8.0f;
        params.pathOptimizationRange = params.radius * 30.0f;
        params.updateFlags =
            DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
        // The type is an index into the crowd's avoidance parameter sets, so the remainder keeps
        // it in range and spreads the agents over all of them.
        params.obstacleAvoidanceType = static_cast<unsigned char>(i % DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS);
        dtPolyRef ref = 0;
        float at[3];
        nearest(shop.RandomPoint(), ref, at);
        // A fresh crowd hands out its slots from 0 upwards, which is why retarget can use the loop
        // index as the agent's index.
        crowd->addAgent(at, &params);
    }
    auto retarget = [&] {
        for (int i = 0; i < count; ++i) {
            const dtCrowdAgent* agent = crowd->getAgent(i);
            float* target = targets[static_cast<size_t>(i)].data();
            const float dx = agent->npos[0] - target[0];
            const float dz = agent->npos[2] - target[2];
            // The targets start as zeros, so the state check is what gives a new agent its first
            // errand wherever it stands. After that the squared distance on the floor plane is
            // compared with 0.09, which avoids a square root.
            if (agent->targetState != DT_CROWDAGENT_TARGET_NONE && dx * dx + dz * dz >= 0.3f * 0.3f) continue;
            dtPolyRef ref = 0;
            nearest(shop.RandomPoint(), ref, target);
            crowd->requestMoveTarget(i, ref, target);
        }
    };
    for (int frame = 0; frame < 120; ++frame) {
        retarget();
        crowd->update(1.0f / 60, nullptr);
    }
    for (auto _ : state) {
        retarget();
        crowd->update(1.0f / 60, nullptr);
    }
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
}
BENCHMARK(BM_RawCrowdFrame)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
