/*
 * Keeps one store per runtime in a slot filled on first use, so a reference from Store() must not
 * be used after Use() or Close().
 */
#include "engine/store/Prefs.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace engine {

namespace {
std::unique_ptr<KeyValueStore>& InstalledStore() { return Runtime::Current("engine::Prefs").prefs; }
}  // namespace

KeyValueStore& Prefs::Store() {
    std::unique_ptr<KeyValueStore>& store = InstalledStore();
    if (!store) store = KeyValueStore::OpenInMemory();
    return *store;
}

void Prefs::Use(std::unique_ptr<KeyValueStore> store) { InstalledStore() = std::move(store); }

void Prefs::Close() { InstalledStore().reset(); }

}  // namespace engine
