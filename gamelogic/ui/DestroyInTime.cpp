/*
 * Sums frame time and tests the sum before adding to it, so removal comes in the update after
 * lifeTime is exceeded.
 */
#include "gamelogic/ui/DestroyInTime.h"

#include "engine/scene/World.h"

namespace shopfloor {

void DestroyInTime::Update() {
    if (_lifeTimer > lifeTime) {
        GetWorld().Destroy(&GetSceneObject());
        return;
    }
    _lifeTimer += GetTime().deltaTime;
}

}  // namespace shopfloor
