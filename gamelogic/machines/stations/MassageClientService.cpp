/*
 * Switches the client's massage state on as processing begins; at the end switches it off and
 * marks the client clean.
 */
#include "gamelogic/machines/stations/MassageClientService.h"

#include "gamelogic/clients/Client.h"

namespace shopfloor {

void MassageClientService::OnProcessingBegin(Client& client) { client.SetIsMassage(true); }

void MassageClientService::OnProcessingEnd(Client& client) {
    client.SetIsMassage(false);
    client.SetIsClean(true);
}

}  // namespace shopfloor
