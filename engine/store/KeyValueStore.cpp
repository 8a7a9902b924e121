#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SafeText.h"
#include "engine/store/SaveLock.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Resets a statement and drops its bindings when a call is done with it, so
// bound views of the caller's strings never outlive the call.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        // Without the reset the next bind to this statement would be refused as misuse, and a
        // SELECT left on its row would keep its read transaction open.
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* _statement;
};

// Parameter indexes start at 1. The length is passed in bytes, so the text needs no terminating
// zero.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC: the statement is reset before the caller's string can go away.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// At the start a program's short write is let finish; a longer lock refuses the start.
constexpr int kOpenBusyWaitMs = 200;
// At the end of a run, what still waits for the lock may hold everything up a while.
constexpr int kCloseBusyWaitMs = 2000;

bool IsBusy(int code) { return (code & 0xff) == SQLITE_BUSY; }

std::string Lowercase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Whether a column declared with `type` keeps each value's own type (SQLite's
// affinity rules: only a column without a type, or a BLOB, converts nothing).
bool KeepsTypes(const std::string& type) {
    const std::string t = Lowercase(type);
    const auto has = [&](const char* part) { return t.find(part) != std::string::npos; };
    if (has("int") || has("char") || has("clob") || has("text")) return false;
    return t.empty() || has("blob");
}

std::string LockedMessage(const fs::path& file, const std::string& reason) {
    return "save file " + Quoted(file.string()) + " is locked by another program (" + reason + ")";
}

// Extended result codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and
// 267 & 0xff gives 11, SQLITE_CORRUPT.
bool IsForeignFileError(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Zero padding keeps four-digit years at 15 characters, so the names sort by time. Two calls
// within one second give the same stamp; MoveAside adds a counter for that.
std::string BrokenStamp() {
    const DateTime now = Clock::Now();
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

// Column text, never null (SQLite answers null for NULL values).
std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its byte count, so the count is that of the UTF-8 form. Building
    // the string from the count keeps zeros inside the text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                           : std::string();
}

// An SQLite file starts with this; checked before SQLite opens a file, so a
// file of someone else's is never touched (SQLite may create -shm files).
bool HasSqliteHeader(const fs::path& file) {
    static constexpr char Header[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    char bytes[sizeof(Header)] = {};
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) return true;  // unreadable: let SQLite say why
    const size_t read = std::fread(bytes, 1, sizeof(bytes), in);
    std::fclose(in);
    // An empty file passes, because SQLite takes it for an empty database. A file of 1 to 15 bytes
    // is too short for the header and fails.
    return read == 0 || (read == sizeof(bytes) && std::memcmp(bytes, Header, sizeof(bytes)) == 0);
}

// Whether this process may write the file and create its journal beside it.
// Root may write anything but a read-only file system, and access() says so.
bool IsReadOnly(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return access(file.c_str(), W_OK) != 0 || access(folder.c_str(), W_OK) != 0;
}

// Whether the first write could create `file` (and the folders it needs).
bool CanCreate(const fs::path& file) {
    std::error_code ec;
    fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // Climbs to the nearest folder that exists: for /data/game/saves/a.db with only /data present
    // it tests /data. The root is its own parent, so that comparison ends the loop there.
    while (!fs::exists(folder, ec) && folder.has_parent_path() && folder.parent_path() != folder) {
        folder = folder.parent_path();
    }
    return access(folder.c_str(), W_OK) == 0;
}

// A file name as an SQLite URI path: everything but plain characters escaped.
std::string UriPath(const fs::path& file) {
    std::string uri = "file:";
    for (const char character : fs::absolute(file).string()) {
        // isalnum is undefined for negative values, which a plain char may hold for bytes above
        // 127.
        const auto c = static_cast<unsigned char>(character);
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += fmt::format("%{:02X}", c);
        }
    }
    return uri;
}

// SQLite's integrity report may run over several lines: one, and short.
std::string OneLine(const std::string& text) {
    constexpr size_t Longest = 120;
    std::string line;
    for (const char c : text) {
        // The cut comes only when more text follows: 120 characters are returned whole, 121 become
        // the first 120 plus "...".
        if (line.size() >= Longest) return line + "...";
        line += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
    }
    return line;
}

const char* TypeName(int type) {
    switch (type) {
        case SQLITE_INTEGER: return "an integer";
        case SQLITE_FLOAT: return "a real number";
        case SQLITE_TEXT: return "text";
        case SQLITE_BLOB: return "a blob";
        default: return "null";
    }
}

// The side files count as well, since MoveAside renames them to the same base name and a rename
// would replace what is there.
bool AnyExists(const std::string& base) {
    std::error_code ec;
    return fs::exists(base, ec) || fs::exists(base + "-wal", ec) || fs::exists(base + "-shm", ec);
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& file) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(file));
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        if (CanCreate(file)) return store;  // created by the first write
        store->FallBackToMemory(
            LogLevel::Warning,
            fmt::format("Save file {} cannot be created (its folder is read-only): playing without saving.",
                        ShortPath(file.string())));
        return store;
    }

    std::string reason;
    if (fs::is_regular_file(file, ec) && IsReadOnly(file)) {
        const AttachResult copied = store->AttachReadOnlyCopy(reason);
        if (copied == AttachResult::Locked) {
            store->Detach(false);
            throw SaveInUseError(LockedMessage(file, reason));
        }
        if (copied == AttachResult::Ok) {
            Log::Warning(fmt::format("Save file {} is read-only: playing on what it holds, without saving.",
                                     ShortPath(file.string())));
        } else {
            store->Detach(false);
            store->FallBackToMemory(
                LogLevel::Warning,
                fmt::format("Save file {} is read-only and not a readable store ({}): playing without saving.",
                            ShortPath(file.string()), reason));
        }
        return store;
    }

    switch (store->Attach(false, reason)) {
        case AttachResult::Ok: break;
        case AttachResult::Locked: store->Detach(false); throw SaveInUseError(LockedMessage(file, reason));
        case AttachResult::Unwritable:
            store->Detach(false);
            if (store->AttachReadOnlyCopy(reason) == AttachResult::Ok) {
                Log::Warning(
                    fmt::format("Save file {} has a layout this game cannot write to ({}): playing on what it "
                                "holds, without saving.",
                                file.string(), reason));
            } else {
                store->Detach(false);
                store->FallBackToMemory(
                    LogLevel::Warning,
                    fmt::format("Save file {} has a layout this game cannot write to and could not be read ({}): "
                                "playing without saving.",
                                file.string(), reason));
            }
            break;
        case AttachResult::NotOurs:
            store->Detach(true);
            store->MoveAside(reason);
            break;
        case AttachResult::Failed:
            store->Detach(false);
            store->FallBackToMemory(LogLevel::Error,
                                    fmt::format("Cannot open save file {}: {}; progress of this run will not be saved.",
                                                ShortPath(file.string()), reason));
            break;
    }
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(fs::path()));
    // Set before Attach, which otherwise would run its file checks and open the empty path.
    store->_inMemory = true;
    std::string reason;
    if (store->Attach(true, reason) != AttachResult::Ok) {
        // Only an out-of-memory condition gets here.
        throw std::runtime_error("cannot create an in-memory store: " + reason);
    }
    return store;
}

KeyValueStore::~KeyValueStore() {
    if (!_pending.Empty() && !WritePending(kCloseBusyWaitMs)) {
        Log::Error(
            fmt::format("Save file {} is still locked by another program: {} changes of this run could not be "
                        "written.",
                        FileName(), _pending.values.size() + (_pending.cleared ? 1 : 0)));
    }
    Detach(false);
}

KeyValueStore::AttachResult KeyValueStore::Attach(bool create, std::string& reason) {
    std::error_code ec;
    if (!_inMemory && fs::exists(_file, ec) && !fs::is_regular_file(_file, ec)) {
        reason = "it is not a regular file";
        return AttachResult::Failed;
    }
    if (!_inMemory && fs::exists(_file, ec) && !HasSqliteHeader(_file)) {
        reason = "file is not a database";
        return AttachResult::NotOurs;
    }
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (create) flags |= SQLITE_OPEN_CREATE;
    const std::string name = _inMemory ? std::string(":memory:") : _file.string();
    const int rc = sqlite3_open_v2(name.c_str(), &_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        reason = _db != nullptr ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        return AttachResult::Failed;
    }
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, kOpenBusyWaitMs);
    if (!_inMemory) {
        bool writable = true;
        const AttachResult checked = Check(reason, writable);
        if (checked != AttachResult::Ok) return checked;
        if (!writable) return AttachResult::Unwritable;
    }
    const AttachResult prepared = PrepareStatements(reason);
    if (prepared != AttachResult::Ok) return prepared;
    if (!_inMemory) {
        // A program in the middle of a write holds the lock that every write of
        // the game needs: refuse the start rather than keep each write waiting.
        const int begun = Execute("BEGIN IMMEDIATE");
        if (IsBusy(begun)) {
            reason = sqlite3_errmsg(_db);
            return AttachResult::Locked;
        }
        if (begun == SQLITE_OK) Execute("ROLLBACK");
    }
    sqlite3_busy_timeout(_db, kBusyWaitMs);
    return AttachResult::Ok;
}

KeyValueStore::AttachResult KeyValueStore::AttachReadOnlyCopy(std::string& reason) {
    if (!HasSqliteHeader(_file)) {
        reason = "file is not a database";
        return AttachResult::NotOurs;
    }
    // A store in WAL mode needs its shared-memory file beside it, which a
    // read-only folder may not hold; then the file alone is read as it is.
    AttachResult checked = AttachResult::Failed;
    for (const bool immutable : {false, true}) {
        Detach(false);
        const std::string name = immutable ? UriPath(_file) + "?immutable=1" : _file.string();
        const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | (immutable ? SQLITE_OPEN_URI : 0);
        const int rc = sqlite3_open_v2(name.c_str(), &_db, flags, nullptr);
        if (rc != SQLITE_OK) {
            reason = _db != nullptr ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
            continue;
        }
        sqlite3_extended_result_codes(_db, 1);
        sqlite3_busy_timeout(_db, kOpenBusyWaitMs);
        bool writable = true;  // read, not written, here
        checked = Check(reason, writable);
        if (checked != AttachResult::Failed) break;
    }
    if (checked != AttachResult::Ok && checked != AttachResult::Unwritable) return checked;

    // Copy every row, each value with its own type, into a store in memory.
    sqlite3* source = _db;
    _db = nullptr;
    _inMemory = true;
    AttachResult result = Attach(true, reason);
    sqlite3_stmt* rows = nullptr;
    const bool hasTable = sqlite3_prepare_v2(source, "SELECT key, value FROM kv", -1, &rows, nullptr) == SQLITE_OK;
    int rc = SQLITE_DONE;
    while (result == AttachResult::Ok && hasTable && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
        StatementUse use(_set);
        sqlite3_bind_value(_set, 1, sqlite3_column_value(rows, 0));
        sqlite3_bind_value(_set, 2, sqlite3_column_value(rows, 1));
        if (sqlite3_step(_set) != SQLITE_DONE) rc = SQLITE_ERROR;
    }
    if (result == AttachResult::Ok && rc != SQLITE_DONE) {
        reason = sqlite3_errmsg(source);
        result = AttachResult::Failed;
    }
    sqlite3_finalize(rows);
    sqlite3_close(source);
    return result;
}

KeyValueStore::AttachResult KeyValueStore::Check(std::string& reason, bool& writable) {
    auto failure = [&](int code) {
        reason = sqlite3_errmsg(_db);
        if (IsBusy(code)) return AttachResult::Locked;
        return IsForeignFileError(code) ? AttachResult::NotOurs : AttachResult::Failed;
    };
    sqlite3_stmt* statement = nullptr;

    // Look before touching anything: even switching the journal mode writes to the file.
    int rc = sqlite3_prepare_v2(_db, "PRAGMA integrity_check", -1, &statement, nullptr);
    if (rc != SQLITE_OK) return failure(rc);
    rc = sqlite3_step(statement);
    const std::string verdict = rc == SQLITE_ROW ? ColumnText(statement, 0) : std::string();
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW) return failure(rc);
    if (verdict != "ok") {
        reason = "integrity check failed: " + OneLine(verdict);
        return AttachResult::NotOurs;
    }

    int objects = 0;
    bool isTable = false;
    rc = sqlite3_prepare_v2(_db, "SELECT count(*), coalesce(sum(name = 'kv' AND type = 'table'), 0) FROM sqlite_master",
                            -1, &statement, nullptr);
    if (rc != SQLITE_OK) return failure(rc);
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        objects = sqlite3_column_int(statement, 0);
        isTable = sqlite3_column_int(statement, 1) == 1;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW) return failure(rc);
    if (objects == 0) return AttachResult::Ok;

    // Ours is kv(key PRIMARY KEY, value without a declared type, so every
    // value keeps the type it was written with). A newer game's may have more
    // columns, and more tables beside it: whatever has a key and a value is
    // read. It is written as long as a row can be added with a key and a value
    // alone, and a value keeps its type; what else the file holds stays as it is.
    bool hasKey = false;
    bool hasValue = false;
    bool keyIsTheKey = false;
    bool valueKeepsTypes = false;
    bool othersOptional = true;
    int keyColumns = 0;
    if (isTable) {
        rc = sqlite3_prepare_v2(
            _db, "SELECT name, type, pk, \"notnull\", dflt_value IS NOT NULL FROM pragma_table_info('kv')", -1,
            &statement, nullptr);
        if (rc != SQLITE_OK) return failure(rc);
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const std::string column = Lowercase(ColumnText(statement, 0));
            const std::string type = ColumnText(statement, 1);
            const int pk = sqlite3_column_int(statement, 2);
            const bool required = sqlite3_column_int(statement, 3) != 0 && sqlite3_column_int(statement, 4) == 0;
            if (pk > 0) ++keyColumns;
            if (column == "key") {
                hasKey = true;
                keyIsTheKey = pk == 1;
            } else if (column == "value") {
                hasValue = true;
                valueKeepsTypes = pk == 0 && KeepsTypes(type);
            } else if (required || pk > 0) {
                othersOptional = false;
            }
        }
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE) return failure(rc);
    }
    if (!(isTable && hasKey && hasValue)) {
        reason = "an SQLite database without a usable kv table";
        return AttachResult::NotOurs;
    }
    writable = keyIsTheKey && keyColumns == 1 && valueKeepsTypes && othersOptional;
    if (!writable) reason = "its kv table has another key, a typed value or columns that need a value";
    return AttachResult::Ok;
}

KeyValueStore::AttachResult KeyValueStore::PrepareStatements(std::string& reason) {
    // WAL with synchronous=NORMAL: a commit is in the log before the call
    // returns, so a killed process loses nothing; only a power cut may drop the
    // last commits. Full sync would cost a disk flush on every coin.
    char* error = nullptr;
    const int rc = sqlite3_exec(_db,
                                "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                                "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value)",
                                nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        reason = error != nullptr ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        return IsBusy(rc) ? AttachResult::Locked : AttachResult::Failed;
    }

    if (!Prepare(_get, "SELECT value FROM kv WHERE key = ?1", reason) ||
        !Prepare(_set,
                 "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 reason) ||
        !Prepare(_delete, "DELETE FROM kv WHERE key = ?1", reason) || !Prepare(_deleteAll, "DELETE FROM kv", reason)) {
        return IsBusy(sqlite3_errcode(_db)) ? AttachResult::Locked : AttachResult::Failed;
    }
    return AttachResult::Ok;
}

bool KeyValueStore::Prepare(sqlite3_stmt*& statement, const char* sql, std::string& reason) {
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK) return true;
    reason = sqlite3_errmsg(_db);
    return false;
}

// Can be called in any state, also twice: finalizing null does nothing and a null _db ends it
// early. Statements go before the connection, or the close would be refused. _transactionDepth is
// kept, so a transaction the caller has begun carries over to the next connection.
void KeyValueStore::Detach(bool discardWal) {
    for (sqlite3_stmt** statement : {&_get, &_set, &_delete, &_deleteAll}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    _transactionOpen = false;  // closing rolls back what was not committed
    if (_db == nullptr) return;
    // A rejected file is moved aside as it is: no checkpoint into it on close.
    if (discardWal) sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    sqlite3_close(_db);
    _db = nullptr;
}

bool KeyValueStore::EnsureWritable() {
    if (_db != nullptr) return true;
    if (_inMemory) return false;
    std::error_code ec;
    if (!_file.parent_path().empty()) fs::create_directories(_file.parent_path(), ec);
    if (ec) {
        FallBackToMemory(
            LogLevel::Error,
            fmt::format("Cannot create the folder of save file {}: {}; progress of this run will not be saved.",
                        ShortPath(_file.string()), ec.message()));
        return _db != nullptr;
    }
    std::string reason;
    AttachResult result = Attach(true, reason);
    if (result == AttachResult::NotOurs) {
        // Someone put a file there since we looked.
        Detach(true);
        if (!MoveAside(reason)) return _db != nullptr;
        result = Attach(true, reason);
    }
    if (result != AttachResult::Ok) {
        Detach(false);
        FallBackToMemory(LogLevel::Error,
                         fmt::format("Cannot create save file {}: {}; progress of this run will not be saved.",
                                     ShortPath(_file.string()), reason));
    }
    return _db != nullptr;
}

bool KeyValueStore::MoveAside(const std::string& reason) {
    const std::string original = _file.string();
    const std::string base = original + ".broken-" + BrokenStamp();
    std::string kept = base;
    for (int counter = 2; AnyExists(kept); ++counter) kept = base + "-" + std::to_string(counter);

    std::error_code ec;
    fs::rename(original, kept, ec);
    if (ec) {
        FallBackToMemory(LogLevel::Error,
                         fmt::format("Save file {} is not a readable store ({}) and could not be moved to {}: {}; "
                                     "progress of this run will not be saved.",
                                     ShortPath(original), reason, ShortPath(kept), ec.message()));
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(original + suffix, ec)) fs::rename(original + suffix, kept + suffix, ec);
    }
    Log::Warning(fmt::format("Save file {} is not a readable store ({}); kept it as {} and started an empty store.",
                             ShortPath(original), reason, ShortPath(kept)));
    return true;
}

// The message goes to the log alone: the console shows log lines already.
void KeyValueStore::FallBackToMemory(LogLevel level, const std::string& message) {
    Log::Write(level, message);
    _inMemory = true;
    std::string reason;
    if (Attach(true, reason) != AttachResult::Ok) Detach(false);
}

// --- writes ---------------------------------------------------------------
//
// A write goes to the file at once, unless another program holds the file's
// lock longer than kBusyWaitMs: then it is kept (in _pending, or with its
// transaction in _transaction) and reads see it, and WritePending writes what
// is kept on a later frame, in one transaction. While anything is kept, later
// writes are kept behind it, so they reach the file in the order they were made.

void KeyValueStore::Changes::Set(std::string_view key, std::optional<Value> value) {
    const auto found = values.find(key);
    if (found != values.end()) {
        found->second = std::move(value);
    } else {
        values.emplace(std::string(key), std::move(value));
    }
}

void KeyValueStore::Changes::Clear() {
    cleared = true;
    values.clear();
}

void KeyValueStore::Changes::Merge(const Changes& later) {
    if (later.cleared) Clear();
    for (const auto& [key, value] : later.values) Set(key, value);
}

bool KeyValueStore::StartTransaction() {
    if (_transactionKept) return false;
    if (_transactionOpen) return true;
    if (!_pending.Empty()) {
        _transactionKept = true;  // behind what already waits
        return false;
    }
    // Begun at the first write, so a transaction that writes nothing creates
    // no file; IMMEDIATE takes the write lock at once.
    const int rc = Execute("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
        _transactionOpen = true;
        return true;
    }
    if (IsBusy(rc)) {
        _transactionKept = true;
        SayLocked();
    } else {
        ReportFailure("begin a transaction for", "(several keys)");
    }
    return false;
}

void KeyValueStore::Write(bool everything, std::string_view key, std::optional<Value> value) {
    if (!EnsureWritable()) return;
    if (_transactionDepth > 0) {
        // Kept to the end too, so that a commit the lock refuses can be made later.
        if (everything) {
            _transaction.Clear();
        } else {
            _transaction.Set(key, value);
        }
        if (!StartTransaction()) return;
        const int rc = everything ? StoreClear() : Store(key, value);
        if (IsBusy(rc)) {
            Execute("ROLLBACK");
            _transactionOpen = false;
            _transactionKept = true;
            SayLocked();
        } else if (rc != SQLITE_DONE) {
            ReportFailure("write", everything ? "(every key)" : key);
        }
        return;
    }
    if (_pending.Empty()) {
        // Outside a transaction the statement is its own, committed when it is done.
        const int rc = everything ? StoreClear() : Store(key, value);
        if (rc == SQLITE_DONE) return;
        if (!IsBusy(rc)) {
            ReportFailure("write", everything ? "(every key)" : key);
            return;
        }
        SayLocked();
    }
    if (everything) {
        _pending.Clear();
    } else {
        _pending.Set(key, std::move(value));
    }
}

int KeyValueStore::Store(std::string_view key, const std::optional<Value>& value) {
    sqlite3_stmt* statement = value ? _set : _delete;
    StatementUse use(statement);
    BindText(statement, 1, key);
    if (value) {
        if (const auto* number = std::get_if<int32_t>(&*value)) {
            sqlite3_bind_int(statement, 2, *number);
        } else if (const auto* real = std::get_if<float>(&*value)) {
            sqlite3_bind_double(statement, 2, static_cast<double>(*real));
        } else {
            BindText(statement, 2, std::get<std::string>(*value));
        }
    }
    return sqlite3_step(statement);
}

int KeyValueStore::StoreClear() {
    StatementUse use(_deleteAll);
    return sqlite3_step(_deleteAll);
}

void KeyValueStore::SayLocked() {
    if (_lockSaid) return;
    _lockSaid = true;
    Log::Warning(
        fmt::format("Save file {} is locked by another program: the game's changes are kept and written "
                    "once it lets go.",
                    FileName()));
}

bool KeyValueStore::WritePending(int busyWaitMs) {
    if (_pending.Empty()) return true;
    if (_db == nullptr || _transactionDepth > 0) return false;
    sqlite3_busy_timeout(_db, busyWaitMs);
    int rc = Execute("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
        if (_pending.cleared) rc = StoreClear();
        for (auto it = _pending.values.begin(); it != _pending.values.end() && (rc == SQLITE_OK || rc == SQLITE_DONE);
             ++it) {
            rc = Store(it->first, it->second);
        }
        if (rc == SQLITE_OK || rc == SQLITE_DONE) rc = Execute("COMMIT");
        if (rc != SQLITE_OK) {
            if (!IsBusy(rc) && !_pendingFailureSaid) {
                _pendingFailureSaid = true;
                ReportFailure("write the kept changes to", "(several keys)");
            }
            Execute("ROLLBACK");
        }
    }
    sqlite3_busy_timeout(_db, kBusyWaitMs);
    if (rc != SQLITE_OK) return false;
    Log::Info(fmt::format("Save file {}: the changes kept while it was locked are written.", FileName()));
    _pending = Changes();
    _lockSaid = false;
    _pendingFailureSaid = false;
    return true;
}

void KeyValueStore::SetInt(std::string_view key, int32_t value) { Write(false, key, Value(value)); }

void KeyValueStore::SetFloat(std::string_view key, float value) { Write(false, key, Value(value)); }

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Write(false, key, Value(std::string(value)));
}

void KeyValueStore::DeleteKey(std::string_view key) { Write(false, key, std::nullopt); }

void KeyValueStore::DeleteAll() { Write(true, "", std::nullopt); }

// Only counts; the BEGIN itself is left to BeginWrite.
void KeyValueStore::BeginTransaction() { ++_transactionDepth; }

void KeyValueStore::CommitTransaction() { EndTransaction(true); }

void KeyValueStore::RollbackTransaction() { EndTransaction(false); }

void KeyValueStore::EndTransaction(bool commit) {
    if (_transactionDepth == 0) throw std::logic_error("KeyValueStore: a transaction was ended that was not begun");
    if (!commit) _rollbackOnly = true;
    if (--_transactionDepth > 0) return;
    const bool rollback = _rollbackOnly;
    const bool kept = _transactionKept;
    const bool open = _transactionOpen;
    Changes written = std::move(_transaction);
    _transaction = Changes();
    _rollbackOnly = false;
    _transactionKept = false;
    _transactionOpen = false;
    if (rollback) {
        if (open) Execute("ROLLBACK");
        return;
    }
    if (kept) {
        _pending.Merge(written);
        return;
    }
    if (!open) return;
    const int rc = Execute("COMMIT");
    if (rc == SQLITE_OK) return;
    if (IsBusy(rc)) {
        SayLocked();
        _pending.Merge(written);
    } else {
        ReportFailure("commit", "(several keys)");
    }
    Execute("ROLLBACK");
}

int KeyValueStore::Execute(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr); }

// Takes the text from the connection's latest error, so it has to be called before any other
// SQLite call on it.
void KeyValueStore::ReportFailure(const char* action, std::string_view key) const {
    Log::Error(fmt::format("Cannot {} key \"{}\" in save file {}: {}", action, key, FileName(), sqlite3_errmsg(_db)));
}

std::string KeyValueStore::FileName() const {
    return _file.empty() ? std::string("(in memory)") : ShortPath(_file.string());
}

// On true, _get stands on the row and the caller reads the value from it; the caller's
// StatementUse must outlive that read.
bool KeyValueStore::StepToValue(std::string_view key, int wantedType, const char* wanted) const {
    BindText(_get, 1, key);
    const int rc = sqlite3_step(_get);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) ReportFailure("read", key);
        return false;
    }
    // Asked before the value is fetched, since a conversion by a column call would make the
    // reported type meaningless.
    const int type = sqlite3_column_type(_get, 0);
    if (type == wantedType) return true;
    WarnUnreadable(key, TypeName(type), wanted);
    return false;
}

// One set serves all getters, so a key is reported once per store object, even if it is later read
// as another type.
void KeyValueStore::WarnUnreadable(std::string_view key, std::string_view found, const char* wanted) const {
    if (_warnedKeys.count(key) != 0) return;
    _warnedKeys.emplace(key);
    Log::Warning(fmt::format("Save file {}: \"{}\" holds {}, not {}; read as absent until the game saves it again.",
                             FileName(), key, found, wanted));
}

std::optional<std::optional<KeyValueStore::Value>> KeyValueStore::Kept(std::string_view key) const {
    // The open transaction's writes are the newest, then those that wait.
    for (const Changes* changes : {&_transaction, &_pending}) {
        const auto found = changes->values.find(key);
        if (found != changes->values.end()) return found->second;
        if (changes->cleared) return std::optional<Value>();
    }
    return std::nullopt;
}

template <class T>
std::optional<T> KeyValueStore::KeptAs(std::string_view key, const std::optional<Value>& value,
                                       const char* wanted) const {
    if (!value) return std::nullopt;
    if (const T* held = std::get_if<T>(&*value)) return *held;
    const char* found = std::holds_alternative<int32_t>(*value) ? "an integer"
                        : std::holds_alternative<float>(*value) ? "a real number"
                                                                : "text";
    WarnUnreadable(key, found, wanted);
    return std::nullopt;
}

std::optional<int32_t> KeyValueStore::GetInt(std::string_view key) const {
    if (_db == nullptr) return std::nullopt;
    if (const auto kept = Kept(key)) return KeptAs<int32_t>(key, *kept, "an integer");
    StatementUse use(_get);
    if (!StepToValue(key, SQLITE_INTEGER, "an integer")) return std::nullopt;
    const sqlite3_int64 value = sqlite3_column_int64(_get, 0);
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        WarnUnreadable(key, fmt::format("{}, beyond 32 bits", value), "a 32-bit integer");
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

std::optional<float> KeyValueStore::GetFloat(std::string_view key) const {
    if (_db == nullptr) return std::nullopt;
    if (const auto kept = Kept(key)) return KeptAs<float>(key, *kept, "a real number");
    StatementUse use(_get);
    if (!StepToValue(key, SQLITE_FLOAT, "a real number")) return std::nullopt;
    return static_cast<float>(sqlite3_column_double(_get, 0));
}

std::optional<std::string> KeyValueStore::GetString(std::string_view key) const {
    if (_db == nullptr) return std::nullopt;
    if (const auto kept = Kept(key)) return KeptAs<std::string>(key, *kept, "text");
    StatementUse use(_get);
    if (!StepToValue(key, SQLITE_TEXT, "text")) return std::nullopt;
    return ColumnText(_get, 0);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    if (_db == nullptr) return false;
    if (const auto kept = Kept(key)) return kept->has_value();
    StatementUse use(_get);
    BindText(_get, 1, key);
    const int rc = sqlite3_step(_get);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("read", key);
    return rc == SQLITE_ROW;
}

}  // namespace engine
