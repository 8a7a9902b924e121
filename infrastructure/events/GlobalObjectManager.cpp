#include "infrastructure/events/GlobalObjectManager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/World.h"

namespace shopfloor {

std::vector<std::unique_ptr<IGlobalObject>>& GlobalObjectManager::GlobalObjects() {
    static std::vector<std::unique_ptr<IGlobalObject>> globalObjects;
    return globalObjects;
}

std::vector<engine::Ref<engine::SceneObject>>& GlobalObjectManager::SceneObjects() {
    static std::vector<engine::Ref<engine::SceneObject>> sceneObjects;
    return sceneObjects;
}

void GlobalObjectManager::Retain(engine::SceneObject* object) {
    if (!object) return;
    object->GetWorld().DontDestroyOnLoad(object);
    SceneObjects().emplace_back(object);
}

void GlobalObjectManager::Retain(IGlobalObject* obj) {
    auto& objects = GlobalObjects();
    const bool known = std::any_of(objects.begin(), objects.end(), [obj](const auto& held) { return held.get() == obj; });
    if (obj != nullptr && !known) objects.emplace_back(obj);
}

void GlobalObjectManager::Release() {
    // Take the list first: a Release() that creates a global object retains it anew.
    auto objects = std::move(GlobalObjects());
    GlobalObjects().clear();
    for (auto& obj : objects) obj->Release();
    objects.clear();
    auto sceneObjects = std::move(SceneObjects());
    SceneObjects().clear();
    for (auto& object : sceneObjects) {
        if (engine::SceneObject* o = object.Get()) o->GetWorld().Destroy(o);
    }
    ResourcesCleanUp();
}

void GlobalObjectManager::ResourcesCleanUp() {}

}  // namespace shopfloor
