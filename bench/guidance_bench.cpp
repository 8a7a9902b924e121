// One frame of the shopfloor playground (the player, the start money and a
// purchase spot) with extra border arrows pointing at targets around the shop,
// half of them off screen: the cost of projecting and placing each arrow.
#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "engine/scene/World.h"
#include "gamelogic/machines/unlocking/BorderArrow.h"
#include "gamelogic/machines/unlocking/IBorderArrowFactory.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {
namespace {

void BM_ShopfloorFrameWithArrows(benchmark::State& state) {
    SessionSettings settings;
    settings.assets = SHOPFLOOR_DEFAULT_ASSETS;
    settings.mainScene = "ShopfloorPlayground";
    GameSession session(settings);
    for (int frame = 0; frame < 120; ++frame) session.Step(1.0f / 60);
    auto* factory = AllServices::Container().Single<IBorderArrowFactory>();
    const int arrows = static_cast<int>(state.range(0));
    for (int i = 0; i < arrows; ++i) {
        engine::SceneObject* target = session.World().CreateObject("ArrowTarget");
        const float x = static_cast<float>(i % 20) * 6.0f - 60.0f;
        const int row = i / 20;
        const float z = static_cast<float>(row) * 6.0f - 30.0f;
        target->SetPosition({x, 0, z});
        factory->CreateArrow()->SetTarget(target);
    }
    session.Step(1.0f / 60);
    for (auto _ : state) {
        session.Step(1.0f / 60);
        benchmark::DoNotOptimize(session.World().ObjectCount());
    }
    state.counters["objects"] = static_cast<double>(session.World().ObjectCount());
}
BENCHMARK(BM_ShopfloorFrameWithArrows)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace shopfloor
