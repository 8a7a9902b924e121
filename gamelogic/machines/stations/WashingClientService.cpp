/*
 * Brackets a service with client flags: washing on and dirty off at the start, washing off and
 * clean on at the end.
 */
#include "gamelogic/machines/stations/WashingClientService.h"

#include "gamelogic/clients/Client.h"

namespace shopfloor {

void WashingClientService::OnProcessingBegin(Client& client) {
    client.SetIsWashing(true);
    client.SetIsDirty(false);
}

void WashingClientService::OnProcessingEnd(Client& client) {
    client.SetIsWashing(false);
    client.SetIsClean(true);
}

}  // namespace shopfloor
