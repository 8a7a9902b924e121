#include "engine/physics/PointerPressSystem.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void PointerPressSystem::BeforeUpdate() {
    const Input& input = _world.GetInput();
    // A release and a new press in one frame: the old press ends first.
    if (input.PointerUp() && _holding) Release();
    if (input.PointerDown()) Press();
    if (input.PointerUp() && !input.PointerHeld() && _holding) Release();
}

void PointerPressSystem::Press() {
    _holding = true;
    _pressed = nullptr;
    const Input& input = _world.GetInput();
    const Camera* camera = Camera::Main();
    if (input.PointerOverUi() || !camera) return;
    const Ray ray = camera->ScreenPointToRay(input.PointerPosition());
    // What lies beyond the far plane is not in the picture.
    const float ahead = Vector3::Dot(ray.direction, camera->ViewRotation() * Vector3::Forward());
    if (!(ahead > 0)) return;
    const float range = (camera->farClipPlane - camera->nearClipPlane) / ahead;
    RaycastHit hit;
    if (!_world.Physics().Raycast(ray.origin, ray.direction, range, hit)) return;
    _pressed = &hit.collider->GetSceneObject();
    Tell(_pressed.Get(), true);
}

void PointerPressSystem::Release() {
    _holding = false;
    const Ref<SceneObject> pressed = std::exchange(_pressed, nullptr);
    if (pressed) Tell(pressed.Get(), false);
}

void PointerPressSystem::Tell(SceneObject* target, bool down) {
    // Hooks may disable, destroy or add components, or deactivate the object.
    const Ref<SceneObject> object = target;
    for (size_t i = 0; object && object->ActiveInHierarchy() && i < object->ComponentCount(); ++i) {
        Component* c = object->ComponentAt(i);
        if (!c->_enableCalled || c->_destroyed) continue;
        if (down) {
            _world.Guarded(c, "OnPointerDown", [c] { c->OnPointerDown(); });
        } else {
            _world.Guarded(c, "OnPointerUp", [c] { c->OnPointerUp(); });
        }
    }
}

}  // namespace engine
