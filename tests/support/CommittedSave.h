#pragma once
// What another reader of a save file sees beside the game: only what was
// committed.
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace testsupport {

// Every key of the file's store with its value read as an integer.
inline std::map<std::string, int> Committed(const std::filesystem::path& file) {
    std::map<std::string, int> values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            values[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] = sqlite3_column_int(statement, 1);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return values;
}

// One key's value, or nothing when the file has no such row.
inline std::optional<int> ReadCommitted(const std::filesystem::path& file, const char* key) {
    sqlite3* db = nullptr;
    std::optional<int> value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key, -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

}  // namespace testsupport
