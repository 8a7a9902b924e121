/*
 * Holds the last known work status beside the service it comes from and the animator that shows
 * it. Awake subscribes before Start reads the status, so a change between the two is not lost.
 */
#pragma once
// The station's status lamp: "IsWork" shows whether the station can serve.
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "gamelogic/clients/ClientService.h"

namespace shopfloor {

class ServiceStatusIndicator : public engine::Component {
public:
    bool IsWork() const { return _isWork; }

    static void Describe(engine::Fields<ServiceStatusIndicator>& f) {
        f.Field("_clientService", &ServiceStatusIndicator::_clientService).Required();
        f.Field("_animator", &ServiceStatusIndicator::_animator).Required();
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnWorkStatusChanged(bool value);
    void Show();

    engine::Ref<ClientService> _clientService;
    engine::Ref<engine::Animator> _animator;
    // The status last passed to Show; incoming events are compared with it.
    bool _isWork = false;
};

}  // namespace shopfloor
