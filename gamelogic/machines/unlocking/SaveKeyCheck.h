#pragma once
// Machines and machine activators save their progress under keys made from
// their object names. Two machines (or two activators) of one name in a scene
// would share those keys and overwrite each other's progress, so such a
// scene is refused when it is loaded.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace shopfloor {

// "" when every machine and every activator of the scene has a name of its
// own; else one line naming both objects and the shared key.
std::string FindSharedSaveKeys(const std::vector<std::unique_ptr<engine::SceneObject>>& roots);

}  // namespace shopfloor
