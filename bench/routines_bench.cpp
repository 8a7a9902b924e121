#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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
    shopfloor::RoutineHelper::EndRun();
    {
        engine::World world;
        for (int i = 0; i < kCount; ++i) shopfloor::RoutineHelper::StartRoutine(EveryFrame());
        world.Step(kFrame);
        for (auto _ : state) world.Step(kFrame);
        state.counters["routines"] = static_cast<double>(world.Routines().Count());
    }
    shopfloor::RoutineHelper::EndRun();
}
BENCHMARK(BM_WaitingRoutinesResumed)->Unit(benchmark::kMicrosecond);

class Ticking : public engine::Component {
public:
    int ticks = 0;
    // Public, so that the plain loop below can call it through the virtual slot.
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

// The same 10,000 components and the same Update, called in a plain loop
// through the virtual slot: what the frame's tick list is measured against.
// Goal: the frame above at most 1.2 times this.
void BM_RawVirtualUpdateLoop(benchmark::State& state) {
    engine::World world;
    std::vector<Ticking*> ticking;
    ticking.reserve(kCount);
    for (int i = 0; i < kCount; ++i)
        ticking.push_back(world.CreateObject("Ticking " + std::to_string(i))->AddComponent<Ticking>());
    world.Step(kFrame);
    void (Ticking::*update)() = &Ticking::Update;
    benchmark::DoNotOptimize(update);
    for (auto _ : state) {
        for (Ticking* t : ticking) (t->*update)();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(ticking.back()->ticks);
}
BENCHMARK(BM_RawVirtualUpdateLoop)->Unit(benchmark::kMicrosecond);

class Idle final : public engine::Component {};

// One frame of 10,000 components that override no per-frame hook.
// Goal: at most 5 % of the ticked frame above.
void BM_FrameIdleComponents(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < state.range(0); ++i) world.CreateObject("Idle " + std::to_string(i))->AddComponent<Idle>();
    world.Step(kFrame);
    for (auto _ : state) world.Step(kFrame);
}
BENCHMARK(BM_FrameIdleComponents)->Arg(0)->Arg(kCount)->Unit(benchmark::kMicrosecond);

}  // namespace
