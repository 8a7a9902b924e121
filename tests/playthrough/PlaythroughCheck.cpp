// Plays the real game headless with the autopilot, as a player would over two
// sessions, and checks that the shop grows and that nothing is lost between
// runs or when the game is killed:
//   1. a fresh save, 900 s, seed 1: the start money is picked up, the tutorial
//      ends, at least 20 clients pay and the shop reaches level 2;
//   2. a quiet start on that save restores coins, machines and level;
//   3. another 900 s on it reaches level 3;
//   4. other seeds, 300 s each from fresh saves, all make progress, and the
//      same seed on a fresh save plays the same run again;
//   5. a run killed (SIGKILL) in the middle of paying for a machine: the next
//      start restores what the save held at the kill.
//   shopfloor_playthrough_check SHOPFLOOR_BINARY WORK_DIR
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/playthrough/EarnBoostLog.h"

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
pid_t Start(const std::vector<std::string>& args, const fs::path& out, int* logFd, const fs::path& logFile) {
    int pipeFds[2] = {-1, -1};
    if (logFd && pipe(pipeFds) != 0) return -1;
    const pid_t pid = fork();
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

// Plays to the end and returns the summary (nothing on a failed run).
std::optional<json> Play(const std::string& name, std::vector<std::string> args) {
    const fs::path out = g_dir / (name + ".json");
    const pid_t pid = Start(args, out, nullptr, g_dir / (name + ".log"));
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Check(false, name + ": the game exited with a failure (see " + (g_dir / (name + ".log")).string() + ")");
        return std::nullopt;
    }
    auto summary = Summary(out);
    if (!summary || summary->is_discarded()) Check(false, name + ": no summary");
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

// A run stopped and killed once it has paid two instalments for the second
// washer. A reader beside the stopped game sees every commit but the one it
// may be in the middle of; after the kill the next start finds exactly that,
// plus, at most, that one write.
void KilledRun() {
    const fs::path save = g_dir / "killed.db";
    int logFd = -1;
    const pid_t pid = Start({"--headless", "--autopilot", "--seconds", "900", "--seed", "5", "--verbose", "--save", save.string()},
                            g_dir / "killed.json", &logFd, {});
    std::string pending;
    int paymentsForWashB = -1;
    int paid1 = 0, paid2 = 0;  // the first two instalments, as logged
    ReadLog(logFd, pending, [&](const std::string& line) {
        const std::string spent = "\xe8\x8a\xb1\xe8\xb4\xb9\xe9\x87\x91\xe5\xb8\x81\xef\xbc\x9a";  // 花费金币：
        if (paymentsForWashB < 0 && line.find("autopilot:") != std::string::npos && line.find("Buy WashB") != std::string::npos) {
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
        if (!held.count(key) || held.at(key) != value) differing.push_back(key + " " + (held.count(key) ? held.at(key) : "-") + " -> " + value);
    }
    for (const auto& [key, value] : held) {
        if (!after.count(key)) differing.push_back(key + " lost");
    }
    std::string list;
    for (const std::string& d : differing) list += (list.empty() ? "" : ", ") + d;
    Check(differing.size() <= 1, std::to_string(held.size()) + " saved values restored, at most the one write in flight differs" +
                                     (list.empty() ? "" : " (" + list + ")"));
    const auto savedInt = [&](const std::string& key) { return after.count(key) ? std::atoi(after.at(key).c_str()) : 0; };
    Check((*restored)["coins"] == savedInt("CoinsCount"), "coins restored as saved");
    Check((*restored)["level"] == std::max(1, savedInt("LevelNumber")), "level restored as saved");
    bool machinesMatch = true;
    for (const char* machine : {"WashA", "WashB", "Expand1"}) {
        machinesMatch = machinesMatch && Built(*restored, machine) == (savedInt(std::string("Machine_") + machine + "IsCreated") == 1);
    }
    Check(machinesMatch && Built(*restored, "WashA"), "machines restored as saved");
    const int paid = savedInt("WashBSpotCurrentSum");
    // An instalment is a sixth of the price as far as the coins go.
    Check(paid == paid1 || paid == paid1 + paid2, "the instalments paid for WashB are kept (" + std::to_string(paid) + " of 60, paid " +
                                                      std::to_string(paid1) + " + " + std::to_string(paid2) + ")");
}

}  // namespace

void Sessions(const std::string& save);
void BoostRun();

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 4 && std::string(argv[3]) == "kill")) {
        std::fprintf(stderr, "usage: shopfloor_playthrough_check SHOPFLOOR_BINARY WORK_DIR [kill]\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    g_binary = fs::absolute(argv[1]).string();
    g_dir = argv[2];
    fs::remove_all(g_dir);
    fs::create_directories(g_dir);
    if (argc == 3) Sessions((g_dir / "save.db").string());
    if (argc == 3) BoostRun();

    std::puts("a run killed while paying for a machine");
    KilledRun();

    std::printf(g_failures == 0 ? "playthrough: all checks passed\n" : "playthrough: %d checks failed\n", g_failures);
    return g_failures == 0 ? 0 : 1;
}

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

        std::puts("a quiet start on the same save");
        if (auto quiet = Play("restored", {"--headless", "--seconds", "2", "--save", save})) {
            Check((*quiet)["coins"] == s["coins"], "coins restored");
            Check((*quiet)["level"] == s["level"], "level restored");
            Check((*quiet)["machines_created"] == s["machines_created"], "machines restored");
            Check((*quiet)["tutorial_complete"] == true && (*quiet)["start_money_collected"] == true,
                  "start money and tutorial stay done");
        }
        const auto levels = ReadSave(save);
        std::puts("second session: 900 s more on the same save");
        if (auto second = Play("second", {"--headless", "--autopilot", "--seconds", "900", "--seed", "1", "--save", save})) {
            std::printf("  %s\n", Show(*second).c_str());
            Check((*second)["level"].get<int>() >= 3, "the shop reached level 3");
            Check(Built(*second, "GroomA") && Built(*second, "Expand2"), "the second room was built up");
            const auto after = ReadSave(save);
            // Kept, not reset: the second session may buy more.
            const auto level = [](const std::map<std::string, std::string>& save, const char* key) { return std::atoi(save.at(key).c_str()); };
            Check(level(after, "Player_Power") >= level(levels, "Player_Power") && level(after, "Player_Speed") >= level(levels, "Player_Speed"),
                  "the player's upgrade levels are kept");
        }
    }

    std::optional<json> seed2;
    for (const char* seed : {"2", "3", "4"}) {
        std::printf("seed %s: a fresh save, 300 s\n", seed);
        const std::string seedSave = (g_dir / (std::string("seed") + seed + ".db")).string();
        if (auto run = Play(std::string("seed") + seed, {"--headless", "--autopilot", "--seconds", "300", "--seed", seed, "--save", seedSave})) {
            std::printf("  %s\n", Show(*run).c_str());
            Check(Built(*run, "WashA") && (*run)["tutorial_complete"] == true, "the first washer is built and the tutorial ends");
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
    std::puts("boosts: a fresh save, 600 s, seed 1");
    const std::string save = (g_dir / "boosts.db").string();
    const auto run = Play("boosts", {"--headless", "--autopilot", "--seconds", "600", "--seed", "1", "--verbose", "--save", save});
    if (!run) return;
    const json& s = *run;
    std::printf("  %s, boosts %s\n", Show(s).c_str(), s["boosts"].dump().c_str());
    Check(s["daily_reward"] == true, "the daily gift was taken");
    Check(s["boosts"]["earn"].get<int>() >= 1 && s["boosts"]["move"].get<int>() >= 1 && s["boosts"]["holder"].get<int>() >= 1,
          "every kind of boost was taken");
    std::ifstream log(g_dir / "boosts.log");
    const playthrough::EarnBoostGains gains = playthrough::ReadEarnBoostGains(log);
    std::printf("  coin gains: %d doubled during the earn boost, %d plain\n", gains.doubled, gains.plain);
    Check(gains.doubled >= 10, "coin gains were doubled during the earn boost");
    Check(gains.plain >= 10, "coin gains were not doubled outside it");
    Check(gains.wrong.empty(), "no coin gain was other than doubled during the boost and plain outside it" +
                                   (gains.wrong.empty() ? std::string() : ": " + gains.wrong.front()));
}
