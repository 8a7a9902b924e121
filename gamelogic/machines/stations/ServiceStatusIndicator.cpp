/*
 * Mirrors the service's work status into one animator bool: events arrive from Awake on, and Start
 * reads the current status itself.
 */
#include "gamelogic/machines/stations/ServiceStatusIndicator.h"

#include "gamelogic/clients/ClientService.h"

namespace shopfloor {

namespace {
const int kIsWork = engine::Animator::StringToHash("IsWork");
}

void ServiceStatusIndicator::Awake() {
    if (_clientService) _clientService->WorkStatusChangeEvent.Add(this, &ServiceStatusIndicator::OnWorkStatusChanged);
}

void ServiceStatusIndicator::Start() {
    // The state of this moment, whether or not a change was announced before.
    _isWork = _clientService && _clientService->IsWork();
    // Called directly because OnWorkStatusChanged would skip a status that is still false, and the
    // animator would not be told.
    Show();
}

void ServiceStatusIndicator::OnDestroy() {
    if (_clientService)
        _clientService->WorkStatusChangeEvent.Remove(this, &ServiceStatusIndicator::OnWorkStatusChanged);
}

void ServiceStatusIndicator::OnWorkStatusChanged(bool value) {
    // A repeated status is dropped here, so the animator is written only on a real change.
    if (value == _isWork) return;
    _isWork = value;
    Show();
}

void ServiceStatusIndicator::Show() {
    if (_animator) _animator->SetBool(kIsWork, _isWork);
}

}  // namespace shopfloor
