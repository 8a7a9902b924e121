/*
 * Stores ints, floats, strings and booleans under string keys in the preferences store. Saving
 * goes through one template that sets and flushes; loading goes through two that differ in how
 * they treat a missing key, and each is handed the store's typed member function to call. Booleans
 * travel as the integers 1 and 0 over the int methods. Transaction calls pass straight to the
 * store.
 */
#include "infrastructure/saveload/SaveLoadService.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"

namespace shopfloor {

using engine::KeyValueStore;
using engine::Prefs;

namespace {

// Every value is written through at once.
template <class Value>
void Save(void (KeyValueStore::*set)(std::string_view, Value), std::string_view key, Value value) {
    (Prefs::Store().*set)(key, value);
    Prefs::Store().Flush();
}

// False, and the type's zero, when the key holds no value of the type.
template <class Stored, class Value>
bool TryLoad(std::optional<Stored> (KeyValueStore::*get)(std::string_view) const, std::string_view key, Value& value) {
    std::optional<Stored> stored = (Prefs::Store().*get)(key);
    const bool found = stored.has_value();
    // The output is overwritten on a miss too, so a default placed there beforehand is lost: a
    // variable holding 5 comes back as 0. Callers with a default use Load instead.
    value = found ? Value(std::move(*stored)) : Value();
    return found;
}

// Value appears only in the return type, so callers have to name it. Default is a separate type so
// that a string_view default becomes a std::string only when the key is missing.
template <class Stored, class Value, class Default>
Value Load(std::optional<Stored> (KeyValueStore::*get)(std::string_view) const, std::string_view key,
           Default defaultValue) {
    std::optional<Stored> stored = (Prefs::Store().*get)(key);
    return stored ? Value(std::move(*stored)) : Value(defaultValue);
}

}  // namespace

void SaveLoadService::SaveInt(std::string_view saveKey, int value) { Save(&KeyValueStore::SetInt, saveKey, value); }
bool SaveLoadService::TryLoadInt(std::string_view saveKey, int& value) const {
    return TryLoad(&KeyValueStore::GetInt, saveKey, value);
}
int SaveLoadService::LoadInt(std::string_view saveKey, int defaultValue) const {
    return Load<int32_t, int>(&KeyValueStore::GetInt, saveKey, defaultValue);
}

void SaveLoadService::SaveFloat(std::string_view saveKey, float value) {
    Save(&KeyValueStore::SetFloat, saveKey, value);
}
bool SaveLoadService::TryLoadFloat(std::string_view saveKey, float& value) const {
    return TryLoad(&KeyValueStore::GetFloat, saveKey, value);
}
float SaveLoadService::LoadFloat(std::string_view saveKey, float defaultValue) const {
    return Load<float, float>(&KeyValueStore::GetFloat, saveKey, defaultValue);
}

void SaveLoadService::SaveString(std::string_view saveKey, std::string_view value) {
    Save(&KeyValueStore::SetString, saveKey, value);
}
bool SaveLoadService::TryLoadString(std::string_view saveKey, std::string& value) const {
    return TryLoad(&KeyValueStore::GetString, saveKey, value);
}
std::string SaveLoadService::LoadString(std::string_view saveKey, std::string_view defaultValue) const {
    return Load<std::string, std::string>(&KeyValueStore::GetString, saveKey, defaultValue);
}

void SaveLoadService::SaveBool(std::string_view saveKey, bool value) { SaveInt(saveKey, value ? 1 : 0); }

bool SaveLoadService::TryLoadBool(std::string_view saveKey, bool& value) const {
    int stored = 0;
    const bool found = TryLoadInt(saveKey, stored);
    // Only an exact 1 is true. A stored 2 gives false while found stays true; a missing key leaves
    // 0 and gives false for both.
    value = stored == 1;
    return found;
}

bool SaveLoadService::LoadBool(std::string_view saveKey, bool defaultValue) const {
    // The default makes the same trip as a stored value: with no key, true becomes 1 and compares
    // equal to 1 again.
    return LoadInt(saveKey, defaultValue ? 1 : 0) == 1;
}

// Empties the whole store, including flags that storeflags::Set wrote past this service.
void SaveLoadService::CleanAllData() {
    Prefs::Store().DeleteAll();
    Prefs::Store().Flush();
    engine::Log::Info("DELETE ALL");
}

// SaveTransaction makes these calls in matching pairs, from its constructor and destructor.
void SaveLoadService::BeginTransaction() { Prefs::Store().BeginTransaction(); }
void SaveLoadService::CommitTransaction() { Prefs::Store().CommitTransaction(); }
void SaveLoadService::RollbackTransaction() { Prefs::Store().RollbackTransaction(); }

}  // namespace shopfloor
