// Plays the real game headless with the autopilot, as a player would over two
// sessions, and checks that the shop grows and that nothing is lost between
// runs or when the game is killed:
//   1. a fresh save, 900 s, seed 1: the start money is picked up, the tutorial
//      ends, at least 20 clients pay and the shop reaches level 2;
//   2. a quiet start on that save restores coins, machines and level;
//   3. another 900 s on it reaches level 3 with upgrades and staff bought, no
//      level lost, and the autopilot never idle for 20 s; a start after it
//      restores every level and the hired assistants stock the stations;
//      half-hour sessions on it without videos then reach level 6 with
//      nothing lost between them and walk-outs under 10 %;
//   4. other seeds, 300 s each from fresh saves, all make progress, and the
//      same seed on a fresh save plays the same run again;
//   5. a run killed (SIGKILL) in the middle of paying for a machine: the next
//      start restores what the save held at the kill;
//   6. runs on a save with coins killed at random moments while they pay for
//      machine after machine: every coin is still in the wallet or in a
//      machine's paid sum;
//   7. runs on that save killed at each file write, in turn, of the first
//      upgrade purchases: every coin is in the wallet, a machine's paid sum or
//      the price of a level bought.
//   shopfloor_playthrough_check SHOPFLOOR_BINARY WORK_DIR [kill] [--kills N]
//   (kill: only the killed runs; N: how many of the last kind, 100 unless set)
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/playthrough/EarnBoostLog.h"
#include "tests/support/SceneGoals.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

std::string g_binary;
fs::path g_dir;
int g_failures = 0;

void Check(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "  ok  " : "  FAIL", what.c_str());
    std::fflush(stdout);
    if (!ok) ++g_failures;
}

// Starts the game; its summary goes to `out`, its log to a pipe (returned in
// `logFd`) or to `logFile`.
// A game that cannot be started ends the check at once: a pid of -1 or 0
// handed on to kill() would signal every process we may signal, or our own
// process group.
[[noreturn]] void CannotStart(const char* what) {
    std::fprintf(stderr, "playthrough: cannot start the game: %s: %s\n", what, std::strerror(errno));
    std::exit(1);
}

pid_t Start(const std::vector<std::string>& args, const fs::path& out, int* logFd, const fs::path& logFile) {
    int pipeFds[2] = {-1, -1};
    if (logFd && pipe(pipeFds) != 0) CannotStart("pipe");
    // A small pipe: the game can write only a page of log ahead of the reader,
    // so however late a busy machine lets the reader act on a line, the game
    // has not played on far past it.
    if (logFd) fcntl(pipeFds[0], F_SETPIPE_SZ, 4096);
    const pid_t pid = fork();
    if (pid < 0) CannotStart("fork");
    if (pid == 0) {
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(outFd, STDOUT_FILENO);
        if (logFd) {
            dup2(pipeFds[1], STDERR_FILENO);
            close(pipeFds[0]);
        } else {
            const int errFd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(errFd, STDERR_FILENO);
        }
        std::vector<char*> argv{const_cast<char*>(g_binary.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(g_binary.c_str(), argv.data());
        _exit(127);
    }
    if (logFd) {
        close(pipeFds[1]);
        *logFd = pipeFds[0];
    }
    return pid;
}

std::optional<json> Summary(const fs::path& out) {
    std::ifstream in(out);
    std::string line, last;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '{') last = line;
    }
    if (last.empty()) return std::nullopt;
    return json::parse(last, nullptr, false);
}

// Plays to the end and returns the summary (nothing on a failed run). Runs
// are strict: an error logged during play stops the game with exit code 3.
std::optional<json> Play(const std::string& name, std::vector<std::string> args) {
    args.push_back("--strict");
    const fs::path out = g_dir / (name + ".json");
    const pid_t pid = Start(args, out, nullptr, g_dir / (name + ".log"));
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Check(false, name + ": the game exited with a failure (see " + (g_dir / (name + ".log")).string() + ")");
        return std::nullopt;
    }
    auto summary = Summary(out);
    if (!summary || summary->is_discarded()) {
        Check(false, name + ": no summary");
    } else if ((*summary)["errors"] != 0) {
        Check(false, name + ": " + (*summary)["errors"].dump() + " errors during play");
    }
    return summary;
}

std::string Show(const json& s) {
    std::ostringstream o;
    o << "level " << s["level"] << ", coins " << s["coins"] << ", clients served " << s["clients_served"]
      << ", left unserved " << s["clients_left_unserved"] << ", machines " << s["machines_created"].dump()
      << ", tutorial " << (s["tutorial_complete"].get<bool>() ? "complete" : "not complete") << ", "
      << s["wall_ms_per_frame"].get<double>() << " ms/frame";
    return o.str();
}

bool Built(const json& s, const std::string& machine) {
    for (const auto& m : s["machines_created"]) {
        if (m == machine) return true;
    }
    return false;
}

// What a save file holds, read beside a (stopped) game as another reader.
std::map<std::string, std::string> ReadSave(const fs::path& file) {
    std::map<std::string, std::string> values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                values[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return values;
}

// Reads the game's log until `until` returns true for a line (or the log ends).
template <class F>
void ReadLog(int fd, std::string& pending, F until) {
    char buffer[4096];
    for (;;) {
        size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (until(line)) return;
        }
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return;
        pending.append(buffer, static_cast<size_t>(n));
    }
}

// The upgrade and staff levels of a save: every key the shop sells levels of.
std::map<std::string, int> UpgradeLevels(const std::map<std::string, std::string>& save) {
    std::map<std::string, int> levels;
    for (const char* key :
         {"Player_Power", "Player_Speed", "CashDesk_CashAutomation", "CashDesk2_CashAutomation", "CashDesk_PileLevel",
          "CashDesk2_PileLevel", "AssistantSpeed", "Room1_Assistants", "Room2_Assistants", "Room3_Assistants",
          "Room4_Assistants", "Room5_Assistants", "Room6_Assistants"}) {
        levels[key] = save.count(key) ? std::atoi(save.at(key).c_str()) : 0;
    }
    for (const auto& [key, value] : save) {
        if (key.ends_with("_StackLevel") || key.ends_with("_TimeLevel") || key.ends_with("_FormLevel"))
            levels[key] = std::atoi(value.c_str());
    }
    return levels;
}

// The longest stretch the autopilot had nothing useful to do, from its summary.
double LongestIdle(const json& s) {
    return s.contains("autopilot") ? s["autopilot"]["longest_idle_s"].get<double>() : 1e9;
}

// A run stopped and killed once it has paid two instalments for the second
// washer. A reader beside the stopped game sees every commit but the one it
// may be in the middle of; after the kill the next start finds exactly that,
// plus, at most, that one write.
void KilledRun() {
    const fs::path save = g_dir / "killed.db";
    int logFd = -1;
    const pid_t pid =
        Start({"--headless", "--autopilot", "--seconds", "900", "--seed", "5", "--verbose", "--save", save.string()},
              g_dir / "killed.json", &logFd, {});
    std::string pending;
    int paymentsForWashB = -1;
    int paid1 = 0, paid2 = 0;  // the first two instalments, as logged
    ReadLog(logFd, pending, [&](const std::string& line) {
        const std::string spent = "\xe8\x8a\xb1\xe8\xb4\xb9\xe9\x87\x91\xe5\xb8\x81\xef\xbc\x9a";  // 花费金币：
        if (paymentsForWashB < 0 && line.find("autopilot:") != std::string::npos &&
            line.find("Buy WashB") != std::string::npos) {
            paymentsForWashB = 0;
        } else if (const size_t at = line.find(spent); paymentsForWashB >= 0 && at != std::string::npos) {
            (paymentsForWashB == 0 ? paid1 : paid2) = std::atoi(line.c_str() + at + spent.size());
            ++paymentsForWashB;
        }
        return paymentsForWashB >= 2;
    });
    kill(pid, SIGSTOP);
    const auto held = ReadSave(save);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(logFd);
    Check(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game was killed mid-run");
    if (paymentsForWashB < 2) {
        Check(false, "the killed run never paid for WashB");
        return;
    }

    const auto restored = Play("after-kill", {"--headless", "--seconds", "2", "--save", save.string()});
    if (!restored) return;
    std::printf("  after the kill: %s\n", Show(*restored).c_str());
    bool keptAside = false;
    for (const auto& entry : fs::directory_iterator(g_dir)) {
        keptAside = keptAside || entry.path().filename().string().starts_with(save.filename().string() + ".broken");
    }
    Check(!keptAside, "the save opens after the kill");
    const auto after = ReadSave(save);
    std::vector<std::string> differing;
    for (const auto& [key, value] : after) {
        // A key the stopped game had not written yet is the next start's own
        // (a machine built just before the stop stores its levels as it loads).
        if (!held.count(key)) continue;
        if (held.at(key) != value) differing.push_back((key + " ").append(held.at(key)).append(" -> ").append(value));
    }
    for (const auto& [key, value] : held) {
        if (!after.count(key)) differing.push_back(key + " lost");
    }
    std::string list;
    for (const std::string& d : differing) list += (list.empty() ? "" : ", ") + d;
    // A payment commits the coins and the spot's paid sum together, and the
    // last one also the machine's flags and the level: the one write in flight
    // may change all of those.
    const auto inPayment = [](const std::string& key) {
        return key == "CoinsCount" || key == "LevelNumber" || key.ends_with("CurrentSum") ||
               (key.starts_with("Machine_") && (key.ends_with("IsCreated") || key.ends_with("IsOpen")));
    };
    std::size_t writes = 0;
    bool payment = false;
    for (const std::string& d : differing) {
        if (inPayment(d.substr(0, d.find(' ')))) {
            payment = true;
        } else {
            ++writes;
        }
    }
    if (payment) ++writes;
    Check(writes <= 1, std::to_string(held.size()) + " saved values restored, at most the one write in flight differs" +
                           (list.empty() ? "" : " (" + list + ")"));
    const auto savedInt = [&](const std::string& key) {
        return after.count(key) ? std::atoi(after.at(key).c_str()) : 0;
    };
    Check((*restored)["coins"] == savedInt("CoinsCount"), "coins restored as saved");
    Check((*restored)["level"] == std::max(1, savedInt("LevelNumber")), "level restored as saved");
    bool machinesMatch = true;
    for (const char* machine : {"WashA", "WashB", "Expand1"}) {
        machinesMatch = machinesMatch &&
                        Built(*restored, machine) == (savedInt(std::string("Machine_") + machine + "IsCreated") == 1);
    }
    Check(machinesMatch && Built(*restored, "WashA"), "machines restored as saved");
    // A spot takes a sixth of its price (rounded up) at a time; WashB costs 35.
    const int price = 35, instalment = (price + 5) / 6;
    // The game may have run on a little before it was stopped: what counts is
    // that the sum is whole instalments (or the price) and what the save held.
    const int paid = savedInt("WashBSpotCurrentSum");
    const int heldPaid = held.count("WashBSpotCurrentSum") ? std::atoi(held.at("WashBSpotCurrentSum").c_str()) : 0;
    Check(paid >= instalment && (paid % instalment == 0 || paid == price) && paid >= heldPaid &&
              paid - heldPaid <= instalment,
          "the instalments paid for WashB are kept (" + std::to_string(paid) + " of " + std::to_string(price) + ", " +
              std::to_string(heldPaid) + " held at the stop, the log's first two " + std::to_string(paid1) + " + " +
              std::to_string(paid2) + ")");
}

// What the coins of a save add up to: those in the wallet and those paid
// into machines. Paying moves coins from one to the other and must keep it.
long long CoinsAndPaid(const std::map<std::string, std::string>& save) {
    long long total = 0;
    for (const auto& [key, value] : save) {
        if (key == "CoinsCount" || key.ends_with("CurrentSum")) total += std::atoll(value.c_str());
    }
    return total;
}

void WriteSave(const fs::path& file, const std::map<std::string, int>& values) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value)", nullptr, nullptr,
                 nullptr);
    for (const auto& [key, value] : values) {
        const std::string sql = "INSERT INTO kv VALUES('" + key + "', " + std::to_string(value) + ")";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

// The game's day stamps ("2026_12_24") of today and tomorrow, local time.
std::vector<std::string> DayStamps() {
    std::vector<std::string> days;
    for (const std::time_t at : {std::time(nullptr), std::time(nullptr) + std::time_t{24} * 3600}) {
        std::tm local{};
        localtime_r(&at, &local);
        days.push_back(std::to_string(local.tm_year + 1900) + "_" + std::to_string(local.tm_mon + 1) + "_" +
                       std::to_string(local.tm_mday));
    }
    return days;
}

long long PriceOfLevels(const std::map<std::string, std::string>& save, std::string& unknown);

// A save with `coins`, the start money taken and the first washer on offer.
// Today's daily gift and video money are already taken (tomorrow's too, for a
// run across midnight) and every goal is done (none pays a reward), so that no
// coin comes in but what the save holds.
void WriteCoinsSave(const fs::path& save, int coins) {
    static const int goals = testsupport::SceneGoalCount(SHOPFLOOR_DEFAULT_ASSETS);
    std::map<std::string, int> values{
        {"CoinsCount", coins}, {"IsStartMoneyCollected", 1}, {"Machine_WashAIsOpen", 1}, {"GoalsDone", goals}};
    for (const std::string& day : DayStamps()) {
        values[day + "DayReward1"] = 1;
        values[day + "DayReward2"] = 1;
    }
    WriteSave(save, values);
}

// Each run starts on a save with 5000 coins, the start money taken and the
// first washer on offer, so the autopilot pays for one machine after another
// and nothing is earned meanwhile (no box reaches a station before the last
// purchase). It is killed after a random number of payments and a random
// pause: coins plus paid sums plus the prices of the levels it bought
// between machines must still be 5000. On a loaded machine the game may play
// on past the payment the kill was meant for, to the end of its run: such a
// run says nothing about a kill while paying, and another one is made in its
// place.
void KillsDuringPayments(int kills) {
    constexpr int Coins = 5000;
    const fs::path folder = g_dir / "kills";
    fs::create_directories(folder);
    std::uint64_t dice = 20261224;
    const auto roll = [&dice](std::uint64_t below) {
        dice = dice * 6364136223846793005ULL + 1442695040888963407ULL;
        return (dice >> 33) % below;
    };
    int killed = 0;
    int ranPast = 0;
    std::vector<std::string> lost;
    for (int k = 0; killed < kills && k < 2 * kills; ++k) {
        const fs::path save = folder / ("kill" + std::to_string(k) + ".db");
        WriteCoinsSave(save, Coins);
        const int payments = 1 + static_cast<int>(roll(30));
        const auto pause = std::chrono::microseconds(roll(300));
        int logFd = -1;
        const pid_t pid = Start({"--headless", "--autopilot", "--verbose", "--seconds", "120", "--seed",
                                 std::to_string(k + 1), "--save", save.string()},
                                folder / ("kill" + std::to_string(k) + ".json"), &logFd, {});
        std::string pending;
        int seen = 0;
        ReadLog(logFd, pending, [&](const std::string& line) {
            if (line.find("\xe8\x8a\xb1\xe8\xb4\xb9\xe9\x87\x91\xe5\xb8\x81") != std::string::npos) ++seen;  // 花费金币
            return seen >= payments;
        });
        std::this_thread::sleep_for(pause);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(logFd);
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && seen >= payments)) {
            ++ranPast;
            continue;
        }
        const auto held = ReadSave(save);
        // The autopilot buys cheap levels between machines: their prices count.
        std::string unknown;
        const long long levels = PriceOfLevels(held, unknown);
        if (levels < 0) {
            ++ranPast;
            continue;
        }
        ++killed;
        const long long total = CoinsAndPaid(held) + levels;
        if (total != Coins) {
            lost.push_back("kill " + std::to_string(k) + " after " + std::to_string(payments) +
                           " payments: " + std::to_string(total));
        }
    }
    std::string list;
    for (size_t i = 0; i < lost.size() && i < 5; ++i) list += (list.empty() ? " (" : ", ") + lost[i];
    if (!list.empty()) list += lost.size() > 5 ? ", ...)" : ")";
    if (ranPast > 0)
        std::printf("  %d runs played on past their payments before the kill, and were made again\n", ranPast);
    Check(killed == kills, std::to_string(killed) + " of " + std::to_string(kills) + " runs killed while paying");
    Check(lost.empty(), "coins, paid sums and levels bought are " + std::to_string(Coins) + " after every kill: " +
                            std::to_string(lost.size()) + " of " + std::to_string(killed) + " lost some" + list);
}

// The shop's prices of the levels a save holds (the popups' and the till's
// price tables, as in the README's balance table): what the coins spent on
// upgrades bought. -1 for a level of a key without a known price.
long long PriceOfLevels(const std::map<std::string, std::string>& save, std::string& unknown) {
    const std::vector<std::pair<std::string, std::vector<int>>> tables = {
        {"WashAStation_StackLevel", {12, 30, 70, 140, 250}},
        {"WashAStation_TimeLevel", {15, 40, 90, 170, 290}},
        {"WashAStation_FormLevel", {8, 20}},
        {"WashBStation_StackLevel", {12, 30, 70, 140, 250}},
        {"WashBStation_TimeLevel", {15, 40, 90, 170, 290}},
        {"WashBStation_FormLevel", {8, 20}},
        {"GroomAStation_StackLevel", {17, 42, 100, 195, 350}},
        {"GroomAStation_TimeLevel", {21, 55, 125, 240, 410}},
        {"GroomAStation_FormLevel", {11, 28}},
        {"GroomBStation_StackLevel", {17, 42, 100, 195, 350}},
        {"GroomBStation_TimeLevel", {21, 55, 125, 240, 410}},
        {"GroomBStation_FormLevel", {11, 28}},
        {"MassageAStation_StackLevel", {26, 65, 155, 310, 550}},
        {"MassageAStation_TimeLevel", {33, 90, 200, 370, 640}},
        {"MassageAStation_FormLevel", {18, 44}},
        {"TrainAStation_StackLevel", {26, 65, 155, 310, 550}},
        {"TrainAStation_TimeLevel", {33, 90, 200, 370, 640}},
        {"TrainAStation_FormLevel", {18, 44}},
        {"MassageBStation_StackLevel", {26, 65, 155, 310, 550}},
        {"MassageBStation_TimeLevel", {33, 90, 200, 370, 640}},
        {"MassageBStation_FormLevel", {18, 44}},
        {"TrainBStation_StackLevel", {26, 65, 155, 310, 550}},
        {"TrainBStation_TimeLevel", {33, 90, 200, 370, 640}},
        {"TrainBStation_FormLevel", {18, 44}},
        {"HairAStation_StackLevel", {42, 105, 240, 490, 880}},
        {"HairAStation_TimeLevel", {50, 140, 320, 600, 1000}},
        {"HairAStation_FormLevel", {28, 70}},
        {"HairBStation_StackLevel", {42, 105, 240, 490, 880}},
        {"HairBStation_TimeLevel", {50, 140, 320, 600, 1000}},
        {"HairBStation_FormLevel", {28, 70}},
        {"SaunaAStation_StackLevel", {55, 135, 320, 630, 1100}},
        {"SaunaAStation_TimeLevel", {70, 180, 400, 760, 1300}},
        {"SaunaAStation_FormLevel", {36, 90}},
        {"SaunaBStation_StackLevel", {55, 135, 320, 630, 1100}},
        {"SaunaBStation_TimeLevel", {70, 180, 400, 760, 1300}},
        {"SaunaBStation_FormLevel", {36, 90}},
        {"YogaAStation_StackLevel", {80, 195, 460, 910, 1600}},
        {"YogaAStation_TimeLevel", {100, 260, 580, 1100, 1900}},
        {"YogaAStation_FormLevel", {50, 130}},
        {"YogaBStation_StackLevel", {80, 195, 460, 910, 1600}},
        {"YogaBStation_TimeLevel", {100, 260, 580, 1100, 1900}},
        {"YogaBStation_FormLevel", {50, 130}},
        {"Player_Speed", {10, 25, 50, 90}},
        {"Player_Power", {10, 25, 50, 90}},
        {"Room1_Assistants", {30, 200}},
        {"Room2_Assistants", {50, 350}},
        {"Room3_Assistants", {90, 220, 1000}},
        {"CashDesk_CashAutomation", {60}},
        {"Room4_Assistants", {150, 600}},
        {"Room5_Assistants", {300, 1800}},
        {"Room6_Assistants", {500, 2500}},
        {"CashDesk_PileLevel", {60, 250, 800}},
        {"CashDesk2_PileLevel", {60, 250, 800}}};
    long long total = 0;
    for (const auto& [key, value] : UpgradeLevels(save)) {
        if (value <= 0) continue;
        const std::vector<int>* prices = nullptr;
        for (const auto& [name, table] : tables) {
            if (key == name || (name.starts_with("_") && key.ends_with(name))) prices = &table;
        }
        if (!prices || static_cast<size_t>(value) > prices->size()) {
            unknown = key;
            return -1;
        }
        for (int level = 0; level < value; ++level) total += (*prices)[static_cast<size_t>(level)];
    }
    return total;
}

// A run of the game under ptrace: every system call stops it, so the check
// reads its log lines as they are written and sees each write to the save
// file, and can kill it at exactly one of them, however loaded the machine.
// An upgrade purchase starts with the coins spent ("花费金币") while the
// autopilot's errand is an upgrade, and ends with its "autopilot: bought".
struct UpgradeKill {
    int purchase = 0;  // which purchase of the run, from 1
    int write = 0;  // killed before this write of it (from 1); one past its last: after the purchase
};

struct TracedRun {
    bool killed = false;
    std::vector<int> writesPerPurchase;  // of the purchases that ended before the kill
};

bool WritesTo(pid_t pid, unsigned long long fd, const std::string& save) {
    char link[4096];
    const std::string path = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
    const ssize_t n = readlink(path.c_str(), link, sizeof link - 1);
    return n > 0 && std::string(link, static_cast<size_t>(n)).starts_with(save);
}

// In the forked child: the game under trace, its output to `out` and its log to `logFile`.
[[noreturn]] void ExecTraced(const std::vector<std::string>& args, const fs::path& out, const fs::path& logFile) {
    const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(outFd, STDOUT_FILENO);
    const int errFd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(errFd, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(g_binary.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    raise(SIGSTOP);
    execv(g_binary.c_str(), argv.data());
    _exit(127);
}

// Follows the game's log lines: which upgrade purchase is under way and how
// many writes to the save it has made.
struct UpgradeWatch {
    std::string pending, errand;
    int purchase = 0, writes = 0;
    bool inPurchase = false;

    // True when the run is to be killed after `text`.
    bool Line(const std::string& text, UpgradeKill at, TracedRun& run) {
        if (text.find("autopilot: bought") != std::string::npos) {
            if (!inPurchase) return false;
            inPurchase = false;
            run.writesPerPurchase.push_back(writes);
            return at.purchase == purchase && at.write == writes + 1;
        }
        if (text.find("autopilot: ") != std::string::npos) {
            errand = text;
            inPurchase = false;
        } else if (text.find("\xe8\x8a\xb1\xe8\xb4\xb9\xe9\x87\x91\xe5\xb8\x81") != std::string::npos &&  // 花费金币
                   errand.find(" Upgrade ") != std::string::npos && !inPurchase) {
            inPurchase = true;
            ++purchase;
            writes = 0;
        }
        return false;
    }

    // Adds bytes of the log; true when the run is to be killed after one of its lines.
    bool Log(const std::string& text, UpgradeKill at, TracedRun& run) {
        pending += text;
        size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (Line(line, at, run)) return true;
        }
        return false;
    }
};

// The bytes of the write the traced process is stopped at.
std::string WrittenText(pid_t pid, const __ptrace_syscall_info& info) {
    std::string text(info.entry.args[2], '\0');
    iovec local{text.data(), text.size()};
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the kernel call takes the traced process's address as a pointer
    iovec remote{reinterpret_cast<void*>(info.entry.args[1]), text.size()};
    return process_vm_readv(pid, &local, 1, &remote, 1, 0) > 0 ? text : std::string();
}

TracedRun TraceUpgrades(const std::vector<std::string>& args, const fs::path& save, const fs::path& out,
                        const fs::path& logFile, UpgradeKill at) {
    TracedRun run;
    const pid_t pid = fork();
    if (pid < 0) CannotStart("fork");
    if (pid == 0) ExecTraced(args, out, logFile);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return run;
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACEEXEC);
    const std::string saveFile = fs::absolute(save).string();
    UpgradeWatch watch;
    const auto killNow = [&] {
        kill(pid, SIGKILL);
        run.killed = true;
    };
    int signal = 0;
    while (!run.killed) {
        if (ptrace(PTRACE_SYSCALL, pid, nullptr, signal) != 0) break;
        signal = 0;
        if (waitpid(pid, &status, 0) != pid || WIFEXITED(status) || WIFSIGNALED(status)) break;
        const int stop = WSTOPSIG(status);
        if (stop != (SIGTRAP | 0x80)) {
            if (stop != SIGTRAP) signal = stop;  // the exec's own trap is ours, the rest the game's
            continue;
        }
        __ptrace_syscall_info info{};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0 || info.op != PTRACE_SYSCALL_INFO_ENTRY)
            continue;
        const auto nr = info.entry.nr;
        const auto fd = info.entry.args[0];
        if (nr == SYS_write && fd == STDERR_FILENO) {
            if (watch.Log(WrittenText(pid, info), at, run)) killNow();
        } else if ((nr == SYS_write || nr == SYS_pwrite64 || nr == SYS_writev || nr == SYS_pwritev ||
                    nr == SYS_pwritev2) &&
                   watch.inPurchase && WritesTo(pid, fd, saveFile)) {
            ++watch.writes;
            if (at.purchase == watch.purchase && at.write == watch.writes) killNow();
        }
        // Enough seen: nothing more is asked of this run.
        if (static_cast<int>(run.writesPerPurchase.size()) > at.purchase) killNow();
    }
    if (!run.killed) kill(pid, SIGKILL);
    while (waitpid(pid, &status, 0) == pid && !(WIFEXITED(status) || WIFSIGNALED(status))) {
    }
    return run;
}

// Runs on the save of the payment kills, killed at each file write of each of
// the first upgrade purchases in turn, and once after each: the coins in the
// wallet, the machines' paid sums and the prices of the levels bought add up
// to the coins the save started with.
void KillsDuringUpgrades() {
    constexpr int Coins = 5000, Purchases = 3;
    const fs::path folder = g_dir / "upgrade-kills";
    fs::create_directories(folder);
    const std::vector<std::string> game = {"--headless", "--autopilot", "--verbose", "--seconds", "120", "--seed", "1"};
    const auto args = [&](const fs::path& save) {
        std::vector<std::string> all = game;
        all.insert(all.end(), {"--save", save.string()});
        return all;
    };
    // A first run tells how many writes each purchase makes.
    const fs::path survey = folder / "survey.db";
    WriteCoinsSave(survey, Coins);
    const TracedRun seen =
        TraceUpgrades(args(survey), survey, folder / "survey.json", folder / "survey.log", {Purchases, 1 << 30});
    if (static_cast<int>(seen.writesPerPurchase.size()) < Purchases) {
        Check(false, "the autopilot made " + std::to_string(seen.writesPerPurchase.size()) + " of " +
                         std::to_string(Purchases) + " upgrade purchases (see " + (folder / "survey.log").string() +
                         ")");
        return;
    }
    int runs = 0;
    std::vector<std::string> lost;
    for (int p = 1; p <= Purchases; ++p) {
        const int writes = seen.writesPerPurchase[static_cast<size_t>(p - 1)];
        for (int w = 1; w <= writes + 1; ++w) {
            std::string name = "p";
            name += std::to_string(p);
            name += "w";
            name += std::to_string(w);
            const fs::path save = folder / (name + ".db");
            WriteCoinsSave(save, Coins);
            const TracedRun run =
                TraceUpgrades(args(save), save, folder / (name + ".json"), folder / (name + ".log"), {p, w});
            if (!run.killed) {
                lost.push_back(name + ": not killed at its write");
                continue;
            }
            ++runs;
            const auto held = ReadSave(save);
            std::string unknown;
            const long long levels = PriceOfLevels(held, unknown);
            const long long total = CoinsAndPaid(held) + levels;
            if (levels < 0) {
                lost.push_back((name + ": no price known for ").append(unknown));
            } else if (total != Coins) {
                lost.push_back(name + " (purchase " + std::to_string(p) + ", killed before write " + std::to_string(w) +
                               " of " + std::to_string(writes) + "): " + std::to_string(total));
            }
        }
    }
    std::string list;
    for (const std::string& l : lost) list += (list.empty() ? " (" : ", ") + l;
    if (!list.empty()) list += ")";
    std::string counts;
    for (int p = 0; p < Purchases; ++p) {
        if (p > 0) counts += ", ";
        counts += std::to_string(seen.writesPerPurchase[static_cast<size_t>(p)]);
    }
    Check(lost.empty(), std::to_string(runs) + " kills at each write of the first " + std::to_string(Purchases) +
                            " upgrade purchases (" + counts +
                            " writes): coins, paid sums and the prices of the levels " + "bought are " +
                            std::to_string(Coins) + " after every kill" + list);
}
}  // namespace

void Sessions(const std::string& save);
void BoostRun();

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    int kills = 100;
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--kills") {
            kills = std::atoi(args[i + 1].c_str());
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
            break;
        }
    }
    if (!(args.size() == 2 || (args.size() == 3 && args[2] == "kill")) || kills < 0) {
        std::fprintf(stderr, "usage: shopfloor_playthrough_check SHOPFLOOR_BINARY WORK_DIR [kill] [--kills N]\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    g_binary = fs::absolute(args[0]).string();
    g_dir = args[1];
    fs::remove_all(g_dir);
    fs::create_directories(g_dir);
    if (args.size() == 2) Sessions((g_dir / "save.db").string());
    if (args.size() == 2) BoostRun();

    std::puts("a run killed while paying for a machine");
    KilledRun();
    std::printf("%d runs with coins killed at random moments while paying\n", kills);
    const auto started = std::chrono::steady_clock::now();
    KillsDuringPayments(kills);
    std::printf("  (%.1f s)\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    std::puts("runs killed at each write of an upgrade purchase");
    KillsDuringUpgrades();

    std::printf(g_failures == 0 ? "playthrough: all checks passed\n" : "playthrough: %d checks failed\n", g_failures);
    return g_failures == 0 ? 0 : 1;
}

namespace {
// 20 s with nobody playing after the second session: its levels, machines and
// hired assistants come back, and the assistants stock the stations.
void QuietAfterSecond(const std::string& save, const json& second, const std::map<std::string, std::string>& after) {
    std::puts("20 s with nobody playing after the second session");
    if (auto quiet = Play("restored-again", {"--headless", "--seconds", "20", "--save", save})) {
        Check((*quiet)["level"] == second["level"] && (*quiet)["machines_created"] == second["machines_created"],
              "level and machines restored");
        const auto restoredLevels = UpgradeLevels(ReadSave(save));
        Check(restoredLevels == UpgradeLevels(after), "upgrade and staff levels restored");
        int assistants = 0, stocked = 0;
        for (const auto& c : (*quiet)["collections"]) {
            if (c["name"] == "Assistant") ++assistants;
            if (c["name"] == "InStack") stocked += c["count"].get<int>();
        }
        const int hired = restoredLevels.at("Room1_Assistants") + restoredLevels.at("Room2_Assistants") +
                          restoredLevels.at("Room3_Assistants");
        Check(assistants == hired,
              "every hired assistant is back (" + std::to_string(assistants) + " of " + std::to_string(hired) + ")");
        Check(stocked > 0, "the assistants stock the stations");
    }
}

// On across restarts, half an hour a session, to the last room. These
// sessions measure the balance over hours of play, which is the same in
// every build; the sanitizer build, about three times slower, plays the
// first two sessions and leaves these to the release build.
void LaterSessions([[maybe_unused]] const std::string& save, [[maybe_unused]] const json& second) {
#if defined(__SANITIZE_ADDRESS__)
    std::puts("sessions 3 on: played in the release build only");
#else
    int level = second["level"].get<int>();
    auto machines = second["machines_created"].get<std::vector<std::string>>();
    auto keptLevels = UpgradeLevels(ReadSave(save));
    int servedLater = 0, walkedLater = 0;
    bool nothingLost = true;
    // (No videos from here on: the pace the balance is measured at.)
    const auto lastRoomBuilt = [&machines] {
        return std::find(machines.begin(), machines.end(), "YogaA") != machines.end();
    };
    for (int session = 3; session <= 11 && (level < 6 || !lastRoomBuilt()); ++session) {
        std::printf("session %d: 1800 s more on the same save, no videos\n", session);
        const auto run = Play("session" + std::to_string(session), {"--headless", "--autopilot", "--seconds", "1800",
                                                                    "--seed", "1", "--ads", "empty", "--save", save});
        if (!run) break;
        std::printf("  %s\n", Show(*run).c_str());
        const auto built = (*run)["machines_created"].get<std::vector<std::string>>();
        const auto nowLevels = UpgradeLevels(ReadSave(save));
        nothingLost = nothingLost && (*run)["level"].get<int>() >= level &&
                      std::includes(built.begin(), built.end(), machines.begin(), machines.end());
        for (const auto& [key, value] : keptLevels) nothingLost = nothingLost && nowLevels.at(key) >= value;
        level = (*run)["level"].get<int>();
        machines = built;
        keptLevels = nowLevels;
        servedLater += (*run)["clients_served"].get<int>();
        walkedLater += (*run)["clients_left_unserved"].get<int>();
    }
    Check(nothingLost, "no level, machine or upgrade level is lost from one session to the next");
    Check(level == 6, "the shop reached level 6 across the restarts (level " + std::to_string(level) + ")");
    Check(lastRoomBuilt(), "the last room's first station was built");
    Check(walkedLater * 10 < servedLater, "clients who walked out later are under 10 % of those served (" +
                                              std::to_string(walkedLater) + " of " + std::to_string(servedLater) + ")");
#endif
}
}  // namespace

// Two sessions on one save, and other seeds.
void Sessions(const std::string& save) {
    std::puts("first session: a fresh save, 900 s, seed 1");
    if (auto first = Play("first", {"--headless", "--autopilot", "--seconds", "900", "--seed", "1", "--save", save})) {
        const json& s = *first;
        std::printf("  %s\n", Show(s).c_str());
        Check(s["start_money_collected"] == true, "the start money was picked up");
        Check(s["tutorial_complete"] == true, "the tutorial ended");
        Check(s["clients_served"].get<int>() >= 20, "at least 20 clients paid");
        Check(s["level"].get<int>() >= 2, "the shop reached level 2");
        Check(s["goals"]["done"].get<int>() >= 3,
              "at least 3 goals done in the first 15 minutes (" + s["goals"]["done"].dump() + ")");
        Check(LongestIdle(s) < 20.0,
              "the autopilot is never idle for 20 s (longest " + std::to_string(LongestIdle(s)) + " s)");

        std::puts("a quiet start on the same save");
        if (auto quiet = Play("restored", {"--headless", "--seconds", "2", "--save", save})) {
            Check((*quiet)["coins"] == s["coins"], "coins restored");
            Check((*quiet)["level"] == s["level"], "level restored");
            Check((*quiet)["goals"] == s["goals"], "goals restored");
            Check((*quiet)["machines_created"] == s["machines_created"], "machines restored");
            Check((*quiet)["tutorial_complete"] == true && (*quiet)["start_money_collected"] == true,
                  "start money and tutorial stay done");
        }
        const auto levels = ReadSave(save);
        std::puts("second session: 900 s more on the same save");
        if (auto second =
                Play("second", {"--headless", "--autopilot", "--seconds", "900", "--seed", "1", "--save", save})) {
            std::printf("  %s\n", Show(*second).c_str());
            Check((*second)["level"].get<int>() >= 3, "the shop reached level 3");
            Check(Built(*second, "GroomA") && Built(*second, "Expand2"), "the second room was built up");
            const auto after = ReadSave(save);
            bool kept = true;
            for (const auto& [key, level] : UpgradeLevels(levels)) kept = kept && UpgradeLevels(after)[key] >= level;
            Check(kept, "no upgrade level of the first session is lost");
            int bought = 0;
            for (const auto& [key, level] : UpgradeLevels(after)) bought += level;
            Check(bought >= 4, "upgrades and staff were bought (" + std::to_string(bought) + " levels)");
            Check(UpgradeLevels(after)["Room1_Assistants"] >= 1, "the first room's assistant was hired");
            Check(LongestIdle(*second) < 20.0,
                  "the autopilot is never idle for 20 s (longest " + std::to_string(LongestIdle(*second)) + " s)");
            // Over both sessions: about 10 of 420 (12 % when one slow lane before
            // the till fed three rooms and the autopilot stayed behind it).
            const int served = s["clients_served"].get<int>() + (*second)["clients_served"].get<int>();
            const int walked = s["clients_left_unserved"].get<int>() + (*second)["clients_left_unserved"].get<int>();
            Check(walked * 10 < served, "clients who walked out are under 10 % of those served (" +
                                            std::to_string(walked) + " of " + std::to_string(served) + ")");

            // Nobody plays this start: boxes on the stations came from the assistants.
            QuietAfterSecond(save, *second, after);
            LaterSessions(save, *second);
        }
    }

    std::optional<json> seed2;
    for (const char* seed : {"2", "3", "4"}) {
        std::printf("seed %s: a fresh save, 300 s\n", seed);
        const std::string seedSave = (g_dir / (std::string("seed") + seed + ".db")).string();
        if (auto run = Play(std::string("seed") + seed,
                            {"--headless", "--autopilot", "--seconds", "300", "--seed", seed, "--save", seedSave})) {
            std::printf("  %s\n", Show(*run).c_str());
            Check(Built(*run, "WashA") && (*run)["tutorial_complete"] == true,
                  "the first washer is built and the tutorial ends");
            Check((*run)["clients_served"].get<int>() >= 15, "at least 15 clients paid");
            if (!seed2) seed2 = run;
        }
    }

    std::puts("seed 2 again, on another fresh save");
    if (auto again = Play("seed2-again", {"--headless", "--autopilot", "--seconds", "300", "--seed", "2", "--save",
                                          (g_dir / "seed2-again.db").string()});
        again && seed2) {
        again->erase("wall_ms_per_frame");
        seed2->erase("wall_ms_per_frame");
        Check(*again == *seed2, "the same save and seed play the same run");
    }
}

// The autopilot takes what the HUD offers: the daily gift, and every boost;
// while the earn boost runs every coin gain is doubled, and only then.
void BoostRun() {
    // Which boost each offer shows is drawn at random, so the run needs a seed
    // whose first 600 s offer all three; a change to what the autopilot buys
    // moves the draws (today seeds 2 to 6 and 8 do, 1 and 7 miss one).
    std::puts("boosts: a fresh save, 600 s, seed 2");
    const std::string save = (g_dir / "boosts.db").string();
    const auto run =
        Play("boosts", {"--headless", "--autopilot", "--seconds", "600", "--seed", "2", "--verbose", "--save", save});
    if (!run) return;
    const json& s = *run;
    std::printf("  %s, boosts %s\n", Show(s).c_str(), s["boosts"].dump().c_str());
    Check(s["daily_reward"] == true, "the daily gift was taken");
    Check(s["boosts"]["earn"].get<int>() >= 1 && s["boosts"]["move"].get<int>() >= 1 &&
              s["boosts"]["holder"].get<int>() >= 1,
          "every kind of boost was taken");
    std::ifstream log(g_dir / "boosts.log");
    const playthrough::EarnBoostGains gains = playthrough::ReadEarnBoostGains(log);
    std::printf("  coin gains: %d doubled during the earn boost, %d plain\n", gains.doubled, gains.plain);
    Check(gains.doubled >= 10, "coin gains were doubled during the earn boost");
    Check(gains.plain >= 10, "coin gains were not doubled outside it");
    Check(gains.wrong.empty(), "no coin gain was other than doubled during the boost and plain outside it" +
                                   (gains.wrong.empty() ? std::string() : ": " + gains.wrong.front()));
}
