#pragma once
// Brings the clients of one service into the shop once its first machine is
// built. The interval between spawns is the average base processing duration
// of the listed stations that are active, clamped to 1..60 s; each spawn
// creates its client a random _minDelay.._maxDelay seconds later at a random
// active spawn point, which is also where the client walks out and is removed.
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/clients/Client.h"
#include "gamelogic/clients/ClientQueuesManager.h"
#include "gamelogic/clients/ClientService.h"
#include "gamelogic/machines/unlocking/Machine.h"

namespace shopfloor {

class Client;

class ShopClientSpawner : public engine::Component {
public:
    // Recomputes the interval, restarts the timer with it and starts one spawn.
    void Spawn();

    float SpawnDelay() const { return _spawnDelay; }
    float SpawnTimer() const { return _spawnTimer; }
    bool AutoSpawnActive() const { return _autoSpawnActive; }
    const std::vector<engine::Ref<ClientService>>& ClientServices() const { return _clientServices; }
    // The interval the next spawn would take (the listed stations as they are
    // now); none while no listed station is active.
    std::optional<float> IntervalNow(int* active = nullptr, float* total = nullptr) const;

    static void Describe(engine::Fields<ShopClientSpawner>& f) {
        using S = ShopClientSpawner;
        f.Field("_initSpawnMachine", &S::_initSpawnMachine).Required();
        f.Field("_clientServices", &S::_clientServices).Required();
        f.Field("_clientsPrefabs", &S::_clientsPrefabs).Required().TemplatePath<Client>();
        f.Field("_desireServiceQueuesManager", &S::_desireServiceQueuesManager).Required();
        f.Field("_cashQueuesManager", &S::_cashQueuesManager).Required();
        f.Field("_spawnPoints", &S::_spawnPoints).Required();
        f.Field("_minDelay", &S::_minDelay);
        f.Field("_maxDelay", &S::_maxDelay);
        f.Field("_isTutorClientCreated", &S::_isTutorClientCreated);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnInitMachineCreated(Machine& machine);
    void RefreshSpawnDelay();
    engine::Routine SpawnRoutine(ClientQueuesManager* desireServiceQueuesManager);
    void OnClientDestroy(Client* client);

    engine::Ref<Machine> _initSpawnMachine;
    std::vector<engine::Ref<ClientService>> _clientServices;
    std::vector<std::string> _clientsPrefabs;
    engine::Ref<ClientQueuesManager> _desireServiceQueuesManager;
    engine::Ref<ClientQueuesManager> _cashQueuesManager;
    std::vector<engine::Ref<engine::SceneObject>> _spawnPoints;
    float _minDelay = 1;
    float _maxDelay = 10;
    bool _isTutorClientCreated = false;
    float _spawnTimer = 0;
    // Kept while no listed station is active: the slowest pace until one is.
    float _spawnDelay = 60;
    bool _autoSpawnActive = false;
};

}  // namespace shopfloor
