/*
 * Keeps two lists in the run's state, one of global objects and one of scene objects, which the
 * Retain overloads and Adopt fill and Release empties. Release deals with the global objects first
 * and destroys the scene objects after them.
 */
#include "infrastructure/events/GlobalObjectManager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/World.h"
#include "infrastructure/services/RunState.h"

namespace shopfloor {

struct GlobalObjectManager::Run {
    std::vector<Retained> globalObjects;
    std::vector<engine::Ref<engine::SceneObject>> sceneObjects;
};

GlobalObjectManager::Run& GlobalObjectManager::State() { return RunState<Run>("GlobalObjectManager"); }

std::vector<GlobalObjectManager::Retained>& GlobalObjectManager::GlobalObjects() { return State().globalObjects; }

std::vector<engine::Ref<engine::SceneObject>>& GlobalObjectManager::SceneObjects() { return State().sceneObjects; }

void GlobalObjectManager::Retain(engine::SceneObject* object) {
    if (!object) return;
    object->GetWorld().DontDestroyOnLoad(object);
    SceneObjects().emplace_back(object);
}

void GlobalObjectManager::Retain(IGlobalObject* obj) {
    auto& objects = GlobalObjects();
    const bool known =
        std::any_of(objects.begin(), objects.end(), [obj](const auto& held) { return held.object == obj; });
    if (obj != nullptr && !known) objects.push_back({obj, nullptr});
}

void GlobalObjectManager::Adopt(std::unique_ptr<IGlobalObject> obj) {
    if (!obj) return;
    auto& objects = GlobalObjects();
    IGlobalObject* raw = obj.get();
    // Instance() runs Init() before it adopts, so an object that retained itself there is already
    // listed without an owner. Ownership joins that entry, which keeps its place in the order and
    // has Release() called on it once.
    for (Retained& held : objects) {
        if (held.object == raw) {
            held.owned = std::move(obj);
            return;
        }
    }
    objects.push_back({raw, std::move(obj)});
}

void GlobalObjectManager::Release() {
    // Take the list first: a Release() that creates a global object retains it anew.
    auto objects = std::move(GlobalObjects());
    GlobalObjects().clear();
    // Every Release() call comes before the first adopted object is freed, so one object's
    // Release() can still reach another adopted one.
    for (Retained& held : objects) held.object->Release();
    objects.clear();  // frees the adopted ones only
    auto sceneObjects = std::move(SceneObjects());
    SceneObjects().clear();
    for (auto& object : sceneObjects) {
        if (engine::SceneObject* o = object.Get()) o->GetWorld().Destroy(o);
    }
    ResourcesCleanUp();
}

void GlobalObjectManager::ResourcesCleanUp() {}

}  // namespace shopfloor
