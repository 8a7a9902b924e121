#pragma once
// The key-value store that game code reads and writes: the current runtime's.
#include <memory>

#include "engine/store/KeyValueStore.h"

namespace engine {

class Prefs {
public:
    // The installed store; installs an in-memory one if none was.
    static KeyValueStore& Store();
    // Installs `store`, closing the previous one.
    static void Use(std::unique_ptr<KeyValueStore> store);
    // Closes the installed store; the next Store() starts an in-memory one.
    static void Close();
};

}  // namespace engine
