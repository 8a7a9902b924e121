#include "engine/store/Prefs.h"

#include <utility>

namespace engine {

namespace {
std::unique_ptr<KeyValueStore>& Installed() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}
}  // namespace

KeyValueStore& Prefs::Store() {
    if (!Installed()) Installed() = KeyValueStore::OpenInMemory();
    return *Installed();
}

void Prefs::Use(std::unique_ptr<KeyValueStore> store) { Installed() = std::move(store); }

void Prefs::Close() { Installed().reset(); }

}  // namespace engine
