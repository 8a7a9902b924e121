/*
 * Measures one integer save through the save service into a store file in a temporary folder of
 * its own.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "infrastructure/saveload/SaveLoadService.h"

// One committed SaveInt on a file store, as every coin change does.
static void BM_SaveInt(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "shopfloor-bench-XXXXXX").string();
    // mkdtemp fills in the X's inside pattern and returns a pointer to that buffer, so pattern
    // must outlive folder.
    const char* folder = mkdtemp(pattern.data());
    if (folder == nullptr) {
        state.SkipWithError("cannot create a temp folder");
        return;
    }
    engine::Prefs::Use(engine::KeyValueStore::Open(std::filesystem::path(folder) / "save.db"));
    shopfloor::SaveLoadService service;
    service.SaveInt("CoinsCount", 0);  // the file exists before timing starts
    int coins = 0;
    for (auto _ : state) service.SaveInt("CoinsCount", ++coins);
    // The store is closed before the folder holding its file is removed.
    engine::Prefs::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveInt)->Repetitions(5)->ReportAggregatesOnly(true);
