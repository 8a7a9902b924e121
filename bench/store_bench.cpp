/*
 * Times one saved integer two ways: through SaveLoadService with a store installed in Prefs, and
 * through bare SQLite statements. Both write the same key to a database in a fresh temp folder, do
 * one untimed write first, and close the database before deleting the folder. The difference
 * between the two is the cost of the layers above SQLite.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "infrastructure/saveload/SaveLoadService.h"

// One committed SaveInt on a file store, as every coin change does.
static void BM_SaveInt(benchmark::State& state) {
    // mkdtemp fills in the X's in place, so `folder` points into `pattern`, which must outlive it.
    std::string pattern = (std::filesystem::temp_directory_path() / "shopfloor-bench-XXXXXX").string();
    const char* folder = mkdtemp(pattern.data());
    if (folder == nullptr) {
        state.SkipWithError("cannot create a temp folder");
        return;
    }
    engine::Prefs::Use(engine::KeyValueStore::Open(std::filesystem::path(folder) / "save.db"));
    shopfloor::SaveLoadService service;
    service.SaveInt("CoinsCount", 0);  // the file exists before timing starts
    int coins = 0;
    // Counting up makes every write change the stored value.
    for (auto _ : state) service.SaveInt("CoinsCount", ++coins);
    engine::Prefs::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveInt)->Repetitions(5)->ReportAggregatesOnly(true);

// The raw baseline of BM_SaveInt: the same table, journal and upsert, each
// write its own commit, on SQLite called directly.
static void BM_RawSqliteWrite(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "shopfloor-bench-XXXXXX").string();
    const char* folder = mkdtemp(pattern.data());
    sqlite3* db = nullptr;
    // With no folder the open is skipped and `db` stays null, which sqlite3_close accepts.
    if (folder == nullptr ||
        sqlite3_open((std::filesystem::path(folder) / "raw.db").string().c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot create the database");
        sqlite3_close(db);
        return;
    }
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* set = nullptr;
    // Prepared once, so the loop does not time SQL parsing.
    sqlite3_prepare_v2(
        db, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value", -1, &set,
        nullptr);
    int coins = 0;
    auto write = [&] {
        sqlite3_bind_text(set, 1, "CoinsCount", -1, SQLITE_STATIC);
        sqlite3_bind_int64(set, 2, coins++);
        sqlite3_step(set);
        // A stepped statement must be reset before it can be bound again.
        sqlite3_reset(set);
    };
    // Inserts the row, so every timed write takes the update branch.
    write();
    for (auto _ : state) write();
    // sqlite3_close refuses to close while a statement is still open.
    sqlite3_finalize(set);
    sqlite3_close(db);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RawSqliteWrite)->Repetitions(5)->ReportAggregatesOnly(true);
