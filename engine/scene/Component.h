#pragma once
// Base of every scene component. The world calls the hooks in this order:
//   Awake      once, when the object is first active in the hierarchy
//   OnEnable   each time the component becomes active and enabled
//   Start      once, before the component's first Update
//   FixedUpdate, Update, LateUpdate   every fixed step / frame while active and enabled
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed
#include <cstdint>
#include <string>

#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace engine {

class SceneObject;
class World;
class Collider;

class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& GetSceneObject() const { return *_owner; }
    World& GetWorld() const;
    const Time& GetTime() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Routines run on this component: they stop when it is destroyed or its
    // object is deactivated. Starting one on an inactive object is refused.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    int RunningRoutineCount() const { return _routineCount; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-frame hooks of a component that does not override them tell the
    // world so on their first call, and the world stops calling them.
    virtual void Update() { _idleHooks |= kIdleUpdate; }
    virtual void LateUpdate() { _idleHooks |= kIdleLateUpdate; }
    virtual void FixedUpdate() { _idleHooks |= kIdleFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Trigger reports (see engine/physics/Collider.h): `other` is the collider
    // of the other object of the pair.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    // Pointer presses (see engine/physics/PointerPressSystem.h): the primary
    // pointer went down on a collider of this object, and that press ended,
    // wherever the pointer was let go.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}

private:
    friend class World;
    friend class SceneObject;
    friend class RoutineScheduler;
    friend class PhysicsSystem;
    friend class PointerPressSystem;

    static constexpr std::uint8_t kIdleFixedUpdate = 1;
    static constexpr std::uint8_t kIdleUpdate = 2;
    static constexpr std::uint8_t kIdleLateUpdate = 4;

    SceneObject* _owner = nullptr;
    // Slots in the world's tick lists (FixedUpdate, Update, LateUpdate) once started; -1 when not listed.
    std::int32_t _tickIndex[3] = {-1, -1, -1};
    int _routineCount = 0;
    std::uint8_t _idleHooks = 0;  // kIdle* bits: hooks found not overridden
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;  // OnEnable ran without a matching OnDisable: active and enabled
    bool _startQueued = false;
    bool _destroyed = false;  // OnDestroy ran
};

// Name of a component's type for messages: the registered name, or the class name.
std::string ComponentTypeName(const Component& component);

}  // namespace engine
