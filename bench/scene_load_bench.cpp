// Checking a large scene file, as every start does before the run: the shop's
// main scene with N empty objects added at its root. The time should grow
// with N and no faster (80,000 about 8 times 10,000).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "app/GameComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"

namespace {

namespace fs = std::filesystem;

// The game's assets with the main scene grown by `extra` empty root objects,
// in a folder of their own that goes with the object.
class GrownAssets {
public:
    explicit GrownAssets(int extra) {
        const fs::path source = SHOPFLOOR_DEFAULT_ASSETS;
        _root =
            fs::temp_directory_path() /
            ("shopfloor-bench-scene-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(_root / "scenes");
        fs::create_directory_symlink(fs::absolute(source / "templates"), _root / "templates");
        nlohmann::json scene = nlohmann::json::parse(std::ifstream(source / "scenes/MainGameScene.json"));
        for (int i = 0; i < extra; ++i) scene["objects"].push_back({{"name", "Empty " + std::to_string(i)}});
        std::ofstream(_root / "scenes/MainGameScene.json") << scene.dump();
    }
    ~GrownAssets() {
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }
    GrownAssets(const GrownAssets&) = delete;
    GrownAssets& operator=(const GrownAssets&) = delete;
    const fs::path& Root() const { return _root; }

private:
    fs::path _root;
};

// Reading, building and checking the file from scratch (a fresh database
// each time, so nothing is cached); `objects` counts the added ones.
void BM_CheckMainSceneWithEmptyObjects(benchmark::State& state) {
    const int extra = static_cast<int>(state.range(0));
    const GrownAssets assets(extra);
    engine::ComponentRegistry registry;
    shopfloor::RegisterGameComponents(registry);
    for (auto _ : state) {
        engine::AssetDatabase database(assets.Root(), registry);
        database.ValidateScene("MainGameScene");
    }
    state.counters["objects"] = extra;
    state.SetItemsProcessed(state.iterations() * extra);
}
BENCHMARK(BM_CheckMainSceneWithEmptyObjects)->Arg(0)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace
