/*
 * Passes typed values straight through to the process-wide preference store, so nothing is cached
 * between calls. Each save sets the key and then flushes the store at once. The two load families
 * differ on a missing key: the Try versions report it through their result, the plain ones hide it
 * behind the caller's default. Booleans have no storage form of their own and travel through the
 * integer methods.
 */
#include "infrastructure/saveload/SaveLoadService.h"

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

namespace shopfloor {

using engine::Prefs;

void SaveLoadService::SaveInt(std::string_view saveKey, int value) {
    Prefs::Store().SetInt(saveKey, value);
    Prefs::Store().Flush();
}

bool SaveLoadService::TryLoadInt(std::string_view saveKey, int& value) const {
    const auto stored = Prefs::Store().GetInt(saveKey);
    // A missing key overwrites the caller's variable with 0, so a default placed there beforehand
    // does not survive; use LoadInt for that.
    value = stored.value_or(0);
    return stored.has_value();
}

int SaveLoadService::LoadInt(std::string_view saveKey, int defaultValue) const {
    return Prefs::Store().GetInt(saveKey).value_or(defaultValue);
}

void SaveLoadService::SaveFloat(std::string_view saveKey, float value) {
    Prefs::Store().SetFloat(saveKey, value);
    Prefs::Store().Flush();
}

bool SaveLoadService::TryLoadFloat(std::string_view saveKey, float& value) const {
    const auto stored = Prefs::Store().GetFloat(saveKey);
    value = stored.value_or(0.0f);
    return stored.has_value();
}

float SaveLoadService::LoadFloat(std::string_view saveKey, float defaultValue) const {
    return Prefs::Store().GetFloat(saveKey).value_or(defaultValue);
}

void SaveLoadService::SaveString(std::string_view saveKey, std::string_view value) {
    Prefs::Store().SetString(saveKey, value);
    Prefs::Store().Flush();
}

bool SaveLoadService::TryLoadString(std::string_view saveKey, std::string& value) const {
    auto stored = Prefs::Store().GetString(saveKey);
    const bool found = stored.has_value();
    // The optional is dereferenced only when it holds a value, and the text is moved out since the
    // local copy is dropped anyway.
    value = found ? std::move(*stored) : std::string();
    return found;
}

std::string SaveLoadService::LoadString(std::string_view saveKey, std::string_view defaultValue) const {
    auto stored = Prefs::Store().GetString(saveKey);
    return stored ? std::move(*stored) : std::string(defaultValue);
}

void SaveLoadService::SaveBool(std::string_view saveKey, bool value) { SaveInt(saveKey, value ? 1 : 0); }

bool SaveLoadService::TryLoadBool(std::string_view saveKey, bool& value) const {
    int stored = 0;
    const bool found = TryLoadInt(saveKey, stored);
    // Only a stored 1 reads as true. A key holding 2 gives value = false with a true result, and a
    // missing key gives false for both.
    value = stored == 1;
    return found;
}

bool SaveLoadService::LoadBool(std::string_view saveKey, bool defaultValue) const {
    // The default goes through the same 1 or 0 encoding, so a missing key returns it unchanged,
    // while a stored 2 gives false even if the default is true.
    return LoadInt(saveKey, defaultValue ? 1 : 0) == 1;
}

// Clears the whole shared store, including keys that other code wrote to it directly.
void SaveLoadService::CleanAllData() {
    Prefs::Store().DeleteAll();
    Prefs::Store().Flush();
    engine::Log::Info("DELETE ALL");
}

void SaveLoadService::BeginTransaction() { Prefs::Store().BeginTransaction(); }
void SaveLoadService::CommitTransaction() { Prefs::Store().CommitTransaction(); }
void SaveLoadService::RollbackTransaction() { Prefs::Store().RollbackTransaction(); }

}  // namespace shopfloor
