#pragma once
#include "infrastructure/services/IAssetProvider.h"

namespace shopfloor {

// Builds templates from the current world's asset folder. A path that names
// no template is a configuration error: engine::AssetError propagates.
class AssetProvider final : public IAssetProvider {
public:
    engine::SceneObject* Instantiate(std::string_view path) override;
    engine::SceneObject* Instantiate(std::string_view path, engine::Vector3 at) override;
    engine::SceneObject* Instantiate(std::string_view path, engine::SceneObject* parent) override;
};

}  // namespace shopfloor
