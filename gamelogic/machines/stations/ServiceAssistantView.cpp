/*
 * Copies a service's processing status into an animator flag, through the status event and once
 * directly at Start.
 */
#include "gamelogic/machines/stations/ServiceAssistantView.h"

#include "gamelogic/clients/ClientService.h"

namespace shopfloor {

namespace {
const int kIsDo = engine::Animator::StringToHash("IsDo");
}

void ServiceAssistantView::Start() {
    if (!_service) return;
    _service->ProcessingStatusChangeEvent.Add(this, &ServiceAssistantView::Apply);
    _subscribed = true;
    // Catches up with a client already being processed when this view starts, whose event has
    // passed.
    Apply(_service->IsProcessing());
}

void ServiceAssistantView::OnDestroy() {
    if (_subscribed && _service) _service->ProcessingStatusChangeEvent.Remove(this, &ServiceAssistantView::Apply);
}

void ServiceAssistantView::Apply(bool processing) {
    if (_animator) _animator->SetBool(kIsDo, processing);
}

}  // namespace shopfloor
