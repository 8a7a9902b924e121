/*
 * Lets the level loading state create the HUD without knowing the concrete factory.
 */
#pragma once
#include "infrastructure/services/IService.h"

namespace engine {
class SceneObject;
}

namespace shopfloor {

class IGameFactory : public IService {
public:
    virtual engine::SceneObject* CreateHud() = 0;
};

}  // namespace shopfloor
