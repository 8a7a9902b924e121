/*
 * One setter writes both the door's logical state and its animator parameter. A missing animator
 * is logged and then skipped, so IsOpen still reports the state that was set.
 */
#include "gamelogic/room/Door.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

const int Door::IsOpenHash = engine::Animator::StringToHash(Door::IsOpenParameter);

void Door::Awake() {
    _animator = GetComponent<engine::Animator>();
    if (!_animator) engine::Log::Error("Door on \"" + GetSceneObject().Path() + "\" has no Animator on its object");
}

void Door::SetIsOpen(bool open) {
    _isOpen = open;
    if (_animator) _animator->SetBool(IsOpenHash, open);
}

}  // namespace shopfloor
