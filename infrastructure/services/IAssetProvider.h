#pragma once
#include <string_view>

#include "engine/math/Vector.h"
#include "infrastructure/services/IService.h"

namespace engine {
class SceneObject;
}

namespace shopfloor {

// Instantiates templates by path into the active scene.
class IAssetProvider : public IService {
public:
    virtual engine::SceneObject* Instantiate(std::string_view path) = 0;
    // Placed at `at` with identity rotation.
    virtual engine::SceneObject* Instantiate(std::string_view path, engine::Vector3 at) = 0;
    // A child of `parent`, keeping the template's local placement.
    virtual engine::SceneObject* Instantiate(std::string_view path, engine::SceneObject* parent) = 0;
};

}  // namespace shopfloor
