#pragma once
// The canvas that holds every border arrow; it is kept across scene loads.
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace shopfloor {

class ArrowsContainer : public engine::Component {
protected:
    void Awake() override { GetWorld().DontDestroyOnLoad(&GetSceneObject()); }
};

}  // namespace shopfloor
