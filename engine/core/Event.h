#pragma once
// Multicast event. Handlers are an object with one of its member functions, or
// a free callable identified by the id Add returns. A handler is removed with
// the same object and member function it was added with.
//
// Raising is safe against changes made by the handlers themselves: a handler
// added during a raise is not called by that raise, and a handler removed
// during a raise is not called after its removal.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/BlockRecycler.h"

namespace engine {

using EventHandlerId = std::uint64_t;

template <class... Args>
class Event {
public:
    Event() = default;
    // Handlers belong to the event's owner: copying an owner must not copy them.
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }

    template <class T>
    void Add(T* object, void (T::*method)(Args...)) {
        Entry entry;
        entry.object = object;
        static_assert(sizeof(method) <= sizeof(entry.method), "member function pointer too large");
        std::memcpy(entry.method, &method, sizeof(method));
        entry.thunk = &CallMember<T>;
        _entries.push_back(std::move(entry));
    }

    template <class T>
    void Remove(T* object, void (T::*method)(Args...)) {
        unsigned char key[sizeof(Entry::method)] = {};
        std::memcpy(key, &method, sizeof(method));
        // As with multicast delegates, the most recent matching entry goes.
        for (size_t i = _entries.size(); i-- > 0;) {
            Entry& e = _entries[i];
            if (!e.removed && e.object == object && e.thunk == &CallMember<T> &&
                std::memcmp(e.method, key, sizeof(key)) == 0) {
                Erase(i);
                return;
            }
        }
    }

    EventHandlerId Add(std::function<void(Args...)> handler) {
        Entry entry;
        entry.id = ++_lastId;
        entry.function = std::allocate_shared<const Function>(RecyclingAllocator<Function>{}, std::move(handler));
        _entries.push_back(std::move(entry));
        return _lastId;
    }

    void Remove(EventHandlerId id) {
        for (size_t i = 0; i < _entries.size(); ++i) {
            if (!_entries[i].removed && _entries[i].object == nullptr && _entries[i].id == id) {
                Erase(i);
                return;
            }
        }
    }

    void Raise(Args... args) {
        const size_t count = _entries.size();
        ++_raising;
        struct DepthGuard {
            Event* self;
            ~DepthGuard() {
                if (--self->_raising == 0 && self->_hasRemoved) self->Compact();
            }
        } guard{this};
        for (size_t i = 0; i < count; ++i) {
            Entry& e = _entries[i];
            if (e.removed) continue;
            if (e.object != nullptr) {
                e.thunk(e.object, e.method, args...);
            } else {
                // Held: the handler may remove itself (and the vector may grow) while it runs.
                const std::shared_ptr<const Function> handler = e.function;
                (*handler)(args...);
            }
        }
    }

    size_t Count() const {
        size_t n = 0;
        for (const Entry& e : _entries) n += e.removed ? 0 : 1;
        return n;
    }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        for (size_t i = 0; i < _entries.size(); ++i) Erase(i);
    }

private:
    using Function = std::function<void(Args...)>;

    struct Entry {
        void* object = nullptr;
        alignas(void*) unsigned char method[16] = {};
        void (*thunk)(void*, const unsigned char*, Args...) = nullptr;
        std::shared_ptr<const Function> function;
        EventHandlerId id = 0;
        bool removed = false;
    };

    template <class T>
    static void CallMember(void* object, const unsigned char* methodBytes, Args... args) {
        void (T::*method)(Args...);
        std::memcpy(&method, methodBytes, sizeof(method));
        (static_cast<T*>(object)->*method)(args...);
    }

    void Erase(size_t index) {
        if (_raising > 0) {
            _entries[index].removed = true;
            _hasRemoved = true;
        } else {
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

    void Compact() {
        std::erase_if(_entries, [](const Entry& e) { return e.removed; });
        _hasRemoved = false;
    }

    RecycledVector<Entry> _entries;
    EventHandlerId _lastId = 0;
    int _raising = 0;
    bool _hasRemoved = false;
};

}  // namespace engine
