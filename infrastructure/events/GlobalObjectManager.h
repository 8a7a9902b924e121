#pragma once
// Tracks the global objects retained for the run, and owns those that
// GlobalObject<T>::Instance() made, until Release. The lists are the current
// runtime's: what a run leaves behind goes with it.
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
    // Tracks the object, which stays its owner's; retaining an object twice keeps it once.
    static void Retain(IGlobalObject* obj);
    // Tracks the object and owns it: Release frees it.
    static void Adopt(std::unique_ptr<IGlobalObject> obj);
    // Keeps the scene object across scene loads until Release destroys it.
    static void Retain(engine::SceneObject* object);
    // Calls Release() on every retained object in retention order, then frees
    // the adopted ones and forgets the others.
    static void Release();
    // Frees loaded assets nothing references any more; there are none to free yet.
    static void ResourcesCleanUp();

private:
    struct Retained {
        IGlobalObject* object;
        std::unique_ptr<IGlobalObject> owned;  // empty when somebody else owns it
    };
    struct Run;
    static Run& State();
    static std::vector<Retained>& GlobalObjects();
    static std::vector<engine::Ref<engine::SceneObject>>& SceneObjects();
};

}  // namespace shopfloor
