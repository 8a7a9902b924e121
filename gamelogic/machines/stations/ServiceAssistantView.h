/*
 * Declares a view that holds no processing state of its own: the service reports each change and
 * Apply hands it to the animator. Start subscribes and OnDestroy unsubscribes.
 */
#pragma once
// The station's attendant figure: "IsDo" while a client is processed.
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "gamelogic/clients/ClientService.h"

namespace shopfloor {

class ServiceAssistantView : public engine::Component {
public:
    static void Describe(engine::Fields<ServiceAssistantView>& f) {
        f.Field("_service", &ServiceAssistantView::_service).Required();
        f.Field("_animator", &ServiceAssistantView::_animator).Required();
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(bool processing);

    engine::Ref<ClientService> _service;
    engine::Ref<engine::Animator> _animator;
    // Keeps OnDestroy from removing a handler that Start never added.
    bool _subscribed = false;
};

}  // namespace shopfloor
