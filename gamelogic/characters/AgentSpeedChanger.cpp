/*
 * Looks up one speed for the given level and hands it to each mover that is set.
 */
#include "gamelogic/characters/AgentSpeedChanger.h"

namespace shopfloor {

void AgentSpeedChanger::Apply(int level) {
    float speed = 0;
    if (!TryGetByLevel(_speedByLevelValues, level, speed, *this, "_speedByLevelValues")) return;
    for (const engine::Ref<AgentMover>& agent : _agents) {
        if (agent) agent->SetMaxSpeed(speed);
    }
}

}  // namespace shopfloor
