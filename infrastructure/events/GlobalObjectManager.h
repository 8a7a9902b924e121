#pragma once
// Owns the global objects it retains, for the whole run unless released.
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "infrastructure/events/IGlobalObject.h"

namespace engine {
class SceneObject;
}

namespace shopfloor {

class GlobalObjectManager {
public:
    // Takes ownership; retaining an object twice keeps it once.
    static void Retain(IGlobalObject* obj);
    // Keeps the scene object across scene loads until Release destroys it.
    static void Retain(engine::SceneObject* object);
    // Calls Release() on every retained object in retention order, then frees them.
    static void Release();
    // Frees loaded assets nothing references any more; there are none to free yet.
    static void ResourcesCleanUp();

private:
    static std::vector<std::unique_ptr<IGlobalObject>>& GlobalObjects();
    static std::vector<engine::Ref<engine::SceneObject>>& SceneObjects();
};

}  // namespace shopfloor
