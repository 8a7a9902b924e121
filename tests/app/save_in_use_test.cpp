// One game at a time on a save: the game executable started twice on the same
// save, and started on a save another program holds locked.
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/CommittedSave.h"
#include "tests/support/Files.h"
#include "engine/store/KeyValueStore.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/AllServices.h"
#include "tests/support/MainSceneFixture.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ReadAll;
using testsupport::Snapshot;

// The game started with `args`, its output in files of `outputs`.
class Game {
public:
    Game(const std::vector<std::string>& args, const fs::path& outputs, const std::string& name)
        : _out(outputs / (name + ".out")), _err(outputs / (name + ".err")) {
        const int outFd = open(_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = open(_err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        _pid = fork();
        if (_pid == 0) {
            dup2(outFd, STDOUT_FILENO);
            dup2(errFd, STDERR_FILENO);
            std::vector<char*> argv{const_cast<char*>(SHOPFLOOR_BINARY)};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(SHOPFLOOR_BINARY, argv.data());
            _exit(127);
        }
        close(outFd);
        close(errFd);
    }
    ~Game() {
        if (_pid > 0 && !_ended) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The exit code, or -1 when it did not exit by itself.
    int Wait() {
        int status = 0;
        _ended = waitpid(_pid, &status, 0) == _pid;
        return _ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void Signal(int signal) { kill(_pid, signal); }
    bool Running() { return waitpid(_pid, nullptr, WNOHANG) == 0; }
    std::string Out() const { return ReadAll(_out); }
    std::string Err() const { return ReadAll(_err); }

private:
    fs::path _out, _err;
    pid_t _pid = -1;
    bool _ended = false;
};

TEST(SaveInUse, ASecondGameOnTheSameSaveIsRefusedAtOnceAndWritesNothing) {
    testsupport::TempDir saves, outputs;
    const fs::path save = saves / "save.db";
    Game first({"--headless", "--seconds", "10000000", "--save", save.string()}, outputs.Path(), "first");
    // The first game is in its run once it has written the save, whatever the
    // machine's load; then it is held still, so that the folder stays as it is.
    while (!fs::exists(save) && first.Running()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(first.Running()) << first.Err();
    first.Signal(SIGSTOP);
    const auto before = Snapshot(saves.Path());

    Game second({"--headless", "--seconds", "2", "--save", save.string()}, outputs.Path(), "second");
    EXPECT_EQ(second.Wait(), 2);
    EXPECT_EQ(second.Err(), "shopfloor: save file \"" + save.string() + "\" is in use by another running game\n");
    EXPECT_EQ(second.Out(), "");
    EXPECT_TRUE(Snapshot(saves.Path()) == before) << "the second game wrote nothing";

    // A game that ends however it ends lets go of its save: no stale lock.
    first.Signal(SIGKILL);
    EXPECT_EQ(first.Wait(), -1);
    Game third({"--headless", "--seconds", "1", "--save", save.string(), "--strict"}, outputs.Path(), "third");
    EXPECT_EQ(third.Wait(), 0) << third.Err();
    EXPECT_NE(third.Out().find("\"errors\":0"), std::string::npos) << third.Out();
}

TEST(SaveInUse, ASaveAnotherProgramHoldsLockedIsRefusedAtStart) {
    testsupport::TempDir saves, outputs;
    const fs::path save = saves / "save.db";
    engine::KeyValueStore::Open(save)->SetInt("CoinsCount", 120);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO kv VALUES('Other', 1)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    const std::string before = ReadAll(save);

    Game game({"--headless", "--seconds", "2", "--save", save.string()}, outputs.Path(), "game");
    EXPECT_EQ(game.Wait(), 2);
    EXPECT_EQ(game.Err(),
              "shopfloor: save file \"" + save.string() + "\" is locked by another program (database is locked)\n");
    EXPECT_EQ(game.Out(), "");
    EXPECT_EQ(ReadAll(save), before);

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    Game again({"--headless", "--seconds", "1", "--save", save.string(), "--strict"}, outputs.Path(), "again");
    EXPECT_EQ(again.Wait(), 0) << again.Err();
    EXPECT_NE(again.Out().find("\"coins\":120"), std::string::npos) << again.Out();
}

using testsupport::ReadCommitted;

class SaveLockedDuringTheRun : public shopfloor::testing::MainSceneFixture {};

// Another program takes the save's lock while the game plays: the coins the
// game earns meanwhile are kept, and written on the first frame after it lets go.
TEST_F(SaveLockedDuringTheRun, TheGamePlaysOnAndWritesItsProgressOnceTheLockIsGone) {
    testsupport::TempDir dir;
    const fs::path save = dir / "save.db";
    shopfloor::SessionSettings settings;
    settings.save = save;
    Boot(settings);
    Frames(60);
    auto* variables = shopfloor::AllServices::Container().Single<shopfloor::IGameVariables>();
    ASSERT_NE(variables, nullptr);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (int i = 0; i < 10; ++i) {
        variables->AddCoins(7);
        Frames(6);
    }
    EXPECT_EQ(variables->CoinsCount(), 70);
    EXPECT_EQ(ReadCommitted(save, "CoinsCount"), std::nullopt);

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    Frames(1);
    EXPECT_EQ(ReadCommitted(save, "CoinsCount"), 70);
    EXPECT_EQ(session->ErrorCount(), 0);
}

}  // namespace
