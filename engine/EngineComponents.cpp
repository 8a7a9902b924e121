#include "engine/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/nav/NavFloor.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator");
    registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.Register<UiGroup>("UiGroup");
    registry.Register<UiText>("UiText");
    registry.Register<UiImage>("UiImage");
    registry.Register<UiButton>("UiButton");
    registry.Register<ParticleEffect>("ParticleEffect");
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<NavFloor>("NavFloor");
    registry.Register<NavObstacle>("NavObstacle");
    registry.Register<NavMeshAgent>("NavMeshAgent");
}

}  // namespace engine
