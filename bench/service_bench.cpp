// One frame of the service playground once it is busy: four stations, their
// queues full, clients walking in, being served and walking out.
#include <benchmark/benchmark.h>

#include "app/GameSession.h"

namespace shopfloor {
namespace {

void BM_ServicePlaygroundFrame(benchmark::State& state) {
    SessionSettings settings;
    settings.assets = SHOPFLOOR_DEFAULT_ASSETS;
    settings.mainScene = "ServicePlayground";
    GameSession session(settings);
    for (int frame = 0; frame < 60 * 60; ++frame) session.Step(1.0f / 60);  // a minute to fill the shop
    for (auto _ : state) {
        session.Step(1.0f / 60);
        benchmark::DoNotOptimize(session.World().ObjectCount());
    }
    state.counters["objects"] = static_cast<double>(session.World().ObjectCount());
}
BENCHMARK(BM_ServicePlaygroundFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace shopfloor
