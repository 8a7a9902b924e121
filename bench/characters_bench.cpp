#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "gamelogic/clients/Client.h"

namespace {

using namespace shopfloor;

// One frame of the characters playground once it is busy: after 40 s of game
// time about a dozen clients queue, walk and pay, the assistant carries boxes,
// money flies onto the piles and into the wallets.
void BM_CharactersPlaygroundFrame(benchmark::State& state) {
    SessionSettings settings;
    settings.assets = SHOPFLOOR_DEFAULT_ASSETS;
    settings.mainScene = "CharactersPlayground";
    GameSession session(settings);
    for (int i = 0; i < 60 * 40; ++i) session.Step(1.0f / 60);
    for (auto _ : state) session.Step(1.0f / 60);
    state.counters["clients"] = static_cast<double>(session.World().FindObjectsOfType<Client>().size());
    state.counters["objects"] = static_cast<double>(session.World().ObjectCount());
}
BENCHMARK(BM_CharactersPlaygroundFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
