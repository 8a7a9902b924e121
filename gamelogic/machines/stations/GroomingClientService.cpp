/*
 * Switches the client's grooming state on as processing begins; at the end switches it off and
 * marks the client clean.
 */
#include "gamelogic/machines/stations/GroomingClientService.h"

#include "gamelogic/clients/Client.h"

namespace shopfloor {

void GroomingClientService::OnProcessingBegin(Client& client) { client.SetIsGrooming(true); }

void GroomingClientService::OnProcessingEnd(Client& client) {
    client.SetIsGrooming(false);
    client.SetIsClean(true);
}

}  // namespace shopfloor
