#pragma once
// Particle effects that play while the station processes a client.
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/scene/Component.h"
#include "gamelogic/clients/ClientService.h"

namespace shopfloor {

class ServiceProcessingFXs : public engine::Component {
public:
    static void Describe(engine::Fields<ServiceProcessingFXs>& f) {
        f.Field("_service", &ServiceProcessingFXs::_service).Required();
        f.Field("_fxSet", &ServiceProcessingFXs::_fxSet);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(bool processing);

    engine::Ref<ClientService> _service;
    std::vector<engine::Ref<engine::ParticleEffect>> _fxSet;
    bool _subscribed = false;
};

}  // namespace shopfloor
