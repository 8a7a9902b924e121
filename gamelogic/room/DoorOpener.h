#pragma once
// The trigger volume in front of a door: the door is open while anything
// stands in the volume, and closes when the last object has left.
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "gamelogic/room/Door.h"

namespace shopfloor {

class DoorOpener : public engine::Component {
public:
    size_t ObjectCount() const { return _objects.size(); }

    static void Describe(engine::Fields<DoorOpener>& f) { f.Field("_door", &DoorOpener::_door).Required(); }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<Door> _door;
    std::vector<engine::SceneObject*> _objects;
};

}  // namespace shopfloor
