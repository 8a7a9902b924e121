#include <benchmark/benchmark.h>

#include <vector>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/events/GlobalObjectManager.h"

namespace {

using namespace shopfloor;

struct CountingListener : IClientEventListener {
    int calls = 0;
    void OnClientEventHandler(ClientEventType, const std::vector<std::any>&) override { ++calls; }
};

// One dispatch of an event with 100 listeners.
void BM_EventBusDispatch100(benchmark::State& state) {
    std::vector<CountingListener> listeners(100);
    EventManager* bus = &EventManager::Instance();
    for (auto& l : listeners) bus->RegisterClientEventListener(ClientEventType::UseSpeedProp, &l);
    const std::vector<std::any> none;
    for (auto _ : state) bus->DispatchClientEvent(ClientEventType::UseSpeedProp, none);
    for (auto& l : listeners) bus->UnRegisterClientEventListener(ClientEventType::UseSpeedProp, &l);
    GlobalObjectManager::Release();
}
BENCHMARK(BM_EventBusDispatch100);

// Wall time from the boot scene to GameLoopState in headless mode, the
// simulated one-second load included (about 62 frames on the fixed step).
void BM_BootToGameLoop(benchmark::State& state) {
    SessionSettings settings;
    settings.assets = SHOPFLOOR_DEFAULT_ASSETS;
    for (auto _ : state) {
        GameSession session(settings);
        while (session.StateName() != "GameLoopState") session.Step(1.0f / 60);
        benchmark::DoNotOptimize(session.World().ObjectCount());
    }
}
BENCHMARK(BM_BootToGameLoop)->Unit(benchmark::kMillisecond);

}  // namespace
