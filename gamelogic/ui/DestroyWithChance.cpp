/*
 * Draws one random number in Start and destroys the object when it exceeds chanceOfStaying.
 */
#include "gamelogic/ui/DestroyWithChance.h"

#include "engine/core/Random.h"
#include "engine/scene/World.h"

namespace shopfloor {

void DestroyWithChance::Start() {
    if (engine::Random::Range(0.0f, 1.0f) > chanceOfStaying) GetWorld().Destroy(&GetSceneObject());
}

}  // namespace shopfloor
