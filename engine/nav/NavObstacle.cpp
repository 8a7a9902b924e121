/*
 * Lists an obstacle with the world's navigation while enabled; either change queues a rebuild.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/nav/NavigationSystem.h"

namespace engine {

void NavObstacle::OnEnable() { GetWorld().Navigation().AddObstacle(this); }
void NavObstacle::OnDisable() { GetWorld().Navigation().RemoveObstacle(this); }

}  // namespace engine
