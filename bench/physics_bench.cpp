#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"

namespace {

using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

// Stands in for a game component that listens to its trigger.
class Counter final : public engine::Component {
public:
    int reports = 0;

protected:
    void OnTriggerEnter(engine::Collider&) override { ++reports; }
    void OnTriggerExit(engine::Collider&) override { ++reports; }
};

// Trigger volumes (boxes turned at random and spheres) standing on a square
// floor, and characters (spheres) walking across it and bouncing off its edges.
// Goal: at most 0.5 ms a step for 1,000 against 1,000 on 60 m x 60 m.
void BM_TriggerStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const float side = static_cast<float>(state.range(1));
    engine::World world;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> along(0, side);
    std::uniform_real_distribution<float> turn(0, 360);

    std::vector<Counter*> counters;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* object = world.CreateObject("Trigger " + std::to_string(i));
        object->SetPosition({along(random), 0, along(random)});
        engine::Collider* collider = nullptr;
        if (i % 2 == 0) {
            auto* box = object->AddComponent<engine::BoxCollider>();
            box->size = {1.5f, 2, 1.5f};
            object->SetRotation(engine::Quaternion::Euler(0, turn(random), 0));
            collider = box;
        } else {
            auto* sphere = object->AddComponent<engine::SphereCollider>();
            sphere->radius = 1;
            collider = sphere;
        }
        collider->isTrigger = true;
        counters.push_back(object->AddComponent<Counter>());
    }
    std::vector<engine::SceneObject*> walkers;
    std::vector<Vector3> velocities;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* object = world.CreateObject("Walker " + std::to_string(i));
        object->SetPosition({along(random), 0.5f, along(random)});
        object->AddComponent<engine::SphereCollider>()->radius = 0.4f;
        const float heading = turn(random);
        velocities.push_back(engine::Quaternion::Euler(0, heading, 0) * Vector3{0, 0, 2});  // 2 m/s
        walkers.push_back(object);
    }
    engine::PhysicsSystem& physics = world.Physics();
    world.Step(kFrame);  // Start, first step and first reports

    auto walk = [&] {
        for (size_t i = 0; i < walkers.size(); ++i) {
            Vector3 p = walkers[i]->LocalPosition() + velocities[i] * kFrame;
            if (p.x < 0 || p.x > side) velocities[i].x = -velocities[i].x;
            if (p.z < 0 || p.z > side) velocities[i].z = -velocities[i].z;
            walkers[i]->SetLocalPosition(p);
        }
    };
    size_t contacts = 0;
    for (auto _ : state) {
        walk();  // a few microseconds for 1,000 walkers, timed with the step
        physics.PhysicsStep();
        contacts += physics.ContactCount();
    }
    int reports = 0;
    for (const Counter* c : counters) reports += c->reports;
    state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
    state.counters["contacts"] = benchmark::Counter(static_cast<double>(contacts), benchmark::Counter::kAvgIterations);
    state.counters["reports"] = benchmark::Counter(static_cast<double>(reports), benchmark::Counter::kAvgIterations);
}
// 100 x 100 on the same floor, and on a floor as crowded as the 1,000 x 1,000 one.
BENCHMARK(BM_TriggerStep)->Args({100, 60})->Args({1000, 60})->Args({100, 19})->Unit(benchmark::kMicrosecond);

// One press on the shop floor: a ray from a camera high above the corner
// through 1,000 colliders (turned boxes and spheres on 60 m x 60 m) to a
// random spot on the floor.
void BM_RaycastThrough1000Colliders(benchmark::State& state) {
    engine::World world;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> along(0, 60);
    std::uniform_real_distribution<float> turn(0, 360);
    for (int i = 0; i < 1000; ++i) {
        engine::SceneObject* object = world.CreateObject("Collider " + std::to_string(i));
        object->SetPosition({along(random), 0.5f, along(random)});
        if (i % 2 == 0) {
            object->AddComponent<engine::BoxCollider>()->size = {1.5f, 1, 1.5f};
            object->SetRotation(engine::Quaternion::Euler(0, turn(random), 0));
        } else {
            object->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        }
    }
    world.Step(kFrame);
    const Vector3 eye{-10, 25, -10};
    std::vector<Vector3> directions;
    directions.reserve(256);
    for (int i = 0; i < 256; ++i) directions.push_back(Vector3{along(random), 0, along(random)} - eye);
    size_t next = 0;
    size_t hits = 0;
    engine::RaycastHit hit;
    for (auto _ : state) {
        hits += world.Physics().Raycast(eye, directions[next++ % directions.size()], 300, hit) ? 1u : 0u;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_share"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RaycastThrough1000Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
