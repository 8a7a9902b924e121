/*
 * Measures the progress display: shortening a single number, and stepping a world in which 1,000
 * price labels change together. The second benchmark writes a scene file to a temporary folder,
 * sets up the global preferences and services, and loads the scene through the engine's own scene
 * manager. Only the world steps are timed, and the globals and the folder are cleared afterwards.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "gamelogic/machines/unlocking/MachineActivator.h"
#include "utils/AbbrevationUtility.h"
#include "infrastructure/saveload/GameVariables.h"
#include "infrastructure/saveload/SaveLoadService.h"
#include "infrastructure/services/AllServices.h"

namespace {

using namespace shopfloor;

// Shortening one counter or price, over a spread of magnitudes.
void BM_AbbreviateNumber(benchmark::State& state) {
    std::mt19937 generator(1);
    std::vector<float> numbers;
    numbers.reserve(1024);
    // The fixed seed gives the same whole numbers below two billion in each run, drawn ahead so
    // that the generator is not timed.
    for (int i = 0; i < 1024; ++i) numbers.push_back(static_cast<float>(generator() % 2000000000u));
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AbbrevationUtility::AbbreviateNumber(numbers[next]));
        // The mask wraps 1023 back to 0 and works only while the count is a power of two.
        next = (next + 1) & 1023;
    }
}
BENCHMARK(BM_AbbreviateNumber);

// One frame of 1,000 purchase spots whose price labels all count down at once.
void BM_PriceLabelsCountingDown1000(benchmark::State& state) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "shopfloor-bench-progress";
    std::filesystem::create_directories(root / "scenes");
    {
        // The inner scope closes the stream, so the whole file is on disk before LoadScene reads
        // it.
        std::ofstream scene(root / "scenes/Spots.json");
        scene
            << R"({"objects": [{"name": "Wash", "components": [{"type": "Machine", "_openForm": "Wash/Open", "_createForm": "Wash/Built"}],
            "children": [{"name": "Open", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Wash/Open"}]},
                         {"name": "Built", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Wash/Built"}]}]},
            {"name": "Spots", "children": [)";
        for (int i = 0; i < 1000; ++i) {
            const std::string name = "Spot" + std::to_string(i);
            // The spot's own path: its viewer finds both the activator and the text field on the
            // same object, while all the activators share the one Wash machine.
            const std::string at = "Spots/" + name;
            scene << (i ? "," : "") << R"({"name": ")" << name << R"(", "components": [
                {"type": "MachineActivator", "_machine": "Wash", "_cost": 100000000},
                {"type": "MachineActivatorViewer", "_machine": ")"
                  << at << R"(", "_costTextField": ")" << at
                  << R"(", "_refreshTextDuration": 100000}, {"type": "UiText"}]})";
        }
        scene << "]}]}";
    }
    // An in-memory store keeps the benchmark's progress out of any save file on disk.
    engine::Prefs::Use(engine::KeyValueStore::OpenInMemory());
    auto saveLoad = std::make_shared<SaveLoadService>();
    AllServices::Container().RegisterSingle<ISaveLoadService>(saveLoad);
    AllServices::Container().RegisterSingle<IGameVariables>(std::make_shared<GameVariables>(*saveLoad));
    {
        // This scope destroys the world and its components before the services and preferences are
        // taken down below. Within it, the registry is declared first so that it outlives the
        // asset database using it.
        engine::ComponentRegistry registry;
        RegisterGameComponents(registry);
        engine::AssetDatabase assets(root, registry);
        engine::World world;
        engine::SceneManager scenes(world, assets);
        scenes.LoadScene("Spots");
        world.Step(1.0f / 60);
        // The payment is one below the _cost of 100000000 in the scene, and it comes after a first
        // step so that the components have started.
        for (MachineActivator* spot : world.FindObjectsOfType<MachineActivator>()) spot->AddMoney(99999999);
        for (auto _ : state) world.Step(1.0f / 60);
    }
    AllServices::Container().Reset();
    engine::Prefs::Close();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_PriceLabelsCountingDown1000)->Unit(benchmark::kMicrosecond);

}  // namespace
