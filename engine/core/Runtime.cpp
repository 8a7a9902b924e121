/*
 * Links the living runtimes into a chain that starts at g_current and goes outward through
 * _enclosing. Making a runtime puts it at the front, and ending one takes it out.
 */
#include "engine/core/Runtime.h"

#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}  // namespace

Runtime::Runtime() : _enclosing(g_current) {
    random.Seed(0);
    g_current = this;
}

Runtime::~Runtime() {
    // Runtimes end in the reverse order of their making; one that ends early
    // is taken out of the chain all the same.
    if (g_current == this) {
        g_current = _enclosing;
    } else {
        for (Runtime* r = g_current; r; r = r->_enclosing) {
            // With C enclosing B and B enclosing A, ending B makes C enclose A.
            if (r->_enclosing == this) {
                r->_enclosing = _enclosing;
                break;
            }
        }
    }
    for (auto it = _slots.rbegin(); it != _slots.rend(); ++it) {
        // A slot can be empty: numbers are shared by the whole process, so Get may grow the list
        // past types this runtime never used.
        if (it->data) it->destroy(it->data);
    }
}

Runtime& Runtime::Current(std::string_view user) {
    if (!g_current) {
        throw std::logic_error(std::string(user) +
                               " used with no engine::Runtime: a session, test or benchmark must make one first");
    }
    return *g_current;
}

Runtime* Runtime::CurrentOrNull() { return g_current; }

bool Runtime::Alive(const Runtime* runtime) {
    // Compares addresses without reading through `runtime`, so a pointer to an ended one can be
    // asked about.
    for (const Runtime* r = g_current; r; r = r->_enclosing) {
        if (r == runtime) return true;
    }
    return false;
}

std::size_t Runtime::NextSlot() {
    static std::size_t next = 0;
    return next++;
}

}  // namespace engine
