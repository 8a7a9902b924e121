#pragma once
// Every queue that offers one kind of service, and the gathering point in
// front of them where an arriving client is placed into the best queue.
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/clients/ClientServiceType.h"
#include "gamelogic/clients/ClientsQueue.h"

namespace shopfloor {

class Client;

class ClientQueuesManager : public engine::Component {
public:
    ClientServiceType ServiceType() const { return _serviceType; }
    engine::SceneObject* ClientPoint() const { return _clientPoint.Get(); }

    // A created queue has a free slot.
    bool HasFreeSlot() const;
    // Puts the client into the created queue with the most free slots, the
    // earliest of the list among equals. Call only after HasFreeSlot().
    void AddClient(Client* client);

    static void Describe(engine::Fields<ClientQueuesManager>& f) {
        f.Field("_serviceType", &ClientQueuesManager::_serviceType);
        f.Field("_customerServiceLocations", &ClientQueuesManager::_customerServiceLocations).Required();
        f.Field("_clientPoint", &ClientQueuesManager::_clientPoint).Required();
    }

private:
    ClientServiceType _serviceType = ClientServiceType::PAY;
    std::vector<engine::Ref<ClientsQueue>> _customerServiceLocations;
    engine::Ref<engine::SceneObject> _clientPoint;
};

}  // namespace shopfloor
