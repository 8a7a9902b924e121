#pragma once
// The platform key-value store: string keys, each holding one integer, float
// or string, kept in an SQLite file.
//
// Every write is committed at once. The file is created only by the first
// write, so opening a store for a save that does not exist yet leaves the disk
// untouched. A file that is not a store of ours is never overwritten: it is
// moved aside under a new name and the store starts empty.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

    // A key holding a value of another type reads as absent.
    std::optional<int32_t> GetInt(std::string_view key) const;
    std::optional<float> GetFloat(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    bool HasKey(std::string_view key) const;

    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Every write is already committed; kept for callers that flush by habit.
    void Flush() {}

    // The file of the store; empty for an in-memory store.
    const std::filesystem::path& File() const { return _file; }

private:
    enum class AttachResult { Ok, NotOurs, Failed };

    explicit KeyValueStore(std::filesystem::path file) : _file(std::move(file)) {}

    // Opens _file and checks it is ours. `create` allows a missing file.
    AttachResult Attach(bool create, std::string& reason);
    AttachResult CheckAndPrepare(std::string& reason);
    bool Prepare(sqlite3_stmt*& statement, const char* sql, std::string& reason);
    void Detach(bool discardWal);
    // Called before each write: creates the file when there is none yet.
    bool EnsureWritable();
    // Keeps a file that is not ours aside; false if it could not be moved.
    bool MoveAside(const std::string& reason);
    // When the file cannot be used at all: run on in memory, saving nothing.
    void FallBackToMemory(const std::string& message);
    void RunWrite(sqlite3_stmt* statement, std::string_view key);
    void ReportFailure(const char* action, std::string_view key) const;

    std::filesystem::path _file;
    sqlite3* _db = nullptr;
    bool _inMemory = false;
    mutable sqlite3_stmt* _get = nullptr;
    sqlite3_stmt* _set = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
};

}  // namespace engine
