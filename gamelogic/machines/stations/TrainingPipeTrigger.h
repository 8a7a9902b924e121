#pragma once
// A piece of training equipment that shakes ("IsShake") while a client is
// inside its trigger volume. The last client to enter holds the shaking.
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class Client;

class TrainingPipeTrigger : public engine::Component {
public:
    Client* CurrentClient() const { return _client.Get(); }

    static void Describe(engine::Fields<TrainingPipeTrigger>& f) {
        f.Field("_animator", &TrainingPipeTrigger::_animator).Required();
    }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<Client> _client;
};

}  // namespace shopfloor
