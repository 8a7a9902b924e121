#include "engine/EngineComponents.h"

#include "engine/nav/NavFloor.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiText.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<UiGroup>("UiGroup");
    registry.Register<UiText>("UiText");
    registry.Register<UiButton>("UiButton");
    registry.Register<NavFloor>("NavFloor");
    registry.Register<NavObstacle>("NavObstacle");
    registry.Register<NavMeshAgent>("NavMeshAgent");
}

}  // namespace engine
