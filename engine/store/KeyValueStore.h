#pragma once
// The platform key-value store: string keys, each holding one integer, float
// or string, kept in an SQLite file.
//
// Every write is committed at once, unless it is part of a transaction, whose
// writes are committed together when it ends. The file is created only by the
// first write, so opening a store for a save that does not exist yet leaves
// the disk untouched. A file that is not a store of ours is never overwritten:
// it is moved aside under a new name and the store starts empty. A save that
// cannot be written (the file or its folder is read-only, or a newer game's
// layout whose rows this one cannot add) is read into memory: the run plays on
// it and saves nothing.
//
// A write never waits long for another program that holds the file locked:
// after a few milliseconds it is kept, read back from memory, and written with
// the others kept on a later try (WritePending, every frame); a transaction's
// writes stay together. A file another program holds locked when it is opened
// is refused (SaveInUseError).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Log.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
public:
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
    static std::unique_ptr<KeyValueStore> OpenInMemory();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // A key holding a value of another type (or an integer beyond 32 bits)
    // reads as absent; the first such read of a key logs one warning.
    std::optional<int32_t> GetInt(std::string_view key) const;
    std::optional<float> GetFloat(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    bool HasKey(std::string_view key) const;

    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Every write is already committed; kept for callers that flush by habit.
    void Flush() {}

    // Writes what waited for another program's lock, if it has let go; false
    // while something still waits. Waits at most `busyWaitMs` for the lock.
    bool WritePending(int busyWaitMs = kBusyWaitMs);
    bool HasPendingWrites() const { return !_pending.Empty(); }
    // How long one write waits for another program's lock before it is kept for later.
    static constexpr int kBusyWaitMs = 4;

    // The writes between Begin and the matching end reach the file together,
    // or none does: a killed process, a rollback or a failed commit leaves the
    // file as it was before. Reads in between see the writes. Transactions
    // nest; only the outermost end commits, and a rollback at any depth makes
    // the whole transaction roll back. Ending one that was not begun throws.
    void BeginTransaction();
    void CommitTransaction();
    void RollbackTransaction();
    bool InTransaction() const { return _transactionDepth > 0; }

    // The file of the store; empty for an in-memory store.
    const std::filesystem::path& File() const { return _file; }

private:
    // Unwritable: readable, but this game cannot write its rows. Locked:
    // another program holds the file.
    enum class AttachResult { Ok, NotOurs, Failed, Unwritable, Locked };

    using Value = std::variant<int32_t, float, std::string>;
    // Writes that have not reached the file: a value, or nullopt for a delete,
    // by key; `cleared` when every key was deleted first.
    struct Changes {
        bool cleared = false;
        std::map<std::string, std::optional<Value>, std::less<>> values;
        bool Empty() const { return !cleared && values.empty(); }
        void Set(std::string_view key, std::optional<Value> value);
        void Clear();
        // `later` on top of these.
        void Merge(const Changes& later);
    };

    explicit KeyValueStore(std::filesystem::path file) : _file(std::move(file)) {}

    // Opens _file and checks it is ours. `create` allows a missing file.
    AttachResult Attach(bool create, std::string& reason);
    // Reads a save that cannot be written into a store in memory.
    AttachResult AttachReadOnlyCopy(std::string& reason);
    // Looks at the open file without writing: is it a store of ours?
    AttachResult Check(std::string& reason, bool& writable);
    AttachResult PrepareStatements(std::string& reason);
    bool Prepare(sqlite3_stmt*& statement, const char* sql, std::string& reason);
    void Detach(bool discardWal);
    // Called before each write: creates the file when there is none yet.
    bool EnsureWritable();
    // Keeps a file that is not ours aside; false if it could not be moved.
    bool MoveAside(const std::string& reason);
    // When the file cannot be used at all: run on in memory, saving nothing.
    void FallBackToMemory(LogLevel level, const std::string& message);
    // The write of `key` (nullopt: its delete; `everything`: every key's
    // delete), to the file or kept for later.
    void Write(bool everything, std::string_view key, std::optional<Value> value);
    // Begins the file's transaction at a transaction's first write; false
    // when its writes are kept for later (or it could not begin).
    bool StartTransaction();
    // One write on the file; the SQLite result code.
    int Store(std::string_view key, const std::optional<Value>& value);
    int StoreClear();
    // What a kept write gives `key` (an empty inner value for a delete);
    // nullopt when no kept write touches it.
    std::optional<std::optional<Value>> Kept(std::string_view key) const;
    template <class T>
    std::optional<T> KeptAs(std::string_view key, const std::optional<Value>& value, const char* wanted) const;
    void SayLocked();
    void EndTransaction(bool commit);
    int Execute(const char* sql);
    void ReportFailure(const char* action, std::string_view key) const;
    // The row of `key` in _get, if any; warns once when it holds another type.
    bool StepToValue(std::string_view key, int wantedType, const char* wanted) const;
    void WarnUnreadable(std::string_view key, std::string_view found, const char* wanted) const;
    std::string FileName() const;

    std::filesystem::path _file;
    sqlite3* _db = nullptr;
    bool _inMemory = false;
    int _transactionDepth = 0;
    bool _transactionOpen = false;  // BEGIN was run: the first write came
    bool _rollbackOnly = false;
    Changes _transaction;  // the open transaction's writes
    bool _transactionKept = false;  // they wait in _transaction, not in the file
    Changes _pending;  // committed by the game, waiting for the file's lock
    bool _lockSaid = false;  // the wait was said; again after it ends
    bool _pendingFailureSaid = false;
    mutable std::set<std::string, std::less<>> _warnedKeys;
    mutable sqlite3_stmt* _get = nullptr;
    sqlite3_stmt* _set = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
};

}  // namespace engine
