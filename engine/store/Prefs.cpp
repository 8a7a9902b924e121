/*
 * Owns the process's one store in a function-local static, which is built on first use and so is
 * ready even during static initialization elsewhere.
 */
#include "engine/store/Prefs.h"

#include <utility>

namespace engine {

namespace {
std::unique_ptr<KeyValueStore>& InstalledStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}
}  // namespace

KeyValueStore& Prefs::Store() {
    if (!InstalledStore()) InstalledStore() = KeyValueStore::OpenInMemory();
    return *InstalledStore();
}

void Prefs::Use(std::unique_ptr<KeyValueStore> store) { InstalledStore() = std::move(store); }

void Prefs::Close() { InstalledStore().reset(); }

}  // namespace engine
