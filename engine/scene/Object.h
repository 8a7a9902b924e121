#pragma once
// Base of scene objects and components, and Ref<T>: a safe reference that
// reads as empty once its target has been destroyed. Destruction is deferred
// to the end of the frame, so a Ref stays valid for the rest of the frame in
// which Destroy was called.
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/core/BlockRecycler.h"

namespace engine {

class Object;

namespace detail {
// Shared between an object and the Refs to it. Lives until both are gone.
struct Anchor : RecycledAllocation {
    Object* target = nullptr;
    std::uint32_t refs = 0;
};
inline void Retain(Anchor* a) {
    if (a) ++a->refs;
}
inline void Release(Anchor* a) {
    if (a && --a->refs == 0) delete a;
}
}  // namespace detail

// Scene objects and components are made and freed all the time: their memory
// is recycled (engine/core/BlockRecycler.h).
class Object : public RecycledAllocation {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        if (_anchor) {
            _anchor->target = nullptr;
            detail::Release(_anchor);
        }
    }

    detail::Anchor* Anchor() {
        if (!_anchor) {
            _anchor = new detail::Anchor{{}, this, 1};
        }
        return _anchor;
    }

    // True from the call to Destroy until the object is gone.
    bool IsDestroying() const { return _destroying; }

protected:
    Object() = default;

private:
    friend class World;
    friend class SceneObject;
    detail::Anchor* _anchor = nullptr;
    bool _destroying = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(const Ref& other) : _anchor(other._anchor), _ptr(other._ptr) { detail::Retain(_anchor); }
    Ref(Ref&& other) noexcept
        : _anchor(std::exchange(other._anchor, nullptr)), _ptr(std::exchange(other._ptr, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref& operator=(const Ref& other) {
        if (this != &other) {
            detail::Retain(other._anchor);
            detail::Release(_anchor);
            _anchor = other._anchor;
            _ptr = other._ptr;
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            detail::Release(_anchor);
            _anchor = std::exchange(other._anchor, nullptr);
            _ptr = std::exchange(other._ptr, nullptr);
        }
        return *this;
    }
    Ref& operator=(T* target) {
        detail::Release(_anchor);
        _anchor = nullptr;
        _ptr = nullptr;
        Assign(target);
        return *this;
    }
    ~Ref() { detail::Release(_anchor); }

    T* Get() const { return (_anchor && _anchor->target) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    void Assign(T* target) {
        if (!target) return;
        Object* object = AsObject(target);
        if (!object) return;
        _anchor = object->Anchor();
        detail::Retain(_anchor);
        _ptr = target;
    }
    static Object* AsObject(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            // Interfaces (roles such as an item giver) are implemented by components.
            return dynamic_cast<Object*>(target);
        }
    }

    detail::Anchor* _anchor = nullptr;
    T* _ptr = nullptr;
};

}  // namespace engine
