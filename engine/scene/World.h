#pragma once
// The world runs the frame loop over its scenes. One frame, in order:
//   time advances; input applies this frame's events; steps posted to the main thread run; systems' early update
//   (navigation, then scene loading); Start of components new since the last frame; fixed steps
//   (FixedUpdate, then the systems' physics step); systems' before update
//   (pointer presses on colliders); Start of components new since then; Update; routines resume;
//   LateUpdate; systems' end of frame; deferred destruction.
// An exception escaping a hook or a routine step is logged as an error naming
// the object and component, and the frame goes on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Input;
class AssetDatabase;
class SceneManager;
class PhysicsSystem;
class PointerPressSystem;
class NavigationSystem;
class Runtime;

// An engine service that takes part in the frame (scene loading, triggers, ...).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void EarlyUpdate() {}
    virtual void PhysicsStep() {}
    virtual void BeforeUpdate() {}
    virtual void EndOfFrame() {}
    // An object is about to go inactive in the hierarchy (it, a parent or its
    // scene was deactivated or is being destroyed); its components are still
    // active. Called for each object of the tree, parents first, before its
    // components are disabled.
    virtual void OnObjectDeactivating(SceneObject& /*object*/) {}
};

class World {
public:
    // Belongs to the current runtime (std::logic_error when there is none).
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The most recently created world that still exists.
    static World* Current();

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    RoutineScheduler& Routines() { return _routines; }
    Input& GetInput() { return *_input; }
    // Engine services that files and game code reach through the world.
    AssetDatabase* Assets() const { return _assets; }
    // The runtime current when the world was made: the engine's lists of its
    // enabled cameras, lights, audio sources, ... live there.
    Runtime& GetRuntime() const { return *_runtime; }
    void SetAssets(AssetDatabase* assets) { _assets = assets; }
    SceneManager* Scenes() const { return _sceneManager; }
    void SetSceneManager(SceneManager* scenes) { _sceneManager = scenes; }
    // Colliders and trigger reports; one per world, stepped after each fixed step.
    PhysicsSystem& Physics() { return *_physics; }
    // The navigation mesh and crowd of this world's floors and agents (the
    // first system of the frame: see engine/nav/NavigationSystem.h).
    NavigationSystem& Navigation() { return *_navigation; }
    // Presses of the primary pointer on colliders, told to their objects
    // before the Update hooks (see engine/physics/PointerPressSystem.h).
    PointerPressSystem& PointerPresses() { return *_pointerPresses; }

    // --- frame ---
    void Step(float unscaledDeltaTime);
    void AddSystem(WorldSystem* system) { _systems.push_back(system); }
    void RemoveSystem(WorldSystem* system);

    // --- scenes ---
    Scene& CreateScene(std::string name);
    Scene* ActiveScene() const { return _activeScene; }
    void SetActiveScene(Scene* scene) { _activeScene = scene; }
    Scene* FindScene(std::string_view name) const;
    Scene& PersistentScene() { return *_persistent; }
    // Destroys every object of the scene now (hooks run), then the scene.
    void UnloadScene(Scene* scene);
    size_t SceneCount() const { return _scenes.size(); }
    Scene* SceneAt(size_t index) const { return _scenes[index].get(); }

    // --- objects ---
    // A new active object: a root of the active scene, or a child of `parent`.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // An object outside every scene: inactive, no hooks run until it is placed
    // with AttachRoot or SetParent. Used to build objects from files.
    std::unique_ptr<SceneObject> CreateDetached(std::string name);
    SceneObject* AttachRoot(std::unique_ptr<SceneObject> object, Scene* scene);
    // Places a detached object under `parent`, keeping its local placement.
    SceneObject* AttachChild(std::unique_ptr<SceneObject> object, SceneObject* parent);
    // Deferred to the end of the frame; the object and its components read as
    // destroying until then.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Keeps the object's root across scene loads.
    void DontDestroyOnLoad(SceneObject* object);
    size_t ObjectCount() const { return _objectCount; }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& scene : _scenes) {
            for (const auto& root : scene->_roots) {
                if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& scene : _scenes) {
            for (const auto& root : scene->_roots) root->GetComponentsInChildren<T>(found, includeInactive);
        }
        return found;
    }

    // Runs `call` on `component` the way the frame loop runs hooks: an escaping
    // exception is logged with the object and component named. `what` names the hook.
    void Guarded(Component* component, const char* what, const std::function<void()>& call);

private:
    friend class SceneObject;
    friend class Component;

    void OnComponentAttached(Component* component);
    void RefreshActive(SceneObject* object);
    void ActivateTree(SceneObject* object);
    void DeactivateTree(SceneObject* object);
    void EnableComponent(Component* component);
    void DisableComponent(Component* component);
    void QueueStart(Component* component);
    void RunStarts();
    void DestroyNow(SceneObject* object);
    void DestroyComponentNow(Component* component);
    void ForgetComponent(Component* component);
    void FlushDestroyed();
    // The started components whose class overrides one per-frame hook, in the
    // order they started; holes left by destroyed components are closed at the
    // end of the frame, so the order never changes.
    struct TickList {
        std::vector<Component*> components;
        bool hasHoles = false;
    };
    enum TickHook : size_t { kTickFixedUpdate, kTickUpdate, kTickLateUpdate, kTickHookCount };
    template <size_t HookIndex, void (Component::*Hook)()>
    void Tick(std::uint8_t idleBit, const char* what);
    void CompactTickLists();
    template <class Hook>
    void CallHook(Component* component, const char* what, Hook hook);

    Runtime* _runtime;
    Time _time;
    double _fixedAccumulator = 0;
    RoutineScheduler _routines;
    std::unique_ptr<Input> _input;
    std::vector<WorldSystem*> _systems;
    std::unique_ptr<PhysicsSystem> _physics;
    std::unique_ptr<NavigationSystem> _navigation;
    std::unique_ptr<PointerPressSystem> _pointerPresses;
    AssetDatabase* _assets = nullptr;
    SceneManager* _sceneManager = nullptr;

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _persistent = nullptr;
    Scene* _activeScene = nullptr;

    TickList _ticks[kTickHookCount];
    std::vector<Component*> _pendingStart;  // awake, waiting for their first frame
    std::vector<Ref<Object>> _pendingDestroy;
    size_t _objectCount = 0;
    World* _previous = nullptr;
    bool _shuttingDown = false;
};

}  // namespace engine
