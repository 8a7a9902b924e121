/*
 * Exercises the key-value save store on real SQLite files in temporary folders, and the Prefs
 * access point on top of it. A typical test opens a store, writes through it, then closes it or
 * looks at the file from outside with ReadCommitted, ReadAll or its own SQLite connection, so that
 * what the store reports and what the file holds are checked apart. Damaged, foreign, newer and
 * locked files are made with WriteAll, RunSql and OtherProgram, and LogCapture counts the messages
 * they cause. Stores are closed by leaving a scope, by reset() or as temporaries, and that has to
 * happen before the file's raw bytes are read or changed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/CommittedSave.h"
#include "tests/support/Files.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/store/SaveLock.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;

namespace {

using testsupport::ReadAll;

// Replaces what the file held. Binary mode keeps the bytes as given, and the stream is closed on
// return, so the file is complete by then.
void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
    // A directory iterator gives no fixed order, and callers compare the whole list or take its
    // first entry.
    std::sort(files.begin(), files.end());
    return files;
}

// Runs one or more statements separated by semicolons on a connection of its own. A failed ASSERT
// leaves only this function: the calling test is marked as failed but goes on.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

}  // namespace

TEST(KeyValueStore, ValuesOfEachTypeSurviveReopening) {
    testsupport::TempDir dir;
    const fs::path file = dir / "save.db";
    {
        // The inner scope closes this store, so the reads below come from the file and not from
        // anything it held in memory.
        auto store = KeyValueStore::Open(file);
        store->SetInt("int.max", std::numeric_limits<int32_t>::max());
        store->SetInt("int.min", std::numeric_limits<int32_t>::min());
        store->SetInt("int.zero", 0);
        store->SetFloat("float", -2.5f);
        store->SetFloat("float.tiny", 1e-30f);
        store->SetFloat("float.inf", std::numeric_limits<float>::infinity());
        store->SetString("string", "增加金币：15");
        store->SetString("string.empty", "");
        // The length is passed because a string built from the literal alone would end at the zero
        // byte and hold just "a".
        store->SetString("string.nul", std::string("a\0b", 3));
        // A key holds one value of one type: the text written next takes the place of the number,
        // so GetInt finds nothing at the end.
        store->SetInt("replaced", 1);
        store->SetString("replaced", "now text");
    }
    auto store = KeyValueStore::Open(file);
    EXPECT_EQ(store->GetInt("int.max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store->GetInt("int.min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("int.zero"), 0);
    // Floats are compared exactly, without a tolerance: storing must not change the value.
    EXPECT_EQ(store->GetFloat("float"), -2.5f);
    EXPECT_EQ(store->GetFloat("float.tiny"), 1e-30f);
    EXPECT_EQ(store->GetFloat("float.inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetString("string"), "增加金币：15");
    EXPECT_EQ(store->GetString("string.empty"), "");
    EXPECT_EQ(store->GetString("string.nul"), std::string("a\0b", 3));
    EXPECT_EQ(store->GetString("replaced"), "now text");
    EXPECT_EQ(store->GetInt("replaced"), std::nullopt);
}

TEST(KeyValueStore, AValueOfAnotherTypeReadsAsAbsent) {
    // Nothing is converted on reading, not even where it would be easy, such as the text "1" read
    // as an integer. HasKey ignores the type and still finds all three.
    auto store = KeyValueStore::OpenInMemory();
    store->SetInt("i", 1);
    store->SetFloat("f", 1.0f);
    store->SetString("s", "1");
    EXPECT_EQ(store->GetFloat("i"), std::nullopt);
    EXPECT_EQ(store->GetString("i"), std::nullopt);
    EXPECT_EQ(store->GetInt("f"), std::nullopt);
    EXPECT_EQ(store->GetString("f"), std::nullopt);
    EXPECT_EQ(store->GetInt("s"), std::nullopt);
    EXPECT_EQ(store->GetFloat("s"), std::nullopt);
    for (const char* key : {"i", "f", "s"}) EXPECT_TRUE(store->HasKey(key)) << key;
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->GetInt("missing"), std::nullopt);
}

TEST(KeyValueStore, KeysAndValuesAreNeverReadAsSql) {
    testsupport::TempDir dir;
    const std::vector<std::string> keys = {
        "O'Brien", "say \"hi\"", "'); DROP TABLE kv; --", "Machine_Wash'1IsOpen", "%_*", "?1", "",
    };
    {
        auto store = KeyValueStore::Open(dir / "save.db");
        // Each key gets its own number, 100 for the first and 101 for the second, so a value
        // stored under the wrong key would be noticed.
        for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int32_t>(i) + 100);
        store->SetString("value", "x'); DELETE FROM kv; --");
        store->DeleteKey("%");  // no LIKE: only that exact key would go
    }
    auto store = KeyValueStore::Open(dir / "save.db");
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store->GetInt(keys[i]), static_cast<int32_t>(i) + 100) << keys[i];
    EXPECT_EQ(store->GetString("value"), "x'); DELETE FROM kv; --");
    store->DeleteKey("O'Brien");
    EXPECT_FALSE(store->HasKey("O'Brien"));
    EXPECT_TRUE(store->HasKey("say \"hi\""));
}

TEST(KeyValueStore, DeleteKeyAndDeleteAll) {
    auto store = KeyValueStore::OpenInMemory();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->DeleteKey("a");
    // Deleting a key that is not there does nothing and raises no error.
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    store->SetInt("b", 3);  // still usable afterwards
    EXPECT_EQ(store->GetInt("b"), 3);
}

TEST(KeyValueStore, NothingIsWrittenBeforeTheFirstWrite) {
    testsupport::TempDir dir;
    // Two folder levels are missing as well. Open, the reads and Flush must not create them; the
    // first SetInt creates the folders and the file.
    const fs::path file = dir / "nested" / "folder" / "save.db";
    auto store = KeyValueStore::Open(file);
    EXPECT_EQ(store->File(), file);
    EXPECT_EQ(store->GetInt("LevelNumber"), std::nullopt);
    EXPECT_FALSE(store->HasKey("LevelNumber"));
    store->Flush();
    EXPECT_FALSE(fs::exists(dir / "nested"));

    store->SetInt("LevelNumber", 2);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(store->GetInt("LevelNumber"), 2);
}

TEST(KeyValueStore, ADeleteIsAFirstWriteToo) {
    testsupport::TempDir dir;
    auto store = KeyValueStore::Open(dir / "save.db");
    // There is nothing to delete, yet the call counts as a write and creates the file.
    store->DeleteAll();
    EXPECT_TRUE(fs::exists(dir / "save.db"));
}

// Each write is committed when the call returns: a process killed right after
// its last write loses none of them.
TEST(KeyValueStore, WritesSurviveAKilledProcess) {
    testsupport::TempDir dir;
    const fs::path file = dir / "save.db";
    constexpr int Keys = 200;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Opened after the fork, because a SQLite connection must not be carried from a parent
        // process into its child.
        auto store = KeyValueStore::Open(file);
        for (int i = 0; i < Keys; ++i) store->SetInt("key" + std::to_string(i), i);
        store->SetString("last", "written");
        // SIGKILL cannot be caught, so no destructor runs and the store gets no chance to finish
        // anything on closing. What was already handed to the system survives, so this covers the
        // death of the process, not a power cut.
        raise(SIGKILL);
        _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure the child got as far as the kill; had it ended earlier in another way, the reads
    // below would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    engine::LogCapture log;
    auto store = KeyValueStore::Open(file);
    for (int i = 0; i < Keys; ++i) ASSERT_EQ(store->GetInt("key" + std::to_string(i)), i) << i;
    EXPECT_EQ(store->GetString("last"), "written");
    // Opening a file that was not closed properly is an ordinary case and gives no warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// One kind of file the store cannot use. make is a plain function pointer, so the lambdas given
// for it may not capture anything; name also becomes part of the test's name and is therefore
// limited to letters and digits here.
struct ForeignFile {
    const char* name;
    void (*make)(const fs::path& file);
    const char* reason;  // part of the message
};

// GoogleTest finds this by argument lookup and prints the name; without it a failing case would be
// shown as raw bytes of the struct.
void PrintTo(const ForeignFile& file, std::ostream* out) { *out << file.name; }

class KeyValueStoreForeignFile : public ::testing::TestWithParam<ForeignFile> {};

// A save that is not ours is kept byte for byte under a new name, the store
// starts empty at the original path, and one line names both files.
TEST_P(KeyValueStoreForeignFile, IsKeptAsideAndAnEmptyStoreStarts) {
    testsupport::TempDir dir;
    const fs::path file = dir / "save.db";
    GetParam().make(file);
    const std::string original = ReadAll(file);
    // The kept file's name contains the time, so the clock is pinned to make that name
    // predictable.
    engine::ScopedClockPin pin({2026, 12, 23, 5, 17, 0, 0});

    engine::LogCapture log;
    // The message is caught twice, as a log line and as console output, to show that it is printed
    // once and not by two routes.
    testing::internal::CaptureStderr();
    engine::Log::EnableConsole(engine::LogLevel::Warning);  // as the game runs
    auto store = KeyValueStore::Open(file);
    engine::Log::DisableConsole();
    const std::string stderrText = testing::internal::GetCapturedStderr();

    const fs::path kept = dir / "save.db.broken-20261223-051700";
    ASSERT_TRUE(fs::exists(kept));
    EXPECT_EQ(ReadAll(kept), original);
    EXPECT_FALSE(fs::exists(file));  // nothing written until the first write
    EXPECT_EQ(store->GetInt("LevelNumber"), std::nullopt);

    // Exactly one line in all, so a second message of any level fails here.
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0].text;
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    // The space matters: the kept file's path begins with the original path, so without it this
    // search would also succeed on the kept name alone.
    EXPECT_NE(line.find(file.string() + " "), std::string::npos) << line;
    EXPECT_NE(line.find(kept.string()), std::string::npos) << line;
    EXPECT_NE(line.find(GetParam().reason), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(stderrText, "[warning] " + line + "\n") << "printed once";

    store->SetInt("LevelNumber", 3);
    // Closes the store before the same file is opened again.
    store.reset();
    EXPECT_EQ(KeyValueStore::Open(file)->GetInt("LevelNumber"), 3);
    EXPECT_EQ(ReadAll(kept), original);
}

// The cases go from no database at all, through a damaged one, to sound databases whose kv is
// missing, lacks a value column or is not a table. The last argument names each test after its
// case.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueStoreForeignFile,
    ::testing::Values(ForeignFile{"Text", [](const fs::path& f) { WriteAll(f, "LevelNumber=3\nCoinsCount=120\n"); },
                                  "not a database"},
                      ForeignFile{"TruncatedStore",
                                  [](const fs::path& f) {
                                      {
                                          // The scope closes the store, so the file is complete
                                          // when its bytes are read below.
                                          auto store = KeyValueStore::Open(f);
                                          // 500 values of 100 characters make at least 50,000
                                          // bytes, so the file spans many pages and the cut falls
                                          // well behind its header.
                                          for (int i = 0; i < 500; ++i)
                                              store->SetString(std::to_string(i) + "k", std::string(100, 'x'));
                                      }
                                      const std::string bytes = ReadAll(f);
                                      // The first half keeps the header, so SQLite takes it for a
                                      // database and finds the damage only when it needs the
                                      // missing pages; hence "malformed" and not "not a database".
                                      WriteAll(f, bytes.substr(0, bytes.size() / 2));
                                  },
                                  "malformed"},
                      ForeignFile{
                          "OtherSqliteDatabase",
                          [](const fs::path& f) { RunSql(f, "CREATE TABLE scores(name TEXT, points INTEGER)"); },
                          "without a usable kv table"},
                      ForeignFile{"KvTableWithoutAValue",
                                  [](const fs::path& f) { RunSql(f, "CREATE TABLE kv(key TEXT PRIMARY KEY, val)"); },
                                  "without a usable kv table"},
                      ForeignFile{"KvView",
                                  [](const fs::path& f) {
                                      // The view offers both columns, key and value, but a view is
                                      // not a table, so it is refused all the same.
                                      RunSql(f, "CREATE TABLE t(key, value); CREATE VIEW kv AS SELECT * FROM t");
                                  },
                                  "without a usable kv table"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(KeyValueStore, AKeptFileGetsACounterWhenTheNameIsTakenAndTakesItsWalAlong) {
    testsupport::TempDir dir;
    const fs::path file = dir / "save.db";
    engine::ScopedClockPin pin({2026, 12, 23, 5, 17, 0, 0});
    WriteAll(dir / "save.db.broken-20261223-051700", "an earlier one");
    WriteAll(file, "garbage");
    // SQLite pairs a database with its write-ahead log by name. Left behind, this one would lie
    // beside the next save.db, so it has to move together with the file it belongs to.
    WriteAll(dir / "save.db-wal", "wal garbage");

    engine::LogCapture log;
    testing::internal::CaptureStderr();
    // The returned store is dropped at once without a write, so no new save.db appears in the list
    // below.
    KeyValueStore::Open(file);
    testing::internal::GetCapturedStderr();

    // The full list also shows that the two original names are gone. The counter comes before the
    // -wal ending, so the kept pair still matches by name.
    EXPECT_EQ(FilesIn(dir.Path()),
              (std::vector<fs::path>{"save.db.broken-20261223-051700", "save.db.broken-20261223-051700-2",
                                     "save.db.broken-20261223-051700-2-wal"}));
    EXPECT_EQ(ReadAll(dir / "save.db.broken-20261223-051700"), "an earlier one");
    EXPECT_EQ(ReadAll(dir / "save.db.broken-20261223-051700-2-wal"), "wal garbage");
    EXPECT_TRUE(log.Contains((dir / "save.db.broken-20261223-051700-2").string()));
}

TEST(KeyValueStore, AnEmptyFileIsAnEmptyStore) {
    testsupport::TempDir dir;
    // SQLite accepts a file of zero bytes as an empty database, so nothing is moved aside and
    // nothing is logged.
    WriteAll(dir / "save.db", "");
    engine::LogCapture log;
    auto store = KeyValueStore::Open(dir / "save.db");
    store->SetInt("a", 1);
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_TRUE(log.Lines().empty());
    // Only the first entry is checked, because the store is still open and SQLite may have
    // companion files beside it; their longer names sort after save.db.
    EXPECT_EQ(FilesIn(dir.Path()).front(), "save.db");
}

TEST(KeyValueStore, AFolderInPlaceOfTheFileIsLeftAloneAndTheRunSavesNothing) {
    testsupport::ExpectLoggedErrors();
    testsupport::TempDir dir;
    // A folder is not moved aside like a foreign file. The store reports one error and keeps its
    // values in memory for this run.
    fs::create_directory(dir / "save.db");
    engine::LogCapture log;
    testing::internal::CaptureStderr();
    engine::Log::EnableConsole(engine::LogLevel::Warning);
    auto store = KeyValueStore::Open(dir / "save.db");
    engine::Log::DisableConsole();
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, (dir / "save.db").string()), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(stderrText, "[error] " + log.Lines()[0].text + "\n") << "printed once";
    store->SetInt("a", 1);  // kept for the run
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_TRUE(fs::is_directory(dir / "save.db"));
    // Still empty after SetInt, so nothing was written into the folder either.
    EXPECT_TRUE(fs::is_empty(dir / "save.db"));
}

namespace {

using testsupport::ReadCommitted;

}  // namespace

// A value of another type than the one read stays in the file, reads as
// absent, and is said once per key, naming the key and what it holds.
TEST(KeyValueStore, AValueOfAnotherTypeIsSaidOnceAndKept) {
    testsupport::TempDir dir;
    const fs::path file = dir / "save.db";
    // The temporary store creates the kv table and is closed at the end of the statement, before
    // RunSql adds rows that the store's own setters could not write.
    KeyValueStore::Open(file)->SetInt("Kept", 5);
    RunSql(file,
           "INSERT INTO kv VALUES('Text', 'abc'), ('Digits', '12'), ('Blob', x'00ff'), ('Real', 1.5), "
           "('Big', 4294967296), ('Null', NULL)");
    struct Case {
        const char* key;
        const char* found;
    };
    // What GetInt should say about each row. Digits stays text although it looks like a number,
    // and Big is 2^32, an integer that does not fit the 32 bits GetInt returns.
    const std::vector<Case> cases = {{"Text", "text"},
                                     {"Digits", "text"},
                                     {"Blob", "a blob"},
                                     {"Real", "a real number"},
                                     {"Big", "4294967296, beyond 32 bits"},
                                     {"Null", "null"}};

    engine::LogCapture log;
    auto store = KeyValueStore::Open(file);
    for (const Case& c : cases) {
        EXPECT_EQ(store->GetInt(c.key), std::nullopt) << c.key;
        EXPECT_EQ(store->GetInt(c.key), std::nullopt) << c.key;  // said once, not at every read
        // Builds the start of the expected message, for example "Real" holds a real number, with
        // the key in quotes.
        std::string said = "\"";
        said.append(c.key).append("\" holds ").append(c.found);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, said), 1) << c.key;
    }
    EXPECT_EQ(store->GetString("Kept"), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"Kept\" holds an integer, not text"), 1);
    // One line for each of the six cases and one for Kept, seven in all, although each case was
    // read twice.
    ASSERT_EQ(log.Lines().size(), cases.size() + 1);
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_NE(line.text.find(file.string()), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
    }

    // The failed GetString did no harm: the right getter still returns the number.
    EXPECT_EQ(store->GetInt("Kept"), 5);
    store.reset();
    store = KeyValueStore::Open(file);
    // After reopening, the rows can be read with the getters that fit them, so the refused reads
    // neither removed nor converted them.
    EXPECT_EQ(store->GetString("Text"), "abc");
    EXPECT_EQ(store->GetFloat("Real"), 1.5f);
    for (const Case& c : cases) EXPECT_TRUE(store->HasKey(c.key)) << c.key;
}

// A save a newer game wrote, with more columns in kv or more tables beside
// it, is read whenever kv has its key and value. It is written as long as a
// row can be added with a key and a value alone and a value keeps its type,
// and what else it holds stays; otherwise the run plays on it without saving.
TEST(KeyValueStore, ASaveOfANewerLayoutIsReadAndWhatItAddedIsKept) {
    struct Case {
        const char* name;
        const char* sql;  // run on a save holding LevelNumber 3 and CoinsCount 120
        bool written;
        const char* kept;  // counts what the newer game stored, after the run
        // For the extra column it is 2: both old rows keep their note, so changing CoinsCount must
        // update its row and not replace it, and the new Prop_1_Left row has none. For the default
        // it is 3, since the new row gets a stamp of 7 too.
        int keptCount;
    };
    // The last two layouts cannot be written. In one, a row of key and value alone breaks the NOT
    // NULL slot. In the other, an INTEGER column would turn a float such as 2.0 into an integer,
    // and nothing keeps a key from occurring twice.
    const Case cases[] = {
        {"an extra column", "ALTER TABLE kv ADD COLUMN note TEXT; UPDATE kv SET note = 'n'", true,
         "SELECT count(*) FROM kv WHERE note = 'n'", 2},
        {"an extra table", "CREATE TABLE quests(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO quests VALUES(1, 'q')",
         true, "SELECT count(*) FROM quests WHERE name = 'q'", 1},
        {"a required column with a default",
         "ALTER TABLE kv ADD COLUMN stamp INTEGER NOT NULL DEFAULT 7; CREATE INDEX kv_stamp ON kv(stamp)", true,
         "SELECT count(*) FROM kv WHERE stamp = 7", 3},
        {"a required column without a default",
         "CREATE TABLE kv2(key TEXT PRIMARY KEY NOT NULL, value, slot INTEGER NOT NULL);"
         "INSERT INTO kv2 SELECT key, value, 1 FROM kv; DROP TABLE kv; ALTER TABLE kv2 RENAME TO kv",
         false, "SELECT count(*) FROM kv WHERE slot = 1", 2},
        {"a typed value and no key",
         "CREATE TABLE kv2(key TEXT, value INTEGER); INSERT INTO kv2 SELECT key, value FROM kv; DROP TABLE kv;"
         "ALTER TABLE kv2 RENAME TO kv",
         false, "SELECT count(*) FROM kv", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const fs::path file = dir / "save.db";
        {
            auto store = KeyValueStore::Open(file);
            store->SetInt("LevelNumber", 3);
            store->SetInt("CoinsCount", 120);
        }
        RunSql(file, c.sql);
        // Taken after the layout change and before the store opens, as the state an unwritable
        // save must still have afterwards.
        const std::string before = ReadAll(file);

        engine::LogCapture log;
        {
            auto store = KeyValueStore::Open(file);
            EXPECT_EQ(store->GetInt("LevelNumber"), 3);
            EXPECT_EQ(store->GetInt("CoinsCount"), 120);
            store->SetInt("CoinsCount", 85);
            store->SetFloat("Prop_1_Left", 2.5f);
            // Holds in both branches: where the file may not be written, the run still reads its
            // own changes.
            EXPECT_EQ(store->GetInt("CoinsCount"), 85);
        }
        for (const fs::path& name : FilesIn(dir.Path()))
            EXPECT_EQ(name.string().find("broken"), std::string::npos) << "nothing kept aside";
        if (c.written) {
            // The text after << is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
            EXPECT_EQ(ReadCommitted(file, "CoinsCount"), 85);
            auto store = KeyValueStore::Open(file);
            EXPECT_EQ(store->GetFloat("Prop_1_Left"), 2.5f);
        } else {
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
            EXPECT_NE(log.Lines()[0].text.find(file.string() + " has a layout"), std::string::npos)
                << log.Lines()[0].text;
            EXPECT_EQ(ReadAll(file), before) << "not written";
        }
        // What the newer game stored is all there.
        sqlite3* db = nullptr;
        // A plain SQLite connection is used because the store itself reads nothing but kv.
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, c.kept, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(statement, 0), c.keptCount) << c.kept;
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }
}

namespace {

// A second connection to the save, as another program holds it.
class OtherProgram {
public:
    // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor.
    explicit OtherProgram(const fs::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &_db), SQLITE_OK); }
    // Closing also ends a transaction that is still open, so the lock goes even if Release was not
    // called.
    ~OtherProgram() { sqlite3_close(_db); }
    // The connection has one owner; a copy would close it a second time.
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    // Takes the write lock and keeps it until Release.
    void Lock() { ASSERT_EQ(sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK); }
    // Nothing was written under the lock, so rolling back gives it up without changing the file.
    void Release() { ASSERT_EQ(sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK); }

private:
    sqlite3* _db = nullptr;
};

}  // namespace

// A write that finds the file locked by another program does not wait for
// it: it is kept, reads see it, a transaction's writes stay together, and
// all of it reaches the file once the program lets go.
TEST(KeyValueStore, WritesThatFindTheFileLockedAreKeptAndWrittenLater) {
    testsupport::TempDir dir;
    const fs::path file = dir / "save.db";
    auto store = KeyValueStore::Open(file);
    store->SetInt("CoinsCount", 100);
    store->SetInt("Gone", 1);
    store->SetString("Name", "old");

    engine::LogCapture log;
    OtherProgram other(file);
    // From here the store cannot write. CoinsCount goes from 100 to 83 and then to 53 in the first
    // transaction; the 1 from the second is rolled back, so 53 is what must remain.
    other.Lock();
    store->SetInt("CoinsCount", 83);
    store->DeleteKey("Gone");
    store->SetString("Name", "new");
    store->BeginTransaction();
    store->SetInt("CoinsCount", 53);
    store->SetInt("SpotCurrentSum", 30);
    store->CommitTransaction();
    store->BeginTransaction();
    store->SetInt("CoinsCount", 1);
    // Discards only the writes of this transaction; those kept from before it stay.
    store->RollbackTransaction();
    // Returns false and keeps the writes when the lock is still held, so it can be called again
    // later.
    EXPECT_FALSE(store->WritePending()) << "still locked";

    EXPECT_TRUE(store->HasPendingWrites());
    EXPECT_EQ(store->GetInt("CoinsCount"), 53);
    EXPECT_EQ(store->GetInt("SpotCurrentSum"), 30);
    EXPECT_FALSE(store->HasKey("Gone"));
    EXPECT_EQ(store->GetString("Name"), "new");
    EXPECT_EQ(store->GetInt("Name"), std::nullopt);  // a kept value of another type reads as absent too
    // Another reader still sees the old number: the kept writes exist only in this store for now.
    EXPECT_EQ(ReadCommitted(file, "CoinsCount"), 100);
    // One warning covers all the writes made under this lock, not one for each.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, file.string() + " is locked by another program"), 1);

    other.Release();
    EXPECT_TRUE(store->WritePending());
    EXPECT_FALSE(store->HasPendingWrites());
    EXPECT_EQ(ReadCommitted(file, "CoinsCount"), 53);
    EXPECT_EQ(ReadCommitted(file, "SpotCurrentSum"), 30);
    EXPECT_EQ(ReadCommitted(file, "Gone"), std::nullopt);

    // Locked again: a delete of every key, then a write, kept in that order,
    // and written when the store closes.
    other.Lock();
    store->DeleteAll();
    // The order counts: if the delete were carried out last, LevelNumber would be lost with the
    // rest.
    store->SetInt("LevelNumber", 2);
    EXPECT_FALSE(store->HasKey("CoinsCount"));
    // The kept writes reached the file in between, so this is a new lock and gets a warning of its
    // own, which makes two in all.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is locked by another program"), 2) << "said again";
    other.Release();
    // No WritePending this time: closing alone must write what was kept.
    store.reset();
    store = KeyValueStore::Open(file);
    EXPECT_FALSE(store->HasKey("CoinsCount"));
    EXPECT_FALSE(store->HasKey("Name"));
    EXPECT_EQ(store->GetInt("LevelNumber"), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A save that another program holds locked when the game starts is refused
// in one line, and the file is left as it was.
TEST(KeyValueStore, ASaveAnotherProgramHoldsLockedIsRefusedWhenOpened) {
    testsupport::TempDir dir;
    const fs::path file = dir / "save.db";
    // Creates the save and closes it again, so that the other connection is the only one when it
    // takes the lock.
    KeyValueStore::Open(file)->SetInt("CoinsCount", 100);
    const std::string before = ReadAll(file);
    OtherProgram other(file);
    other.Lock();
    try {
        KeyValueStore::Open(file);
        // Reached only if Open did not throw.
        ADD_FAILURE() << "opened";
    } catch (const engine::SaveInUseError& e) {
        // The part in parentheses is SQLite's own text for a busy database.
        EXPECT_EQ(std::string(e.what()),
                  "save file \"" + file.string() + "\" is locked by another program (database is locked)");
    }
    EXPECT_EQ(ReadAll(file), before);
    other.Release();
    // The refusal leaves nothing behind: once the lock is gone, the same file opens with its old
    // value.
    EXPECT_EQ(KeyValueStore::Open(file)->GetInt("CoinsCount"), 100);
}

TEST(KeyValueStore, ATransactionsWritesReachTheFileTogetherOrNotAtAll) {
    testsupport::TempDir dir;
    const fs::path file = dir / "save.db";
    auto store = KeyValueStore::Open(file);
    store->SetInt("CoinsCount", 100);

    // Committed together; the store itself reads its writes at once.
    store->BeginTransaction();
    store->SetInt("CoinsCount", 83);
    store->SetInt("SpotCurrentSum", 17);
    EXPECT_TRUE(store->InTransaction());
    EXPECT_EQ(store->GetInt("CoinsCount"), 83);
    // ReadCommitted shows what others would see, still 100, while the store itself already answers
    // 83.
    EXPECT_EQ(ReadCommitted(file, "CoinsCount"), 100);
    EXPECT_EQ(ReadCommitted(file, "SpotCurrentSum"), std::nullopt);
    store->CommitTransaction();
    EXPECT_FALSE(store->InTransaction());
    EXPECT_EQ(ReadCommitted(file, "CoinsCount"), 83);
    EXPECT_EQ(ReadCommitted(file, "SpotCurrentSum"), 17);

    // Nested: only the outermost end commits.
    store->BeginTransaction();
    store->BeginTransaction();
    store->SetInt("Machine_WashIsOpen", 1);
    store->CommitTransaction();
    // The inner commit just closes its own level, so the file does not have the value yet.
    EXPECT_EQ(ReadCommitted(file, "Machine_WashIsOpen"), std::nullopt);
    store->SetInt("Machine_WashIsCreated", 1);
    store->CommitTransaction();
    EXPECT_EQ(ReadCommitted(file, "Machine_WashIsOpen"), 1);
    EXPECT_EQ(ReadCommitted(file, "Machine_WashIsCreated"), 1);

    // A rollback, at any depth, undoes the whole transaction.
    store->BeginTransaction();
    store->SetInt("CoinsCount", 66);
    store->BeginTransaction();
    store->SetInt("SpotCurrentSum", 34);
    store->RollbackTransaction();
    // Written after the inner rollback but still inside the outer transaction, so it is dropped
    // with the others.
    store->SetInt("LevelNumber", 2);
    // Each Begin needs its own end, even after an inner rollback. This one closes the outer level
    // but commits nothing.
    store->CommitTransaction();
    EXPECT_EQ(store->GetInt("CoinsCount"), 83);
    EXPECT_EQ(store->GetInt("SpotCurrentSum"), 17);
    EXPECT_FALSE(store->HasKey("LevelNumber"));
    EXPECT_EQ(ReadCommitted(file, "CoinsCount"), 83);

    // Writes after it are committed one by one again.
    store->SetInt("CoinsCount", 80);
    EXPECT_EQ(ReadCommitted(file, "CoinsCount"), 80);
    // With no transaction open, either end is an error in the caller and throws.
    EXPECT_THROW(store->CommitTransaction(), std::logic_error);
    EXPECT_THROW(store->RollbackTransaction(), std::logic_error);
}

TEST(KeyValueStore, ATransactionWithoutWritesCreatesNoFile) {
    testsupport::TempDir dir;
    auto store = KeyValueStore::Open(dir / "save.db");
    // Beginning and committing are not writes in themselves; with only a read in between, the file
    // is not created, unlike after DeleteAll on an empty store.
    store->BeginTransaction();
    EXPECT_EQ(store->GetInt("CoinsCount"), std::nullopt);
    store->CommitTransaction();
    EXPECT_FALSE(fs::exists(dir / "save.db"));
}

TEST(KeyValueStore, AProcessKilledInATransactionLeavesNoneOfItsWrites) {
    testsupport::TempDir dir;
    const fs::path file = dir / "save.db";
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = KeyValueStore::Open(file);
        // Committed by itself before the transaction starts, so it must survive while the hundred
        // keys after it must not.
        store->SetInt("before", 1);
        store->BeginTransaction();
        for (int i = 0; i < 100; ++i) store->SetInt("key" + std::to_string(i), i);
        // The transaction is still open at this point, and the kill leaves no chance to commit it
        // or roll it back.
        raise(SIGKILL);
        _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    // Opening the file again is enough to drop the unfinished transaction; no repair step is
    // called.
    auto store = KeyValueStore::Open(file);
    EXPECT_EQ(store->GetInt("before"), 1);
    for (int i = 0; i < 100; ++i) ASSERT_FALSE(store->HasKey("key" + std::to_string(i))) << i;
}

TEST(Prefs, StoreIsInMemoryUntilOneIsInstalled) {
    testsupport::TempDir dir;
    // The store behind Prefs is shared by the whole program, so this part counts on no earlier
    // test having left one installed.
    engine::Prefs::Store().SetInt("a", 1);
    EXPECT_TRUE(engine::Prefs::Store().File().empty());
    EXPECT_EQ(engine::Prefs::Store().GetInt("a"), 1);

    engine::Prefs::Use(KeyValueStore::Open(dir / "save.db"));
    EXPECT_EQ(engine::Prefs::Store().File(), dir / "save.db");
    // Installing a store replaces the one in memory, and its values are not carried over.
    EXPECT_FALSE(engine::Prefs::Store().HasKey("a"));

    // Lets go of the file before the temporary folder is removed, and later tests get a store in
    // memory again. That store starts empty: the "a" from above does not come back.
    engine::Prefs::Close();
    EXPECT_FALSE(engine::Prefs::Store().HasKey("a"));
}
