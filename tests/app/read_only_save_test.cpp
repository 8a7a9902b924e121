// A save that cannot be written is played from what it holds: the game
// executable runs as a player who may not write the file or its folder (as
// root, the child process becomes the user nobody, whom permissions bind).
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Files.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/SceneGoals.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// The code stays -1 when the fork or the wait fails, or when a signal ends the child.
struct ProcessResult {
    int code = -1;
    std::string out, err;
};

using testsupport::ReadAll;
using testsupport::Snapshot;

// Runs the game to its end and returns its exit code and output. The output goes to files, not
// pipes, so a child that writes a lot cannot block while the parent waits. Keep `outputs` apart
// from the save's folder, or these files would show up in its snapshot.
ProcessResult RunUnprivileged(const std::vector<std::string>& args, const fs::path& outputs) {
    const fs::path outFile = outputs / "out.txt";
    const fs::path errFile = outputs / "err.txt";
    // Opened here, so the child writes them whoever it becomes.
    const int outFd = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(outFd, STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        // The groups go first and the user last: once the user is changed, the process may no
        // longer change its groups. If a step fails the child exits with 126, so the game never
        // runs as root, who could write the file anyway.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
        std::vector<char*> argv{const_cast<char*>(SHOPFLOOR_BINARY)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the arguments by this null.
        argv.push_back(nullptr);
        execv(SHOPFLOOR_BINARY, argv.data());
        // Reached only when execv fails. _exit leaves out the exit handlers and stream buffers
        // copied from the test process.
        _exit(127);
    }
    close(outFd);
    close(errFd);
    ProcessResult result;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.code = WEXITSTATUS(status);
    result.out = ReadAll(outFile);
    result.err = ReadAll(errFile);
    return result;
}

// WashA built, the start money taken and 500 coins: enough for the next buys.
// Every goal is done, so no reward comes in and the buys leave fewer coins.
void WriteSave(const fs::path& file, bool leaveJournal) {
    // Counted before the fork, so the child only has to store the number.
    const int goals = testsupport::SceneGoalCount(SHOPFLOOR_DEFAULT_ASSETS);
    // The store is written in a child process, so that it can be killed with the store open while
    // the test goes on.
    const pid_t pid = fork();
    if (pid == 0) {
        auto store = engine::KeyValueStore::Open(file);
        store->SetInt("CoinsCount", 500);
        store->SetInt("GoalsDone", goals);
        store->SetInt("IsStartMoneyCollected", 1);
        store->SetInt("Machine_WashAIsOpen", 1);
        store->SetInt("Machine_WashAIsCreated", 1);
        store->SetInt("WashASpotCurrentSum", 30);
        if (leaveJournal) raise(SIGKILL);  // as a killed game leaves it: the values still in the journal
        // _exit runs no destructors, so the store has to be closed by hand first; the test expects
        // no journal file after this path.
        store.reset();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
}

struct Case {
    const char* name;
    bool folderReadOnly;
    bool leaveJournal;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ReadOnlySave : public ::testing::TestWithParam<Case> {};

TEST_P(ReadOnlySave, IsLoadedAndPlayedWithoutSavingAndSaidInOneLine) {
    testsupport::TempDir dir;
    testsupport::TempDir outputs;
    const fs::path folder = dir / "saves";
    fs::create_directory(folder);
    const fs::perms everyoneMayLook = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec;
    // The child may run as another user, who needs search permission on each of these folders to
    // reach the save at all.
    fs::permissions(dir.Path(), everyoneMayLook);
    fs::permissions(folder, everyoneMayLook);
    const fs::path file = folder / "save.db";
    WriteSave(file, GetParam().leaveJournal);
    // Guards the set-up: the journal must be there exactly when the writer was killed, or the case
    // would test something else.
    ASSERT_EQ(fs::exists(file.string() + "-wal"), GetParam().leaveJournal);
    // Taken away only now, since WriteSave had to write the file.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (GetParam().folderReadOnly) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    }
    // Taken after the writer has ended and the permissions are set, so a difference later comes
    // from the game's run.
    const auto before = Snapshot(folder);

    const ProcessResult run =
        RunUnprivileged({"--headless", "--autopilot", "--seconds", "20", "--save", file.string()}, outputs.Path());
    // Given back before the first ASSERT, which may leave the test early: files cannot be deleted
    // from a folder without write permission.
    fs::permissions(folder, fs::perms::owner_all);

    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json summary = nlohmann::json::parse(run.out);
    const auto built = summary["machines_created"].get<std::vector<std::string>>();
    // WashA is in the save, while WashB is not and has to be bought during the run. Finding both
    // shows loading and playing on.
    EXPECT_NE(std::find(built.begin(), built.end(), "WashA"), built.end()) << "the saved progress is loaded";
    EXPECT_NE(std::find(built.begin(), built.end(), "WashB"), built.end()) << "and played on";
    EXPECT_GE(summary["autopilot"]["purchases"].get<int>(), 2) << "the coins bought more";
    // Counting newlines holds the message to one line, so a warning repeated at each attempt to
    // save would fail here.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(file.string() + " is read-only"), std::string::npos) << run.err;
    EXPECT_EQ(Snapshot(folder), before) << "nothing written";
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOnlySave,
                         ::testing::Values(Case{"File", false, false}, Case{"Folder", true, false},
                                           Case{"FolderWithTheJournalOfAKilledRun", true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
