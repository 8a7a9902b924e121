/*
 * Follows an upgrade level and passes the matching table entry, in seconds, to a service as its
 * processing duration. Start initializes the level before reading it, subscribes, then applies the
 * present value, so the service need not wait for the first change.
 */
#include "gamelogic/machines/ServiceProcessingTimeChanger.h"

#include "gamelogic/machines/ClientService.h"

namespace shopfloor {

void ServiceProcessingTimeChanger::Start() {
    if (!_saveableVariable) return;
    _saveableVariable->Initialize();
    _saveableVariable->ValueChangedEvent.Add(this, &ServiceProcessingTimeChanger::Apply);
    _subscribed = true;
    Apply(_saveableVariable->Value());
}

void ServiceProcessingTimeChanger::OnDestroy() {
    // The level may outlive the station's object.
    if (_subscribed && _saveableVariable) {
        _saveableVariable->ValueChangedEvent.Remove(this, &ServiceProcessingTimeChanger::Apply);
    }
}

void ServiceProcessingTimeChanger::Apply(int level) {
    float seconds = 0;
    // A failed lookup leaves the service's duration as it was; the 0 above is not applied.
    if (_service && TryGetByLevel(_processingTimeByLevelValues, level, seconds, *this, "_processingTimeByLevelValues")) {
        _service->SetProcessingDuration(seconds);
    }
}

}  // namespace shopfloor
