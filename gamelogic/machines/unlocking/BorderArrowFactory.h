#pragma once
// Makes border arrows from the template "BorderArrow", all under one
// container made from "ArrowsContainer" on first use (and again if it was
// destroyed). The container survives scene loads; each arrow belongs to its
// creator.
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/machines/unlocking/IBorderArrowFactory.h"
#include "infrastructure/services/IAssetProvider.h"

namespace shopfloor {

class BorderArrowFactory final : public IBorderArrowFactory {
public:
    static constexpr const char* BorderArrowPath = "BorderArrow";
    static constexpr const char* ArrowsContainerPath = "ArrowsContainer";

    explicit BorderArrowFactory(IAssetProvider& assets) : _assets(assets) {}
    BorderArrow* CreateArrow() override;

private:
    IAssetProvider& _assets;
    engine::Ref<engine::SceneObject> _parent;
};

}  // namespace shopfloor
