// Plays the shop on a few hundred broken saves, made from two real ones by a
// seeded generator, so every run of the suite tries the same cases: values of
// the wrong type or out of range, blobs, huge integers, truncated files,
// flipped bytes and garbage. Each run must end normally (exit 0, or 2 with its
// one line), with sane counters, and every problem said in one line, once.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "tests/support/TestSupport.h"

namespace shopfloor {
namespace {

namespace fs = std::filesystem;

// SplitMix64: small, and the same numbers on every platform.
class Dice {
public:
    // The seed fixes the whole sequence, so each added or removed draw changes everything
    // generated after it.
    explicit Dice(std::uint64_t seed) : _state(seed) {}
    std::uint64_t Next() {
        // The state moves by a constant and wraps around at 64 bits, which is well defined for
        // unsigned integers. The steps below only scramble a copy, so the state itself stays a
        // plain counter.
        std::uint64_t z = (_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1; n must not be zero.
    size_t Below(size_t n) { return static_cast<size_t>(Next() % n); }
    template <class T>
    const T& Pick(const std::vector<T>& from) {
        // Returns a reference into the list, which must not be empty and must outlive its use.
        return from[Below(from.size())];
    }

private:
    std::uint64_t _state;
};

// A stored value of any SQLite type.
struct Value {
    // Tells which field below counts; Text and Blob share bytes, and Null uses none.
    enum Kind { Integer, Real, Text, Blob, Null } kind;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;
};

using Save = std::vector<std::pair<std::string, Value>>;

Value Int(std::int64_t v) { return {Value::Integer, v, 0, {}}; }

// The shop halfway through its second room, and the whole shop built.
Save MidGame() {
    // WashA, WashB and Expand1 are paid up and created. GroomA is open with 40 of the 60 that
    // WholeShop lists for it and has no IsCreated key, so the game resumes with a half-paid spot.
    return {{"CoinsCount", Int(85)},
            {"LevelNumber", Int(2)},
            {"IsStartMoneyCollected", Int(1)},
            {"Player_Power", Int(1)},
            {"Player_Speed", Int(0)},
            {"CashDesk_CashAutomation", Int(0)},
            {"Machine_WashAIsOpen", Int(1)},
            {"Machine_WashAIsCreated", Int(1)},
            {"WashASpotCurrentSum", Int(30)},
            {"Machine_WashBIsOpen", Int(1)},
            {"Machine_WashBIsCreated", Int(1)},
            {"WashBSpotCurrentSum", Int(60)},
            {"Machine_Expand1IsOpen", Int(1)},
            {"Machine_Expand1IsCreated", Int(1)},
            {"Expand1SpotCurrentSum", Int(120)},
            {"Machine_GroomAIsOpen", Int(1)},
            {"GroomASpotCurrentSum", Int(40)},
            {"WashAStation_StackLevel", Int(1)},
            {"WashAStation_TimeLevel", Int(2)},
            {"WashBStation_StackLevel", Int(0)}};
}

Save WholeShop() {
    Save save = {{"CoinsCount", Int(4000)},
                 {"LevelNumber", Int(3)},
                 {"IsStartMoneyCollected", Int(1)},
                 {"ExtraCoinsCount", Int(3)},
                 {"CashDesk_CashAutomation", Int(1)}};
    const std::vector<std::pair<std::string, int>> machines = {
        {"WashA", 30},    {"WashB", 60},     {"Expand1", 120}, {"GroomA", 60},    {"GroomB", 90},
        {"Expand2", 180}, {"MassageA", 150}, {"TrainA", 220},  {"MassageB", 240}, {"TrainB", 300}};
    // Expand1, for example, yields two Machine_Expand1 flags and Expand1SpotCurrentSum = 120, but
    // no station keys, as only the other eight have levels. That makes 5 + 10 * 3 + 8 * 2 = 51
    // entries.
    for (const auto& [name, cost] : machines) {
        save.push_back({"Machine_" + name + "IsOpen", Int(1)});
        save.push_back({"Machine_" + name + "IsCreated", Int(1)});
        save.push_back({name + "SpotCurrentSum", Int(cost)});
        if (name.find("Expand") == std::string::npos) {
            save.push_back({name + "Station_StackLevel", Int(2)});
            save.push_back({name + "Station_TimeLevel", Int(2)});
        }
    }
    return save;
}

// Returns void because the ASSERT macros leave the function with a bare return.
void Write(const fs::path& file, const Save& save) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The game's own layout: WAL journal, kv(key PRIMARY KEY, untyped value).
    sqlite3_exec(
        db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF; CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value)",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // REPLACE lets a key occur twice in the list, with the last value winning. MakeCase needs this
    // when it appends ExtraCoinsCount to a save that already has it.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv VALUES(?1, ?2)", -1, &insert, nullptr);
    for (const auto& [key, value] : save) {
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        switch (value.kind) {
            case Value::Integer: sqlite3_bind_int64(insert, 2, value.integer); break;
            case Value::Real: sqlite3_bind_double(insert, 2, value.real); break;
            case Value::Text:
                // The length is passed explicitly so text with a zero byte inside arrives whole,
                // and SQLITE_TRANSIENT makes SQLite take its own copy.
                sqlite3_bind_text(insert, 2, value.bytes.data(), static_cast<int>(value.bytes.size()),
                                  SQLITE_TRANSIENT);
                break;
            case Value::Blob:
                sqlite3_bind_blob(insert, 2, value.bytes.data(), static_cast<int>(value.bytes.size()),
                                  SQLITE_TRANSIENT);
                break;
            case Value::Null: sqlite3_bind_null(insert, 2); break;
        }
        ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(db);
        // A stepped statement must be reset before it can be bound again. Old bindings need no
        // clearing, since both parameters are set anew for each row.
        sqlite3_reset(insert);
    }
    // Must come before the close, which reports SQLITE_BUSY while a statement is still open.
    sqlite3_finalize(insert);
    ASSERT_EQ(sqlite3_close(db), SQLITE_OK);  // the last close folds the journal in
}

// Reads in binary mode so no byte is translated; a file that cannot be opened gives an empty
// string.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Overwrite(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

Value BadValue(Dice& dice) {
    // Held in 64 bits, so that IntMax + 1 and IntMin - 1 in the list step outside the range of int
    // without overflowing.
    constexpr std::int64_t IntMax = std::numeric_limits<int>::max();
    constexpr std::int64_t IntMin = std::numeric_limits<int>::min();
    static const std::vector<std::int64_t> integers = {IntMin,
                                                       -1000,
                                                       -1,
                                                       0,
                                                       1,
                                                       2,
                                                       3,
                                                       7,
                                                       99,
                                                       1000,
                                                       IntMax - 1,
                                                       IntMax,
                                                       IntMax + 1,
                                                       IntMin - 1,
                                                       std::int64_t{1} << 40,
                                                       std::numeric_limits<std::int64_t>::max()};
    static const std::vector<double> reals = {0.5, -2.5, 1.0, 1e300, -0.0};
    // Besides plain words there are texts that look like numbers, one of 4096 digits, and bytes
    // that are not valid UTF-8. The last entry gives its length, as the constructor would
    // otherwise stop at the zero byte.
    static const std::vector<std::string> texts = {"",
                                                   "abc",
                                                   "12",
                                                   "1e999",
                                                   std::string(4096, '9'),
                                                   "\xff\xfe\x01",
                                                   "\xe5\xa2\x9e\xe5\x8a\xa0",
                                                   std::string("a\0b", 3)};
    // Integers take two of the six outcomes, the other kinds one each.
    switch (dice.Below(6)) {
        case 0:
        case 1: return Int(dice.Pick(integers));
        case 2: return {Value::Real, 0, dice.Pick(reals), {}};
        case 3: return {Value::Text, 0, 0, dice.Pick(texts)};
        case 4: {
            std::string blob(dice.Below(64), '\0');
            for (char& c : blob) c = static_cast<char>(dice.Next());
            return {Value::Blob, 0, 0, blob};
        }
        default: return {Value::Null, 0, 0, {}};
    }
}

// Makes case `index` at `file`; returns what was done, for the failure message.
std::string MakeCase(Dice& dice, int index, const fs::path& file) {
    Save save = dice.Below(2) == 0 ? MidGame() : WholeShop();
    std::ostringstream what;
    // Indexes 0 and 1 of each four damage single values in a sound database; 2 and 3 damage the
    // file itself.
    if (index % 4 < 2) {
        // Values: a few keys of the save, or new ones, get bad values.
        const size_t changes = 1 + dice.Below(4);
        what << "values:";
        for (size_t i = 0; i < changes; ++i) {
            const Value value = BadValue(dice);
            // One more than the number of entries: with the 51 of WholeShop, 0 to 50 replace a
            // value and 51 appends ExtraCoinsCount. The same entry may be drawn twice, and then
            // the later value stays.
            const size_t at = dice.Below(save.size() + 1);
            const std::string key = at < save.size() ? save[at].first : "ExtraCoinsCount";
            what << " " << key << "=kind" << value.kind << "/" << value.integer << "/" << value.real << "/"
                 << value.bytes.size() << "b";
            if (at < save.size()) {
                save[at].second = value;
            } else {
                save.push_back({key, value});
            }
        }
        Write(file, save);
        return what.str();
    }
    // The damage below starts from a real database, read back only after Write has closed it and
    // its journal has been folded in.
    Write(file, save);
    std::string bytes = Bytes(file);
    switch (dice.Below(5)) {
        case 0: {
            // Always shorter than the original, and possibly zero, which leaves an empty file.
            const size_t length = dice.Below(bytes.size());
            what << "truncated to " << length << " of " << bytes.size();
            bytes.resize(length);
            break;
        }
        case 1:
        case 2: {
            const size_t flips = 1 + dice.Below(16);
            what << flips << " bytes changed";
            // A position may come up twice, or a byte may get its old value, so fewer bytes than
            // reported can differ.
            for (size_t i = 0; i < flips; ++i) bytes[dice.Below(bytes.size())] = static_cast<char>(dice.Next());
            break;
        }
        case 3: {
            const size_t length = dice.Below(9000);
            what << length << " bytes of garbage" << (index % 8 == 3 ? " after the header" : "");
            std::string garbage(length, '\0');
            for (char& c : garbage) c = static_cast<char>(dice.Next());
            // The header string is 16 bytes long including its zero byte, hence the explicit
            // length. With it SQLite takes the file for a database and fails further in; without
            // it the file is refused at the start.
            bytes = index % 8 == 3 ? std::string("SQLite format 3\0", 16) + garbage : garbage;
            break;
        }
        default: {
            // A sound file with a journal of garbage beside it.
            const size_t length = dice.Below(5000);
            what << "a journal of " << length << " bytes of garbage";
            std::string garbage(length, '\0');
            for (char& c : garbage) c = static_cast<char>(dice.Next());
            // SQLite looks for the write-ahead log under the database name plus -wal. Returning
            // right away leaves the database as Write made it.
            Overwrite(file.string() + "-wal", garbage);
            return what.str();
        }
    }
    Overwrite(file, bytes);
    return what.str();
}

struct RunResult {
    int code;
    std::string out, err;
};

// Runs the game inside the test process, so its log can be captured and the sanitizers see it. The
// argument pointers borrow from args, which outlives the call.
RunResult RunGame(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"shopfloor"};
    for (const auto& a : args) argv.push_back(a.c_str());
    CommandLine options;
    std::ostringstream out, err;
    // A returned code means the run ends before the game starts, so it becomes the result along
    // with what was printed.
    if (auto code = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, out, err)) {
        return {*code, out.str(), err.str()};
    }
    const int code = RunHeadless(options, out, err);
    return {code, out.str(), err.str()};
}

// The cases in shards, each with its own dice: each shard stays well inside
// the test timeout on a busy machine, under the sanitizers too, and the shards
// run side by side.
class SaveFuzz : public ::testing::TestWithParam<int> {
public:
    // 240 cases over 4 shards make 60 each; shard 1, for instance, plays 60 to 119.
    static constexpr int Cases = 240;
    static constexpr int Shards = 4;
};

TEST_P(SaveFuzz, BrokenSavesPlayOnWithOneLinePerProblem) {
    const int shard = GetParam();
    // The dice run on from case to case, so case 75 can only be reproduced by generating its shard
    // from case 60 on.
    Dice dice(20261224 + static_cast<std::uint64_t>(shard));
    testsupport::TempDir dir;
    // Multiplying before dividing makes each shard start where the previous one ends, even if the
    // cases do not divide evenly.
    for (int index = shard * Cases / Shards; index < (shard + 1) * Cases / Shards; ++index) {
        // Each case gets its own folder, so a journal left beside one save cannot be picked up by
        // the next.
        const fs::path folder = dir / std::to_string(index);
        fs::create_directory(folder);
        const fs::path file = folder / "save.db";
        const std::string what = MakeCase(dice, index, file);
        SCOPED_TRACE("case " + std::to_string(index) + ": " + what);

        // Created anew for each case, so repeated messages are counted within one run only.
        engine::LogCapture log;
        std::vector<std::string> args = {"--headless",          "--seconds", "2",          "--seed",
                                         std::to_string(index), "--save",    file.string()};
        // Three and four share no factor, so the autopilot meets both damaged values and damaged
        // files.
        if (index % 3 == 0) args.push_back("--autopilot");
        const RunResult run = RunGame(args);

        ASSERT_TRUE(run.code == 0 || run.code == 2) << run.code << "\n" << run.err;
        if (run.code == 2) {
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        } else {
            // With exceptions turned off, bad JSON comes back as a discarded value, and the ASSERT
            // stops before it is indexed.
            const nlohmann::json summary = nlohmann::json::parse(run.out, nullptr, false);
            ASSERT_FALSE(summary.is_discarded()) << run.out;
            EXPECT_EQ(summary["state"], "GameLoopState");
            EXPECT_GE(summary["coins"].get<long long>(), 0);
            EXPECT_GE(summary["extra_coins"].get<long long>(), 0);
            EXPECT_GE(summary["level"].get<int>(), 1);
            EXPECT_LE(summary["level"].get<int>(), 6);
        }
        std::map<std::string, int> said;
        for (const engine::LogLine& line : log.Lines()) {
            // Info lines are exempt: they report normal events, which may repeat.
            if (line.level == engine::LogLevel::Info) continue;
            EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
            // The limit keeps a message from echoing a whole stored value, such as the text of
            // 4096 digits.
            EXPECT_LT(line.text.size(), 400u) << line.text;
            // The counter becomes 1 at the first sighting of a text and 2 at the second, which
            // fails.
            EXPECT_EQ(++said[line.text], 1) << "said twice: " << line.text;
        }
        if (HasFailure()) return;  // the first broken case is enough to look at
    }
}

// The end of Range is excluded, so the shards are 0 to 3.
INSTANTIATE_TEST_SUITE_P(Shards, SaveFuzz, ::testing::Range(0, SaveFuzz::Shards));

}  // namespace
}  // namespace shopfloor
