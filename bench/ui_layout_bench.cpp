/*
 * Times UiLayout::Build alone on a scene that stays the same between iterations. The scene is a
 * camera, one canvas holding a grid of panels, and separate world-space canvases that each carry a
 * text. One world step runs before the timing, then a single layout object is rebuilt at 1280 by
 * 720 on every iteration.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace {

// The window lays out the UI every frame: a HUD of 300 elements (panels with
// a label, every third a button) and 50 world-space labels over machines.
void BM_UiLayoutBuild(benchmark::State& state) {
    engine::World world;
    auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->GetSceneObject().SetPosition({0, 20, -20});
    camera->GetSceneObject().SetRotation(engine::Quaternion::Euler(45, 0, 0));

    engine::SceneObject* hud = world.CreateObject("Hud");
    hud->AddComponent<engine::UiCanvas>();
    hud->AddComponent<engine::UiGroup>();
    // 150 panels with one label each make the 300 elements; 50 of the panels are also buttons.
    for (int i = 0; i < 150; ++i) {
        engine::SceneObject* panel = world.CreateObject("Panel" + std::to_string(i), hud);
        auto* rect = panel->AddComponent<engine::UiRect>();
        // Ten panels to a row, 15 rows: panel 37 is in row 3, column 7, so both its anchors are
        // (0.7, 0.2).
        const int row = i / 10;
        rect->anchorMin = rect->anchorMax = {static_cast<float>(i % 10) / 10, static_cast<float>(row) / 15};
        rect->size = {100, 40};
        panel->AddComponent<engine::UiImage>();
        if (i % 3 == 0) panel->AddComponent<engine::UiButton>();
        world.CreateObject("Label", panel)->AddComponent<engine::UiText>()->text = "12.5k";
    }
    for (int i = 0; i < 50; ++i) {
        engine::SceneObject* label = world.CreateObject("Price" + std::to_string(i));
        const int row = i / 10;
        // Label 37 stands at x = 7 * 3 - 15 = 6, z = 9.
        label->SetPosition({static_cast<float>(i % 10) * 3 - 15, 2, static_cast<float>(row) * 3});
        label->AddComponent<engine::UiCanvas>()->renderMode = engine::UiCanvas::RenderMode::WorldSpace;
        label->AddComponent<engine::UiText>()->text = "1.2k";
    }
    // Keeps the components' first-frame work out of the timing.
    world.Step(1.0f / 60);

    engine::UiLayout layout;
    for (auto _ : state) {
        layout.Build(world, camera, 1280, 720);
        benchmark::DoNotOptimize(layout.Items().data());
    }
    state.counters["items"] = static_cast<double>(layout.Items().size());
}
BENCHMARK(BM_UiLayoutBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
