#include "gamelogic/machines/stations/ServiceProcessingFXs.h"

#include "gamelogic/clients/ClientService.h"

namespace shopfloor {

void ServiceProcessingFXs::Start() {
    if (!_service) return;
    _service->ProcessingStatusChangeEvent.Add(this, &ServiceProcessingFXs::Apply);
    _subscribed = true;
    Apply(_service->IsProcessing());
}

void ServiceProcessingFXs::OnDestroy() {
    if (_subscribed && _service) _service->ProcessingStatusChangeEvent.Remove(this, &ServiceProcessingFXs::Apply);
}

void ServiceProcessingFXs::Apply(bool processing) {
    for (const auto& fx : _fxSet) {
        if (!fx) continue;
        if (processing) {
            fx->Play();
        } else {
            fx->Stop();
        }
    }
}

}  // namespace shopfloor
