/*
 * Switches the client's flags around the service: dirty ends as washing begins, clean starts only
 * when washing ends.
 */
#include "gamelogic/machines/WashingClientService.h"

#include "gamelogic/characters/Client.h"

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
