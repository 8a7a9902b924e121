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

namespace engine {

namespace fs = std::filesystem;

namespace {

// Resets a statement and drops its bindings when a call is done with it, so
// bound views of the caller's strings never outlive the call.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* _statement;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC: the statement is reset before the caller's string can go away.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

bool IsForeignFileError(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string BrokenStamp() {
    const DateTime now = Clock::Now();
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

// Column text, never null (SQLite answers null for NULL values).
std::string ColumnText(sqlite3_stmt* statement, int column) {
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
    while (!fs::exists(folder, ec) && folder.has_parent_path() && folder.parent_path() != folder) {
        folder = folder.parent_path();
    }
    return access(folder.c_str(), W_OK) == 0;
}

// A file name as an SQLite URI path: everything but plain characters escaped.
std::string UriPath(const fs::path& file) {
    std::string uri = "file:";
    for (const char character : fs::absolute(file).string()) {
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
        if (store->AttachReadOnlyCopy(reason) == AttachResult::Ok) {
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
    store->_inMemory = true;
    std::string reason;
    if (store->Attach(true, reason) != AttachResult::Ok) {
        // Only an out-of-memory condition gets here.
        throw std::runtime_error("cannot create an in-memory store: " + reason);
    }
    return store;
}

KeyValueStore::~KeyValueStore() { Detach(false); }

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
    sqlite3_busy_timeout(_db, 2000);
    if (!_inMemory) {
        const AttachResult checked = Check(reason);
        if (checked != AttachResult::Ok) return checked;
    }
    return PrepareStatements(reason);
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
        checked = Check(reason);
        if (checked != AttachResult::Failed) break;
    }
    if (checked != AttachResult::Ok) return checked;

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

KeyValueStore::AttachResult KeyValueStore::Check(std::string& reason) {
    auto failure = [&](int code) {
        reason = sqlite3_errmsg(_db);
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

    // Ours is exactly kv(key PRIMARY KEY, value without a declared type, so
    // every value keeps the type it was written with).
    bool keyOk = false;
    bool valueOk = false;
    int columns = 0;
    if (isTable) {
        rc = sqlite3_prepare_v2(_db, "SELECT name, type, pk FROM pragma_table_info('kv')", -1, &statement, nullptr);
        if (rc != SQLITE_OK) return failure(rc);
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            ++columns;
            const std::string column = ColumnText(statement, 0);
            const std::string type = ColumnText(statement, 1);
            const int pk = sqlite3_column_int(statement, 2);
            if (column == "key" && pk == 1) keyOk = true;
            if (column == "value" && pk == 0 && type.empty()) valueOk = true;
        }
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE) return failure(rc);
    }
    if (!(isTable && keyOk && valueOk && columns == 2)) {
        reason = "an SQLite database without a usable kv table";
        return AttachResult::NotOurs;
    }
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
        return AttachResult::Failed;
    }

    if (!Prepare(_get, "SELECT value FROM kv WHERE key = ?1", reason) ||
        !Prepare(_set,
                 "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 reason) ||
        !Prepare(_delete, "DELETE FROM kv WHERE key = ?1", reason) || !Prepare(_deleteAll, "DELETE FROM kv", reason)) {
        return AttachResult::Failed;
    }
    return AttachResult::Ok;
}

bool KeyValueStore::Prepare(sqlite3_stmt*& statement, const char* sql, std::string& reason) {
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK) return true;
    reason = sqlite3_errmsg(_db);
    return false;
}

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

bool KeyValueStore::BeginWrite() {
    if (!EnsureWritable()) return false;
    if (_transactionDepth > 0 && !_transactionOpen) {
        // Begun at the first write, so a transaction that writes nothing
        // creates no file; IMMEDIATE takes the write lock at once.
        if (!Execute("BEGIN IMMEDIATE")) {
            ReportFailure("begin a transaction for", "(several keys)");
            return false;
        }
        _transactionOpen = true;
    }
    return true;
}

void KeyValueStore::SetInt(std::string_view key, int32_t value) {
    if (!BeginWrite()) return;
    StatementUse use(_set);
    BindText(_set, 1, key);
    sqlite3_bind_int(_set, 2, value);
    RunWrite(_set, key);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    if (!BeginWrite()) return;
    StatementUse use(_set);
    BindText(_set, 1, key);
    sqlite3_bind_double(_set, 2, static_cast<double>(value));
    RunWrite(_set, key);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    if (!BeginWrite()) return;
    StatementUse use(_set);
    BindText(_set, 1, key);
    BindText(_set, 2, value);
    RunWrite(_set, key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (!BeginWrite()) return;
    StatementUse use(_delete);
    BindText(_delete, 1, key);
    RunWrite(_delete, key);
}

void KeyValueStore::DeleteAll() {
    if (!BeginWrite()) return;
    StatementUse use(_deleteAll);
    RunWrite(_deleteAll, "(every key)");
}

void KeyValueStore::RunWrite(sqlite3_stmt* statement, std::string_view key) {
    // Outside a transaction the statement is its own, committed when it is done.
    if (sqlite3_step(statement) != SQLITE_DONE) ReportFailure("write", key);
}

void KeyValueStore::BeginTransaction() { ++_transactionDepth; }

void KeyValueStore::CommitTransaction() { EndTransaction(true); }

void KeyValueStore::RollbackTransaction() { EndTransaction(false); }

void KeyValueStore::EndTransaction(bool commit) {
    if (_transactionDepth == 0) throw std::logic_error("KeyValueStore: a transaction was ended that was not begun");
    if (!commit) _rollbackOnly = true;
    if (--_transactionDepth > 0) return;
    const bool rollback = _rollbackOnly;
    _rollbackOnly = false;
    if (!_transactionOpen) return;
    _transactionOpen = false;
    if (rollback) {
        Execute("ROLLBACK");
    } else if (!Execute("COMMIT")) {
        ReportFailure("commit", "(several keys)");
        Execute("ROLLBACK");
    }
}

bool KeyValueStore::Execute(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void KeyValueStore::ReportFailure(const char* action, std::string_view key) const {
    Log::Error(fmt::format("Cannot {} key \"{}\" in save file {}: {}", action, key, FileName(), sqlite3_errmsg(_db)));
}

std::string KeyValueStore::FileName() const {
    return _file.empty() ? std::string("(in memory)") : ShortPath(_file.string());
}

bool KeyValueStore::StepToValue(std::string_view key, int wantedType, const char* wanted) const {
    BindText(_get, 1, key);
    const int rc = sqlite3_step(_get);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) ReportFailure("read", key);
        return false;
    }
    const int type = sqlite3_column_type(_get, 0);
    if (type == wantedType) return true;
    WarnUnreadable(key, TypeName(type), wanted);
    return false;
}

void KeyValueStore::WarnUnreadable(std::string_view key, std::string_view found, const char* wanted) const {
    if (_warnedKeys.count(key) != 0) return;
    _warnedKeys.emplace(key);
    Log::Warning(fmt::format("Save file {}: \"{}\" holds {}, not {}; read as absent until the game saves it again.",
                             FileName(), key, found, wanted));
}

std::optional<int32_t> KeyValueStore::GetInt(std::string_view key) const {
    if (_db == nullptr) return std::nullopt;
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
    StatementUse use(_get);
    if (!StepToValue(key, SQLITE_FLOAT, "a real number")) return std::nullopt;
    return static_cast<float>(sqlite3_column_double(_get, 0));
}

std::optional<std::string> KeyValueStore::GetString(std::string_view key) const {
    if (_db == nullptr) return std::nullopt;
    StatementUse use(_get);
    if (!StepToValue(key, SQLITE_TEXT, "text")) return std::nullopt;
    return ColumnText(_get, 0);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    if (_db == nullptr) return false;
    StatementUse use(_get);
    BindText(_get, 1, key);
    const int rc = sqlite3_step(_get);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("read", key);
    return rc == SQLITE_ROW;
}

}  // namespace engine
