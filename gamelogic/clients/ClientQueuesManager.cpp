/*
 * Tells whether a service still has room and places an arriving client in the emptiest active
 * queue.
 */
#include "gamelogic/clients/ClientQueuesManager.h"

#include <stdexcept>

#include "gamelogic/clients/ClientsQueue.h"

namespace shopfloor {

bool ClientQueuesManager::HasFreeSlot() const {
    for (const auto& queue : _customerServiceLocations) {
        if (queue && queue->IsCreated() && queue->FreeSlotsCount() > 0) return true;
    }
    return false;
}

void ClientQueuesManager::AddClient(Client* client) {
    ClientsQueue* best = nullptr;
    for (const auto& queue : _customerServiceLocations) {
        if (!queue || !queue->IsCreated()) continue;
        // Only a strictly larger count replaces the choice, so free slots of 2, 3 and 3 pick the
        // second queue. If all are full, one is still chosen and its own AddClient throws.
        if (!best || queue->FreeSlotsCount() > best->FreeSlotsCount()) best = queue.Get();
    }
    if (!best) {
        throw std::logic_error("ClientQueuesManager on \"" + GetSceneObject().Path() + "\" has no created queue");
    }
    best->AddClient(client);
}

}  // namespace shopfloor
