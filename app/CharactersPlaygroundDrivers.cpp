/*
 * Sends clients into the scene on a timer and removes them when they report that they have left.
 * Awake fetches the asset provider that SpawnClient needs, Start sets the first delay, and Update
 * counts down and spawns. The list of live clients limits the spawning, and OnClientLeft makes
 * room in it again.
 */
#include "app/CharactersPlaygroundDrivers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "gamelogic/clients/Client.h"
#include "infrastructure/services/AllServices.h"
#include "infrastructure/services/IAssetProvider.h"

namespace shopfloor {

void PlaygroundClientSpawner::Awake() {
    _assets = AllServices::Container().Single<IAssetProvider>();
    if (!_assets) throw std::logic_error("PlaygroundClientSpawner: IAssetProvider is not registered");
}

// Clients may outlive the spawner, so it takes its handler off each one still alive.
void PlaygroundClientSpawner::OnDestroy() {
    for (const auto& client : _clients) {
        if (client) client->DestroyEvent.Remove(this, &PlaygroundClientSpawner::OnClientLeft);
    }
}

void PlaygroundClientSpawner::Start() { _timer = _firstDelay; }

void PlaygroundClientSpawner::Update() {
    // The timer stands still while the house is full and goes on from where it stopped.
    if (static_cast<int>(_clients.size()) >= _maxClients) return;
    _timer -= GetTime().deltaTime;
    if (_timer > 0) return;
    _timer = _interval;
    SpawnClient();
}

void PlaygroundClientSpawner::SpawnClient() {
    const size_t turn = static_cast<size_t>(_spawnedCount);
    const std::string& path = _clientTemplates[turn % _clientTemplates.size()];
    ClientQueuesManager* desire = _desireQueuesManagers[turn % _desireQueuesManagers.size()].Get();
    const int lanes = std::max(_lanes, 1);
    // Centres the lanes on the spawner: three lanes 1.5 apart give offsets of -1.5, 0 and 1.5 for
    // clients 0, 1 and 2, and client 3 starts again at -1.5.
    const float offset = (static_cast<float>(_spawnedCount % lanes) - static_cast<float>(lanes - 1) / 2) * _laneWidth;
    const engine::Vector3 at = GetSceneObject().Position() + engine::Vector3{offset, 0, 0};
    engine::SceneObject* object = _assets->Instantiate(path, at);
    object->SetName("Client" + std::to_string(_spawnedCount));
    ++_spawnedCount;
    Client* client = object->GetComponent<Client>();
    if (!client) throw std::logic_error("PlaygroundClientSpawner: template \"" + path + "\" has no Client");
    client->DestroyEvent.Add(this, &PlaygroundClientSpawner::OnClientLeft);
    client->Initialize(_cashQueuesManager.Get(), desire, at);
    client->MoveToDesire(1);
    _clients.emplace_back(client);
}

void PlaygroundClientSpawner::OnClientLeft(Client* client) {
    auto mine = std::find_if(_clients.begin(), _clients.end(), [&](const auto& c) { return c.Get() == client; });
    // A client no longer in the list is ignored, so it is not destroyed twice.
    if (mine == _clients.end()) return;
    _clients.erase(mine);
    client->DestroyEvent.Remove(this, &PlaygroundClientSpawner::OnClientLeft);
    GetWorld().Destroy(&client->GetSceneObject());
}

}  // namespace shopfloor
