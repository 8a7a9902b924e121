#pragma once
// Playground and test helper (not game code): sends clients from a door to
// the service queues in turn and keeps the stations' input stacks stocked,
// so the whole road of a client can be watched without a player.
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/clients/Client.h"
#include "gamelogic/clients/ClientQueuesManager.h"
#include "gamelogic/machines/stations/CustomClientService.h"

namespace shopfloor {

class Client;

class ServicePlaygroundDirector : public engine::Component {
public:
    std::vector<std::string> clientTemplates;
    engine::Ref<engine::SceneObject> door;
    engine::Ref<ClientQueuesManager> cashQueues;
    std::vector<engine::Ref<ClientQueuesManager>> serviceQueues;
    std::vector<engine::Ref<CustomClientService>> stations;
    float spawnInterval = 2;
    int maxClients = 10;
    float restockInterval = 1;

    static void Describe(engine::Fields<ServicePlaygroundDirector>& f) {
        using D = ServicePlaygroundDirector;
        f.Field("clientTemplates", &D::clientTemplates).Required().TemplatePath<Client>();
        f.Field("door", &D::door).Required();
        f.Field("cashQueues", &D::cashQueues).Required();
        f.Field("serviceQueues", &D::serviceQueues).Required();
        f.Field("stations", &D::stations);
        f.Field("spawnInterval", &D::spawnInterval).Field("maxClients", &D::maxClients);
        f.Field("restockInterval", &D::restockInterval);
    }

    int Spawned() const { return _spawned; }
    int Gone() const { return _gone; }

protected:
    void Update() override;

private:
    void SpawnClient();
    void Restock();
    void OnClientGone(Client* client);

    float _spawnTimer = 0;
    float _restockTimer = 0;
    int _spawned = 0;
    int _gone = 0;
};

}  // namespace shopfloor
