/*
 * Drives scene objects through their lives: attaches them, calls the hooks of their components and
 * frees them. Step advances the clocks, then runs systems, Start calls, fixed steps, Update,
 * routines and LateUpdate, and ends by destroying what Destroy queued. Activation goes through
 * RefreshActive into ActivateTree, which queues components for RunStarts; that pass enters them in
 * the lists Tick walks. Hooks can re-enter this code, so lists are walked by index, and the start
 * queue and tick lists get null entries that are squeezed out later.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PointerPressSystem.h"

namespace engine {

namespace {
World* g_current = nullptr;
// The worlds alive, oldest first: one destroyed out of order is taken out of
// the chain of previous worlds, so none gives back a world that is gone.
std::vector<World*> g_alive;
}  // namespace

// The persistent scene goes in first and stays at index 0, which the destructor's loop relies on.
// Physics is built while g_current still names the previous world; the two later systems are built
// once it names this one.
World::World() : _runtime(&Runtime::Current("engine::World")), _routines(_time), _input(std::make_unique<Input>()) {
    _scenes.push_back(std::unique_ptr<Scene>(new Scene("DontDestroyOnLoad", true)));
    _persistent = _scenes.back().get();
    _physics = std::make_unique<PhysicsSystem>(*this);
    AddSystem(_physics.get());
    _previous = g_current;
    g_current = this;
    g_alive.push_back(this);
    _navigation = std::make_unique<NavigationSystem>(*this);
    AddSystem(_navigation.get());
    _pointerPresses = std::make_unique<PointerPressSystem>(*this);
    AddSystem(_pointerPresses.get());
}

World::~World() {
    _shuttingDown = true;
    // Quit: every object is disabled and destroyed with its hooks, newest scene first.
    while (_scenes.size() > 1) UnloadScene(_scenes.back().get());
    // Empties the persistent scene but keeps the Scene itself, because UnloadScene returns early
    // for it.
    UnloadScene(_persistent);
    _routines.StopAll();
    MainThreadDispatcher::Clear();
    if (g_current == this) g_current = _previous;
    // With worlds A, B and C made in that order, destroying B first points C back at A, so
    // destroying C then makes A current.
    std::erase(g_alive, this);
    for (World* world : g_alive) {
        if (world->_previous == this) world->_previous = _previous;
    }
}

World* World::Current() { return g_current; }

void World::RemoveSystem(WorldSystem* system) { std::erase(_systems, system); }

// --- frame -------------------------------------------------------------------

void World::Step(float unscaledDeltaTime) {
    // Remembered so that stepping one world from code of another puts the outer one back at the
    // end.
    World* outer = g_current;
    g_current = this;

    _time.frameCount += 1;
    _time.unscaledDeltaTime = unscaledDeltaTime;
    // With timeScale 0 the scaled clock and the fixed accumulator stand still, while Update and
    // LateUpdate still run with a deltaTime of 0.
    _time.deltaTime = unscaledDeltaTime * _time.timeScale;
    _time.unscaledTime += unscaledDeltaTime;
    _time.time += _time.deltaTime;

    _input->BeginFrame();
    MainThreadDispatcher::RunPending();
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->EarlyUpdate();

    // Runs ahead of the fixed steps so that components waiting to start can get a FixedUpdate in
    // this same frame.
    RunStarts();

    _fixedAccumulator += _time.deltaTime;
    // Leftover time carries over: with a step of 0.02, a frame of 0.05 runs two steps and keeps
    // 0.01. The 1e-9 lets a sum that rounding left just short of a step count as one, and the test
    // for a positive step keeps the loop from running forever.
    while (_time.fixedDeltaTime > 0 && _fixedAccumulator >= _time.fixedDeltaTime - 1e-9) {
        _fixedAccumulator -= _time.fixedDeltaTime;
        _time.fixedTime += _time.fixedDeltaTime;
        _time.inFixedStep = true;
        Tick<kTickFixedUpdate, &Component::FixedUpdate>(Component::kIdleFixedUpdate, "FixedUpdate");
        // Cleared before PhysicsStep, so the flag covers the FixedUpdate hooks but not the
        // systems' own step.
        _time.inFixedStep = false;
        for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->PhysicsStep();
    }

    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->BeforeUpdate();

    RunStarts();  // objects created by fixed steps, triggers or presses start before their first Update

    Tick<kTickUpdate, &Component::Update>(Component::kIdleUpdate, "Update");

    // Placed between the two passes: resumed routines see the results of Update, and LateUpdate
    // sees theirs.
    _routines.Tick();

    Tick<kTickLateUpdate, &Component::LateUpdate>(Component::kIdleLateUpdate, "LateUpdate");

    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->EndOfFrame();

    // Queued objects die here, after the frame's hooks, which is what keeps a Ref usable for the
    // rest of the frame. Compaction follows because destroying leaves holes in the tick lists.
    FlushDestroyed();
    CompactTickLists();

    g_current = outer;
}

namespace {
// Kept out of line so that the message building does not weigh on the loop in Tick.
[[gnu::cold, gnu::noinline]] void ReportException(Component* component, const char* what, const char* message) {
    Log::Error(std::string("Exception in ") + what + " of " + ComponentTypeName(*component) + " on \"" +
               component->GetSceneObject().Path() + "\": " + message);
}

// Logs whatever the call throws and swallows it, so one failing component does not keep the others
// from getting their hooks.
template <class Call>
void RunGuarded(Component* component, const char* what, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        ReportException(component, what, e.what());
    } catch (...) {
        ReportException(component, what, "unknown exception");
    }
}
}  // namespace

void World::Guarded(Component* component, const char* what, const std::function<void()>& call) {
    RunGuarded(component, what, call);
}

template <class Hook>
void World::CallHook(Component* component, const char* what, Hook hook) {
    // Calling through a member pointer still dispatches virtually, so &Component::Start reaches
    // the override of the derived class.
    RunGuarded(component, what, [component, hook] { (component->*hook)(); });
}

// The hook is a template argument, so each pass has its own loop. A base hook sets its idle bit
// when called, and the component then loses its slot for that hook. An override must therefore not
// call the base version, or it is dropped after its first call as well.
template <size_t HookIndex, void (Component::*Hook)()>
void World::Tick(std::uint8_t idleBit, const char* what) {
    TickList& list = _ticks[HookIndex];
    // Components started from here on wait for the next pass.
    const size_t count = list.components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.components[i];
        // Disabled components keep their slot and are skipped here. One that is merely marked by
        // Destroy still ticks until the end of the frame.
        if (!c || !c->_enableCalled || c->_destroyed) continue;
        // The guard of CallHook, written out so that the loop calls the hook directly.
        try {
            (c->*Hook)();
        } catch (const std::exception& e) {
            ReportException(c, what, e.what());
        } catch (...) {
            ReportException(c, what, "unknown exception");
        }
        // Read again: the hook may have destroyed its component (an unloaded scene).
        c = list.components[i];
        if (c && (c->_idleHooks & idleBit)) {
            list.components[i] = nullptr;
            // Back to -1 so that ForgetComponent does not later clear a slot that compaction may
            // have given to another component.
            c->_tickIndex[HookIndex] = -1;
            list.hasHoles = true;
        }
    }
}

void World::RunStarts() {
    // Components awoken during a Start are started in the same pass.
    for (size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* c = _pendingStart[i];
        if (!c) continue;
        // Destroyed before its first Start: it leaves the queue without the hook being called.
        if (c->_destroyed || c->IsDestroying()) {
            _pendingStart[i] = nullptr;
            c->_startQueued = false;
            continue;
        }
        // The entry and its _startQueued flag both stay, so enabling the component again does not
        // queue it twice.
        if (!c->IsActiveAndEnabled()) continue;  // waits until it is active and enabled again
        _pendingStart[i] = nullptr;
        c->_startQueued = false;
        // Set before the hook runs: if Start disables and re-enables its own component, QueueStart
        // sees the flag and does not queue a second Start.
        c->_started = true;
        constexpr std::uint8_t idleBits[kTickHookCount] = {Component::kIdleFixedUpdate, Component::kIdleUpdate,
                                                           Component::kIdleLateUpdate};
        // The order of idleBits must match the order of the tick lists. The slot is the list's
        // size before the push, so a component joining five entries gets index 5. Joining before
        // Start is called lets ForgetComponent find the slots if that hook destroys the component.
        for (size_t h = 0; h < kTickHookCount; ++h) {
            if (c->_idleHooks & idleBits[h]) continue;
            c->_tickIndex[h] = static_cast<std::int32_t>(_ticks[h].components.size());
            _ticks[h].components.push_back(c);
        }
        CallHook(c, "Start", &Component::Start);
    }
    // Removed only after the loop, since erasing inside it would shift the entries still to be
    // visited.
    std::erase(_pendingStart, nullptr);
}

// Closes the holes in place and keeps the call order: A, null, B becomes A at 0 and B at 1. Slots
// are renumbered, so this must not run while Tick is walking a list.
void World::CompactTickLists() {
    for (size_t h = 0; h < kTickHookCount; ++h) {
        TickList& list = _ticks[h];
        if (!list.hasHoles) continue;
        size_t out = 0;
        for (size_t i = 0; i < list.components.size(); ++i) {
            if (Component* c = list.components[i]) {
                c->_tickIndex[h] = static_cast<std::int32_t>(out);
                list.components[out++] = c;
            }
        }
        list.components.resize(out);
        list.hasHoles = false;
    }
}

// --- activation and lifecycle ------------------------------------------------

void World::OnComponentAttached(Component* component) {
    SceneObject& object = component->GetSceneObject();
    if (!object.ActiveInHierarchy()) return;  // hooks run when the object becomes active
    CallHook(component, "Awake", &Component::Awake);
    component->_awoken = true;
    // Checked afresh because Awake may have disabled the component, deactivated its object or
    // called Destroy.
    if (component->_enabled && object.ActiveInHierarchy() && !component->IsDestroying()) EnableComponent(component);
}

void World::QueueStart(Component* component) {
    if (component->_started || component->_startQueued) return;
    component->_startQueued = true;
    _pendingStart.push_back(component);
}

void World::EnableComponent(Component* component) {
    if (component->_enableCalled) return;
    // Set before OnEnable, so a nested enable returns at once and a disable from within the hook
    // still gets its OnDisable. Start is only queued here and runs in a later RunStarts pass.
    component->_enableCalled = true;
    QueueStart(component);
    CallHook(component, "OnEnable", &Component::OnEnable);
}

void World::DisableComponent(Component* component) {
    if (!component->_enableCalled) return;
    // Cleared first, so that a nested call from OnDisable does not run the hook again.
    component->_enableCalled = false;
    CallHook(component, "OnDisable", &Component::OnDisable);
}

void World::RefreshActive(SceneObject* object) {
    // A root counts as having an active parent once it belongs to a scene. A detached object has
    // neither parent nor scene and so stays inactive.
    const bool parentActive = object->_parent ? object->_parent->_activeInHierarchy : object->_scene != nullptr;
    const bool now = object->_activeSelf && parentActive;
    if (now == object->_activeInHierarchy) return;
    if (now) {
        ActivateTree(object);
    } else {
        DeactivateTree(object);
    }
}

void World::ActivateTree(SceneObject* object) {
    // A child switched off itself stops the walk here, and its whole subtree stays inactive.
    if (!object->_activeSelf) return;
    object->_activeInHierarchy = true;
    // Index loops: hooks may add components or children while we walk.
    for (size_t i = 0; i < object->_components.size(); ++i) {
        Component* c = object->_components[i].get();
        if (c->_destroyed || !object->_activeInHierarchy) continue;
        if (!c->_awoken) {
            c->_awoken = true;
            CallHook(c, "Awake", &Component::Awake);
        }
        if (c->_enabled && object->_activeInHierarchy && !c->IsDestroying()) EnableComponent(c);
    }
    if (!object->_activeInHierarchy) return;  // a hook deactivated it again
    for (size_t i = 0; i < object->_children.size(); ++i) {
        SceneObject* child = object->_children[i].get();
        // A child attached by one of the hooks above may already have been activated by
        // RefreshActive.
        if (!child->_activeInHierarchy) ActivateTree(child);
    }
}

// Works from parent to children and leaves _activeSelf alone, so a later activation brings back
// just the children that were not switched off themselves.
void World::DeactivateTree(SceneObject* object) {
    if (!object->_activeInHierarchy) return;
    // Systems let go of the object first, while every component of it is
    // still active (colliders leave, so both sides of each pair hear the exit).
    for (size_t i = 0; i < _systems.size() && object->_activeInHierarchy; ++i) {
        _systems[i]->OnObjectDeactivating(*object);
    }
    if (!object->_activeInHierarchy) return;  // an exit hook deactivated it already
    object->_activeInHierarchy = false;
    for (size_t i = 0; i < object->_components.size(); ++i) {
        Component* c = object->_components[i].get();
        // Done here because DisableComponent leaves routines running: disabling one component does
        // not stop them, but deactivating its object does.
        _routines.StopOwnedBy(c);
        DisableComponent(c);
    }
    for (size_t i = 0; i < object->_children.size(); ++i) DeactivateTree(object->_children[i].get());
}

// --- scenes ------------------------------------------------------------------

Scene& World::CreateScene(std::string name) {
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), false)));
    Scene& scene = *_scenes.back();
    // The first ordinary scene becomes the active one, which CreateObject and AttachRoot rely on
    // after they create "Untitled".
    if (!_activeScene) _activeScene = &scene;
    return scene;
}

// Names need not be unique: the oldest match wins, and the persistent scene is not found by name.
Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (!scene->_persistent && scene->_name == name) return scene.get();
    }
    return nullptr;
}

// Takes effect at once instead of at the end of the frame, so a hook that calls it may return to a
// component already freed. Tick reads its slot again for that reason.
void World::UnloadScene(Scene* scene) {
    if (!scene) return;
    // Disable everything first, then destroy: OnDestroy may still look at siblings.
    for (size_t i = 0; i < scene->_roots.size(); ++i) {
        SceneObject* root = scene->_roots[i].get();
        root->_destroying = true;
        DeactivateTree(root);
    }
    // Tests the list afresh each time, so roots that OnDestroy hooks add to this scene are
    // destroyed too.
    while (!scene->_roots.empty()) {
        SceneObject* root = scene->_roots.back().get();
        DestroyNow(root);
    }
    if (scene == _persistent) return;  // the persistent scene itself stays
    if (_activeScene == scene) _activeScene = nullptr;
    std::erase_if(_scenes, [scene](const auto& s) { return s.get() == scene; });
    if (!_activeScene) {
        // There is no early exit, so the newest remaining scene wins: with A and B left, B becomes
        // active.
        for (const auto& s : _scenes) {
            if (!s->_persistent) _activeScene = s.get();
        }
    }
}

// --- objects -----------------------------------------------------------------

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
    auto object = CreateDetached(std::move(name));
    if (parent) return AttachChild(std::move(object), parent);
    if (!_activeScene) CreateScene("Untitled");
    return AttachRoot(std::move(object), _activeScene);
}

// A detached object is inactive, so components and children can be added without hooks running;
// these run when it is attached.
std::unique_ptr<SceneObject> World::CreateDetached(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
}

SceneObject* World::AttachRoot(std::unique_ptr<SceneObject> object, Scene* scene) {
    if (!scene) {
        if (!_activeScene) CreateScene("Untitled");
        scene = _activeScene;
    }
    SceneObject* raw = object.get();
    raw->_parent = nullptr;
    raw->_scene = scene;
    scene->_roots.push_back(std::move(object));
    // Comes last because Awake and OnEnable may run inside it and need the owner, scene and list
    // entry in place.
    RefreshActive(raw);
    return raw;
}

SceneObject* World::AttachChild(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    if (!parent) return AttachRoot(std::move(object), nullptr);
    SceneObject* raw = object.get();
    raw->_parent = parent;
    // Only roots carry a scene pointer.
    raw->_scene = nullptr;
    parent->_children.push_back(std::move(object));
    RefreshActive(raw);
    return raw;
}

void World::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    while (object->_parent) object = object->_parent;
    if (!object->_scene || object->_scene == _persistent) return;
    std::unique_ptr<SceneObject> owned = object->TakeFromOwner();
    if (!owned) return;
    object->_scene = _persistent;
    // No RefreshActive is needed: the object is a root of a scene before and after, so its active
    // state cannot change.
    _persistent->_roots.push_back(std::move(owned));
}

void World::Destroy(SceneObject* object) {
    if (!object || object->_destroying) return;
    // The whole subtree reads as destroying from now on.
    struct Marker {
        static void Mark(SceneObject* o) {
            o->_destroying = true;
            for (auto& c : o->_components) c->_destroying = true;
            for (auto& child : o->_children) Mark(child.get());
        }
    };
    // Marking the children and components makes a later Destroy on one of them a no-op, so they
    // are not queued again. Hooks keep running until FlushDestroyed.
    Marker::Mark(object);
    _pendingDestroy.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->_destroying) return;
    component->_destroying = true;
    _pendingDestroy.emplace_back(component);
}

void World::FlushDestroyed() {
    // The size is read each time, so whatever OnDestroy hooks pass to Destroy is appended and goes
    // in this same flush.
    for (size_t i = 0; i < _pendingDestroy.size(); ++i) {
        Object* target = _pendingDestroy[i].Get();
        if (!target) continue;  // went with an ancestor
        if (auto* object = dynamic_cast<SceneObject*>(target)) {
            DestroyNow(object);
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            DestroyComponentNow(component);
        }
    }
    _pendingDestroy.clear();
}

// Clears the raw pointers held by the routines, tick lists and start queue, which would dangle
// once the component is freed. Slots are nulled, not erased, because a hook may have led here from
// inside Tick or RunStarts.
void World::ForgetComponent(Component* component) {
    _routines.StopOwnedBy(component);
    for (size_t h = 0; h < kTickHookCount; ++h) {
        if (component->_tickIndex[h] < 0) continue;
        _ticks[h].components[static_cast<size_t>(component->_tickIndex[h])] = nullptr;
        component->_tickIndex[h] = -1;
        _ticks[h].hasHoles = true;
    }
    if (component->_startQueued) {
        std::replace(_pendingStart.begin(), _pendingStart.end(), component, static_cast<Component*>(nullptr));
        component->_startQueued = false;
    }
}

void World::DestroyNow(SceneObject* object) {
    object->_destroying = true;
    DeactivateTree(object);
    // OnDestroy for the whole subtree, parents before children.
    struct Walker {
        World* world;
        void Run(SceneObject* o) {
            for (size_t i = 0; i < o->_components.size(); ++i) {
                Component* c = o->_components[i].get();
                c->_destroying = true;
                // A component whose Awake never ran gets no OnDestroy either.
                if (c->_awoken && !c->_destroyed) {
                    // Set before the hook, so GetComponent no longer returns this component, while
                    // siblings later in the list can still be found.
                    c->_destroyed = true;
                    world->CallHook(c, "OnDestroy", &Component::OnDestroy);
                }
                c->_destroyed = true;
                // Follows the hook so that routines started during OnDestroy are stopped as well.
                world->ForgetComponent(c);
            }
            for (size_t i = 0; i < o->_children.size(); ++i) Run(o->_children[i].get());
        }
    };
    Walker{this}.Run(object);

    // Release ownership: the destructor frees the subtree and empties every Ref to it.
    object->TakeFromOwner().reset();
}

void World::DestroyComponentNow(Component* component) {
    SceneObject& object = component->GetSceneObject();
    component->_destroying = true;
    DisableComponent(component);
    if (component->_awoken && !component->_destroyed) {
        component->_destroyed = true;
        CallHook(component, "OnDestroy", &Component::OnDestroy);
    }
    component->_destroyed = true;
    ForgetComponent(component);
    auto& list = object._components;
    // Looked up after the hooks, since they may have changed the list.
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    if (it != list.end()) {
        // Moved out before the erase, so the list no longer holds the component when its
        // destructor runs at the end of this block.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

}  // namespace engine
