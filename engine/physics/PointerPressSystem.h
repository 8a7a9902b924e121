#pragma once
// Presses of the primary pointer on colliders. Once a frame, before the Update
// hooks: when the pointer went down, a ray from the main camera through the
// pointer finds the nearest collider (triggers too) within the camera's clip
// range, and every active and enabled component of that collider's object
// gets OnPointerDown. When that press ends, the same object's components get
// OnPointerUp, wherever the pointer is let go, unless the object was destroyed
// meanwhile. A press on nothing, on the UI (Input::PointerOverUi) or without a
// main camera presses nothing. A press and release within one frame are both
// told in that frame, the press first.
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

class PointerPressSystem final : public WorldSystem {
public:
    explicit PointerPressSystem(World& world) : _world(world) {}
    PointerPressSystem(const PointerPressSystem&) = delete;
    PointerPressSystem& operator=(const PointerPressSystem&) = delete;

    void BeforeUpdate() override;

    // The object the held press went down on; nullptr when there is none.
    SceneObject* PressedObject() const { return _pressed.Get(); }

private:
    void Press();
    void Release();
    void Tell(SceneObject* object, bool down);

    World& _world;
    Ref<SceneObject> _pressed;
    bool _holding = false;  // a press is on, whether it found an object or not
};

}  // namespace engine
