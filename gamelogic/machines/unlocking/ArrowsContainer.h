#pragma once
// The canvas that holds every border arrow; it is kept across scene loads.
// After the arrows have placed themselves it spreads those on the border
// that would stack (two targets the same way), so each stays readable.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace shopfloor {

class BorderArrow;

class ArrowsContainer : public engine::Component {
protected:
    void Awake() override { GetWorld().DontDestroyOnLoad(&GetSceneObject()); }
    void LateUpdate() override;

private:
    std::vector<BorderArrow*> _onBorder;
    std::vector<engine::Vector2> _points;
};

}  // namespace shopfloor
