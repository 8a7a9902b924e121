// One frame of the real shop with the autopilot playing it: the first room on
// a fresh save, the three-room shop built out to level 3 and the whole
// six-room shop built out to level 6, once the spawners are at full pace and
// the queues have filled.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/RunSetup.h"
#include "bench/AllocationCounter.h"
#include "engine/store/KeyValueStore.h"
#include "gamelogic/clients/Client.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/unlocking/StartMoney.h"
#include "infrastructure/saveload/GameVariables.h"

namespace shopfloor {
namespace {

constexpr float kFrame = 1.0f / 60;

// A folder of its own under the system's temporary folder for one save file,
// removed with everything in it.
class TempSave {
public:
    TempSave() {
        static std::atomic<int> counter{0};
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        _dir = std::filesystem::temp_directory_path() /
               ("shopfloor-bench-" + std::to_string(stamp) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(_dir);
    }
    ~TempSave() {
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    TempSave(const TempSave&) = delete;
    TempSave& operator=(const TempSave&) = delete;
    std::filesystem::path File() const { return _dir / "save.db"; }

private:
    std::filesystem::path _dir;
};

SessionSettings MainSceneSettings(const std::filesystem::path& save) {
    SessionSettings settings;
    settings.assets = SHOPFLOOR_DEFAULT_ASSETS;
    settings.save = save;
    return settings;
}

// The names of every machine of the main scene, those of rooms still closed
// included, as the scene file (templates expanded) makes them.
std::vector<std::string> MainSceneMachineNames() {
    GameSession session(MainSceneSettings({}));
    while (session.StateName() != "GameLoopState" && session.FatalError().empty()) session.Step(kFrame);
    session.Step(kFrame);
    std::vector<std::string> names;
    for (const Machine* machine : session.World().FindObjectsOfType<Machine>(true)) {
        names.push_back(machine->GetSceneObject().Name());
    }
    std::sort(names.begin(), names.end());
    return names;
}

PreparedRun StartAutopilotRun(const std::filesystem::path& save) {
    PreparedRun run;
    run.session = std::make_unique<GameSession>(MainSceneSettings(save));
    run.autopilot.emplace();
    return run;
}

void WarmUp(PreparedRun& run, float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) run.Step(kFrame);
}

// Times what PreparedRun::Step does once the game is playable: the
// autopilot's look and stick, then the frame. The two halves are also clocked
// apart, since the autopilot is a test tool and not part of the game's frame.
void TimeFrames(benchmark::State& state, PreparedRun& run) {
    using Clock = std::chrono::steady_clock;
    if (!run.session->Playable()) {
        state.SkipWithError("the game is not playable after the warm-up");
        return;
    }
    engine::World& world = run.session->World();
    Clock::duration driving{};
    Clock::duration stepping{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        run.autopilot->Drive(world);
        const Clock::time_point driven = Clock::now();
        run.session->Step(kFrame);
        stepping += Clock::now() - driven;
        driving += driven - start;
        benchmark::DoNotOptimize(world.ObjectCount());
    }
    const auto microseconds = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    state.counters["autopilot_us"] = benchmark::Counter(microseconds(driving), benchmark::Counter::kAvgIterations);
    state.counters["game_us"] = benchmark::Counter(microseconds(stepping), benchmark::Counter::kAvgIterations);
    state.counters["clients"] = static_cast<double>(world.FindObjectsOfType<Client>().size());
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["level"] = run.session->Summary()["level"].get<double>();
}

// A built-out shop: its machines open and built, the level, start money
// taken (which also ends the tutorial), the upgrade levels given and the
// staff hired, after two minutes of warm-up (every spawner at full pace and
// the queues full). Empty with `problem` set when the shop does not get
// there.
struct BuiltShop {
    TempSave save;
    PreparedRun run;
    size_t machines = 0;
    std::string problem;
};

std::unique_ptr<BuiltShop> StartBuiltShop(int level, const std::vector<std::string>& machines,
                                          const std::vector<std::pair<std::string, int>>& levels) {
    auto shop = std::make_unique<BuiltShop>();
    if (machines.empty()) {
        shop->problem = "the main scene has no machines";
        return shop;
    }
    {
        auto store = engine::KeyValueStore::Open(shop->save.File());
        for (const std::string& name : machines) {
            const std::string prefix = std::string(Machine::SaveKeyPrefixStart) + name;
            store->SetInt(prefix + "IsOpen", 1);
            store->SetInt(prefix + "IsCreated", 1);
        }
        store->SetInt(GameVariables::LevelNumberSaveKey, level);
        store->SetInt(StartMoney::IsStartMoneyCollectedSaveKey, 1);
        for (const auto& [key, value] : levels) store->SetInt(key, value);
    }

    shop->run = StartAutopilotRun(shop->save.File());
    WarmUp(shop->run, 120.0f);
    const nlohmann::ordered_json summary = shop->run.session->Summary();
    if (!shop->run.session->FatalError().empty()) {
        shop->problem = shop->run.session->FatalError();
        return shop;
    }
    if (summary["level"] != level) {
        shop->problem = "level " + summary["level"].dump();
        shop->problem += " after the warm-up, not " + std::to_string(level);
        return shop;
    }
    std::vector<std::string> wanted = machines;
    std::sort(wanted.begin(), wanted.end());
    const std::vector<std::string> created = summary["machines_created"].get<std::vector<std::string>>();
    if (created != wanted) {
        shop->problem = "built after the warm-up: " + summary["machines_created"].dump();
        shop->problem += ", not all " + std::to_string(machines.size()) + " machines";
        return shop;
    }
    shop->machines = created.size();
    return shop;
}

// The three-room shop: its 12 purchases (10 machines, the second massage bed
// and training course among them, and both tables), level 3, every upgrade
// at the maximum that shop sold (stacks, times and looks at 2, the player at
// 4) and its staff (an assistant a room and the cashier).
std::unique_ptr<BuiltShop> StartLevel3Shop() {
    const std::vector<std::string> machines = {"WashA",    "WashB",  "Expand1",  "GroomA", "GroomB",      "Expand2",
                                               "MassageA", "TrainA", "MassageB", "TrainB", "PlayerTable", "StaffTable"};
    std::vector<std::pair<std::string, int>> levels = {{"Room1_Assistants", 1}, {"Room2_Assistants", 1},
                                                       {"Room3_Assistants", 1}, {"CashDesk_CashAutomation", 1},
                                                       {"Player_Power", 4},     {"Player_Speed", 4}};
    for (const char* station : {"WashA", "WashB", "GroomA", "GroomB", "MassageA", "TrainA", "MassageB", "TrainB"}) {
        for (const char* level : {"_StackLevel", "_TimeLevel", "_FormLevel"})
            levels.emplace_back(std::string(station) + "Station" + level, 2);
    }
    return StartBuiltShop(3, machines, levels);
}

// The whole six-room shop: every machine, level 6, every upgrade level at its
// maximum (over the maximum a level is saved as the maximum) and the whole
// staff: every assistant, their speed, both cashiers, both tills' piles.
std::unique_ptr<BuiltShop> StartLevel6Shop() {
    std::vector<std::pair<std::string, int>> levels = {
        {"Room1_Assistants", 2},   {"Room2_Assistants", 2},        {"Room3_Assistants", 3},
        {"Room4_Assistants", 2},   {"Room5_Assistants", 2},        {"Room6_Assistants", 2},
        {"AssistantSpeed", 4},     {"CashDesk_CashAutomation", 1}, {"CashDesk2_CashAutomation", 1},
        {"CashDesk_PileLevel", 3}, {"CashDesk2_PileLevel", 3},     {"Player_Power", 4},
        {"Player_Speed", 4}};
    for (const char* station : {"WashA", "WashB", "GroomA", "GroomB", "MassageA", "TrainA", "MassageB", "TrainB",
                                "HairA", "HairB", "SaunaA", "SaunaB", "YogaA", "YogaB"}) {
        for (const auto& [level, most] :
             {std::pair<const char*, int>{"_StackLevel", 5}, {"_TimeLevel", 5}, {"_FormLevel", 2}})
            levels.emplace_back(std::string(station) + "Station" + level, most);
    }
    return StartBuiltShop(6, MainSceneMachineNames(), levels);
}

void BM_MainSceneLevel3Frame(benchmark::State& state) {
    const std::unique_ptr<BuiltShop> shop = StartLevel3Shop();
    if (!shop->problem.empty()) {
        state.SkipWithError(shop->problem.c_str());
        return;
    }
    TimeFrames(state, shop->run);
    state.counters["machines"] = static_cast<double>(shop->machines);
}
BENCHMARK(BM_MainSceneLevel3Frame)->Unit(benchmark::kMicrosecond);

// The same for the whole six-room shop of StartLevel6Shop: fourteen stations,
// eight assistants of their rooms' staff at work, two tills.
void BM_MainSceneLevel6Frame(benchmark::State& state) {
    const std::unique_ptr<BuiltShop> shop = StartLevel6Shop();
    if (!shop->problem.empty()) {
        state.SkipWithError(shop->problem.c_str());
        return;
    }
    TimeFrames(state, shop->run);
    state.counters["machines"] = static_cast<double>(shop->machines);
}
BENCHMARK(BM_MainSceneLevel6Frame)->Unit(benchmark::kMicrosecond);

// Heap allocations of the level-3 shop's frames with the autopilot driving
// and the spawners sending clients: 600 frames (ten seconds) per iteration.
// The autopilot's own allocations are left out: it is a test tool.
void BM_MainSceneLevel3FrameAllocations(benchmark::State& state) {
    const std::unique_ptr<BuiltShop> shop = StartLevel3Shop();
    if (!shop->problem.empty()) {
        state.SkipWithError(shop->problem.c_str());
        return;
    }
    constexpr int kFrames = 600;
    engine::World& world = shop->run.session->World();
    std::uint64_t allocations = 0;
    std::uint64_t framesAllocating = 0;
    std::uint64_t most = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            shop->run.autopilot->Drive(world);
            const bench::AllocationCounter counter;
            shop->run.session->Step(kFrame);
            const std::uint64_t count = counter.Count();
            allocations += count;
            framesAllocating += count > 0 ? 1 : 0;
            most = std::max(most, count);
        }
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    state.counters["frames_allocating"] = static_cast<double>(framesAllocating) / frames * kFrames;
    state.counters["most_in_a_frame"] = static_cast<double>(most);
    state.counters["clients"] = static_cast<double>(world.FindObjectsOfType<Client>().size());
}
BENCHMARK(BM_MainSceneLevel3FrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(3);

// One client made from its template into the level-3 shop, as the spawners
// make them: the tree built and placed in the running scene (its Awake and
// OnEnable hooks run). Taken out again between iterations, untimed.
// allocs_building: those of building the tree alone, before it is placed.
void BM_InstantiateClient(benchmark::State& state) {
    const std::unique_ptr<BuiltShop> shop = StartLevel3Shop();
    if (!shop->problem.empty()) {
        state.SkipWithError(shop->problem.c_str());
        return;
    }
    engine::World& world = shop->run.session->World();
    std::uint64_t allocations = 0;
    std::uint64_t building = 0;
    for (auto _ : state) {
        engine::SceneObject* client = nullptr;
        {
            const bench::AllocationCounter counter;
            std::unique_ptr<engine::SceneObject> built = world.Assets()->BuildTemplate(world, "Clients/SmallClient");
            building += counter.Count();
            client = world.AttachRoot(std::move(built), world.ActiveScene());
            allocations += counter.Count();
        }
        state.PauseTiming();
        benchmark::DoNotOptimize(client);
        world.Destroy(client);
        shop->run.session->Step(kFrame);
        state.ResumeTiming();
    }
    const auto perClient = [&state](std::uint64_t count) {
        return static_cast<double>(count) / static_cast<double>(state.iterations());
    };
    state.counters["allocs"] = perClient(allocations);
    state.counters["allocs_building"] = perClient(building);
}
BENCHMARK(BM_InstantiateClient)->Unit(benchmark::kMicrosecond);

// The first room on a fresh save: the autopilot picks up the start money and
// builds the first machines during the minute of warm-up.
void BM_MainSceneLevel1Frame(benchmark::State& state) {
    TempSave save;
    PreparedRun run = StartAutopilotRun(save.File());
    WarmUp(run, 60.0f);
    if (!run.session->FatalError().empty()) {
        state.SkipWithError(run.session->FatalError().c_str());
        return;
    }
    TimeFrames(state, run);
    state.counters["machines"] = static_cast<double>(run.session->Summary()["machines_created"].size());
}
BENCHMARK(BM_MainSceneLevel1Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace shopfloor
