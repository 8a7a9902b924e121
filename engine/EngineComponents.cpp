/*
 * Fills the given registry with pairs of a component type and the string it is registered under.
 * The function keeps no state of its own and no call uses the result of another, so all it does is
 * add these entries to the registry it receives.
 */
#include "engine/EngineComponents.h"

#include "engine/assets/FieldCodecs.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/nav/NavFloor.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/CameraImpulse.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PoseFromAnimator.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPortraitRect.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace engine {

// A new engine component needs its header included above and a Register call here. The strings
// match the class names today, but they are separate literals: renaming a class leaves its
// registered name as it was until the string is edited too.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator");
    registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.Register<UiGroup>("UiGroup");
    registry.Register<UiText>("UiText");
    registry.Register<UiImage>("UiImage");
    registry.Register<UiButton>("UiButton");
    registry.Register<UiSlider>("UiSlider");
    registry.Register<ParticleEffect>("ParticleEffect");
    // The two shapes are registered under their own names; there is no entry for plain Collider,
    // the type that trigger handlers receive.
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<NavFloor>("NavFloor");
    registry.Register<NavObstacle>("NavObstacle");
    registry.Register<NavMeshAgent>("NavMeshAgent");
    registry.Register<UiCanvas>("UiCanvas");
    registry.Register<UiRect>("UiRect");
    registry.Register<UiPortraitRect>("UiPortraitRect");

    // What the window shows and plays
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<PoseFromAnimator>("PoseFromAnimator");
    registry.Register<Light>("Light");
    registry.Register<BlobShadow>("BlobShadow");
    // Camera and VirtualCamera are separate entries, so neither name stands in for the other.
    registry.Register<Camera>("Camera");
    registry.Register<VirtualCamera>("VirtualCamera");
    registry.Register<CameraFollow>("CameraFollow");
    registry.Register<CameraImpulse>("CameraImpulse");
    registry.Register<AudioSource>("AudioSource");
}

}  // namespace engine
