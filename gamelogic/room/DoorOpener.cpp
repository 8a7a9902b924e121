/*
 * Trigger events maintain a list of the objects inside, and the door is told to close only when
 * that list runs empty.
 */
#include "gamelogic/room/DoorOpener.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

void DoorOpener::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject* object = &other.GetSceneObject();
    // The list holds an object once, so a repeated enter adds nothing and one exit removes it.
    if (std::find(_objects.begin(), _objects.end(), object) == _objects.end()) _objects.push_back(object);
    _door->SetIsOpen(true);
}

void DoorOpener::OnTriggerExit(engine::Collider& other) {
    std::erase(_objects, &other.GetSceneObject());
    if (_objects.empty()) _door->SetIsOpen(false);
}

}  // namespace shopfloor
