#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Part final : public engine::Component {};

// A root with `count` children of one component each.
engine::SceneObject* BuildFlatTree(engine::World& world, int count) {
    engine::SceneObject* root = world.CreateObject("Root");
    for (int i = 0; i < count; ++i) world.CreateObject("Part " + std::to_string(i), root)->AddComponent<Part>();
    return root;
}

// Every child of a large tree destroyed one by one in the same frame (as a
// station clears its items), then the frame that frees them.
void BM_DestroyEveryChild(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    for (auto _ : state) {
        state.PauseTiming();
        engine::SceneObject* root = BuildFlatTree(world, count);
        world.Step(kFrame);
        std::vector<engine::SceneObject*> children;
        for (size_t i = 0; i < root->ChildCount(); ++i) children.push_back(root->Child(i));
        state.ResumeTiming();
        for (engine::SceneObject* child : children) world.Destroy(child);
        world.Step(kFrame);
        state.PauseTiming();
        world.Destroy(root);
        world.Step(kFrame);
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(count);
}
BENCHMARK(BM_DestroyEveryChild)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One Destroy of a root holding `count` children of 10 grandchildren each.
void BM_DestroyLargeTree(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    for (auto _ : state) {
        state.PauseTiming();
        engine::SceneObject* root = world.CreateObject("Root");
        for (int i = 0; i < count; ++i) {
            engine::SceneObject* child = world.CreateObject("Part " + std::to_string(i), root);
            child->AddComponent<Part>();
            for (int j = 0; j < 10; ++j) world.CreateObject("Leaf", child)->AddComponent<Part>();
        }
        world.Step(kFrame);
        state.ResumeTiming();
        world.Destroy(root);
        world.Step(kFrame);
    }
    state.counters["objects"] = static_cast<double>(11 * count + 1);
}
BENCHMARK(BM_DestroyLargeTree)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A scene of `count` roots with a child each, unloaded (as a scene load or
// quitting tears the world down).
void BM_UnloadLargeScene(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Scene& scene = world.CreateScene("Large");
        world.SetActiveScene(&scene);
        for (int i = 0; i < count; ++i) {
            engine::SceneObject* root = world.CreateObject("Root " + std::to_string(i));
            root->AddComponent<Part>();
            world.CreateObject("Child", root)->AddComponent<Part>();
        }
        world.Step(kFrame);
        state.ResumeTiming();
        world.UnloadScene(&scene);
    }
    state.counters["objects"] = static_cast<double>(2 * count);
}
BENCHMARK(BM_UnloadLargeScene)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
