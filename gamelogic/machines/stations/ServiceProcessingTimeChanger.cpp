/*
 * Looks up the seconds for a level and hands them to the service; when the lookup fails,
 * SetProcessingDuration is not called.
 */
#include "gamelogic/machines/stations/ServiceProcessingTimeChanger.h"

#include "gamelogic/clients/ClientService.h"

namespace shopfloor {

void ServiceProcessingTimeChanger::Apply(int level) {
    float seconds = 0;
    if (_service &&
        TryGetByLevel(_processingTimeByLevelValues, level, seconds, *this, "_processingTimeByLevelValues")) {
        _service->SetProcessingDuration(seconds);
    }
}

}  // namespace shopfloor
