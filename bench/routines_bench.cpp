#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/World.h"
#include "utils/routines/RoutineHelper.h"

namespace {

constexpr int kCount = 10000;
constexpr float kFrame = 1.0f / 60.0f;

engine::Routine EveryFrame() {
    for (;;) co_await engine::WaitForNextFrame{};
}

// Goal: at most 0.5 ms a frame.
void BM_WaitingRoutinesResumed(benchmark::State& state) {
    shopfloor::RoutineHelper::ResetForTests();
    {
        engine::World world;
        for (int i = 0; i < kCount; ++i) shopfloor::RoutineHelper::StartRoutine(EveryFrame());
        world.Step(kFrame);
        for (auto _ : state) world.Step(kFrame);
        state.counters["routines"] = static_cast<double>(world.Routines().Count());
    }
    shopfloor::RoutineHelper::ResetForTests();
}
BENCHMARK(BM_WaitingRoutinesResumed)->Unit(benchmark::kMicrosecond);

class Ticking final : public engine::Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// Goal: at most 0.2 ms a frame.
void BM_FrameTickComponents(benchmark::State& state) {
    engine::World world;
    Ticking* last = nullptr;
    for (int i = 0; i < kCount; ++i) last = world.CreateObject("Ticking " + std::to_string(i))->AddComponent<Ticking>();
    world.Step(kFrame);  // Start runs on the first frame
    for (auto _ : state) world.Step(kFrame);
    benchmark::DoNotOptimize(last->ticks);
}
BENCHMARK(BM_FrameTickComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
