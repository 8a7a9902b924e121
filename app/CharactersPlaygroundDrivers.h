#pragma once
// Stand-ins used only by the characters playground scene, so that the road
// of a client runs on its own: a spawner that sends clients of the game's
// templates to the stations in turn and counts those that walked out without
// paying, and a cash worker that stands in for the player at a till.
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "gamelogic/clients/Client.h"
#include "gamelogic/characters/ICashWorker.h"
#include "gamelogic/machines/stations/CashClientService.h"
#include "gamelogic/clients/ClientQueuesManager.h"

namespace shopfloor {

class Client;
class IAssetProvider;

// Every `_interval` seconds, while fewer than `_maxClients` of its clients
// are about, creates a client from the next of `_clientTemplates` and sends
// it to the next of `_desireQueuesManagers`; the client walks back out to the
// spot it came from and is destroyed there. Clients come in `_lanes` lanes
// `_laneWidth` apart along x, centred on the spawner, so that those leaving
// do not crowd one exit spot.
class PlaygroundClientSpawner : public engine::Component {
public:
    int LiveClients() const { return static_cast<int>(_clients.size()); }
    int SpawnedCount() const { return _spawnedCount; }

    static void Describe(engine::Fields<PlaygroundClientSpawner>& f) {
        using S = PlaygroundClientSpawner;
        f.Field("_clientTemplates", &S::_clientTemplates).Required().TemplatePath<Client>();
        f.Field("_desireQueuesManagers", &S::_desireQueuesManagers).Required();
        f.Field("_cashQueuesManager", &S::_cashQueuesManager).Required();
        f.Field("_interval", &S::_interval).Field("_firstDelay", &S::_firstDelay);
        f.Field("_maxClients", &S::_maxClients);
        f.Field("_lanes", &S::_lanes).Field("_laneWidth", &S::_laneWidth);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SpawnClient();
    void OnClientLeft(Client* client);

    std::vector<std::string> _clientTemplates;
    std::vector<engine::Ref<ClientQueuesManager>> _desireQueuesManagers;
    engine::Ref<ClientQueuesManager> _cashQueuesManager;
    float _interval = 3;
    float _firstDelay = 1;
    int _maxClients = 8;
    int _lanes = 1;
    float _laneWidth = 1.5f;

    IAssetProvider* _assets = nullptr;
    float _timer = 0;
    int _spawnedCount = 0;
    std::vector<engine::Ref<Client>> _clients;
};

// A cash worker with a fixed coefficient (the player works ten times faster
// than the automation: 0.1).
class PlaygroundCashWorker : public engine::Component, public ICashWorker {
public:
    float ProcessingCoeff() const override { return _processingCoeff; }

    static void Describe(engine::Fields<PlaygroundCashWorker>& f) {
        f.Field("_processingCoeff", &PlaygroundCashWorker::_processingCoeff);
    }

private:
    float _processingCoeff = 0.1f;
};

}  // namespace shopfloor
