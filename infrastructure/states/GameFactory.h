#pragma once
#include "infrastructure/services/IAssetProvider.h"
#include "infrastructure/services/IGameFactory.h"

namespace shopfloor {

class GameFactory final : public IGameFactory {
public:
    explicit GameFactory(IAssetProvider& assets) : _assets(assets) {}
    // The HUD; in developer mode it also carries the developer hot keys.
    engine::SceneObject* CreateHud() override;

private:
    IAssetProvider& _assets;
};

}  // namespace shopfloor
