#pragma once
// Passes its object's trigger reports on as events, so a component elsewhere
// can watch this object's trigger volume.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace shopfloor {

class TriggerObserver : public engine::Component {
public:
    engine::Event<engine::Collider&> TriggerEnterEvent;
    engine::Event<engine::Collider&> TriggerExitEvent;

protected:
    void OnTriggerEnter(engine::Collider& other) override { TriggerEnterEvent.Raise(other); }
    void OnTriggerExit(engine::Collider& other) override { TriggerExitEvent.Raise(other); }
};

}  // namespace shopfloor
