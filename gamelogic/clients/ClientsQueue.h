#pragma once
// The row of wait points in front of one station. Clients fill it from the
// front (index 0); whenever the station is free and the front client stands
// ready, the queue hands that client over and the others move up.
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/clients/ClientService.h"

namespace shopfloor {

class Client;

class ClientsQueue : public engine::Component {
public:
    // The queue's machine exists: its object is active in the scene.
    bool IsCreated() const { return GetSceneObject().ActiveInHierarchy(); }
    int FreeSlotsCount() const { return static_cast<int>(_waitPoints.size()) - static_cast<int>(_clients.size()); }
    int ClientsCount() const { return static_cast<int>(_clients.size()); }
    ClientService* Service() const { return _clientService.Get(); }
    Client* ClientAt(int index) const { return _clients[static_cast<size_t>(index)].Get(); }
    // The front client has reached its slot and finished turning.
    bool HasClient() const;
    // The front client, taken out of the queue, or nullptr when it is not ready.
    Client* SpendClient();
    // Sends the client to the next free wait point. Adding to a full queue is
    // a caller error (std::logic_error).
    void AddClient(Client* client);

    static void Describe(engine::Fields<ClientsQueue>& f) {
        f.Field("_clientService", &ClientsQueue::_clientService).Required();
        f.Field("_clientsLookPoint", &ClientsQueue::_clientsLookPoint).Required();
        f.Field("_waitPoints", &ClientsQueue::_waitPoints).Required();
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnServiceStatusChanged(bool);
    void RefreshServiceFree();

    engine::Ref<ClientService> _clientService;
    engine::Ref<engine::SceneObject> _clientsLookPoint;
    std::vector<engine::Ref<engine::SceneObject>> _waitPoints;
    std::vector<engine::Ref<Client>> _clients;
    bool _isServiceFree = false;
};

}  // namespace shopfloor
