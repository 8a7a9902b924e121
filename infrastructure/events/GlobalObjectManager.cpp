#include "infrastructure/events/GlobalObjectManager.h"

#include <algorithm>
#include <utility>

namespace shopfloor {

std::vector<std::unique_ptr<IGlobalObject>>& GlobalObjectManager::GlobalObjects() {
    static std::vector<std::unique_ptr<IGlobalObject>> globalObjects;
    return globalObjects;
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
    ResourcesCleanUp();
}

void GlobalObjectManager::ResourcesCleanUp() {}

}  // namespace shopfloor
