/*
 * Keeps a service scene busy with two timers: one sends in a client while fewer than maxClients
 * are present, the other adds at most one item per station. _spawned counts the clients made and
 * also picks the next template and queue, while _gone counts those whose DestroyEvent came back,
 * so their difference is the number still present.
 */
#include "app/ServicePlaygroundDirector.h"

#include "core/items/Item.h"
#include "core/items/ItemsCollection.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/scene/World.h"
#include "gamelogic/clients/Client.h"
#include "gamelogic/clients/ClientQueuesManager.h"
#include "gamelogic/machines/stations/CustomClientService.h"

namespace shopfloor {

void ServicePlaygroundDirector::Update() {
    const float dt = GetTime().deltaTime;
    _spawnTimer -= dt;
    // The timer starts at 0, so the first client can come on the first update. At the limit it
    // keeps falling, and a freed place is filled at the next update.
    if (_spawnTimer <= 0 && _spawned - _gone < maxClients) {
        _spawnTimer = spawnInterval;
        SpawnClient();
    }
    _restockTimer -= dt;
    if (_restockTimer <= 0) {
        _restockTimer = restockInterval;
        Restock();
    }
}

void ServicePlaygroundDirector::SpawnClient() {
    engine::World& world = GetWorld();
    // Needs a list that is not empty. With 3 templates and 2 queues, client 4 gets template 1 and
    // queue 0.
    const std::string& path = clientTemplates[static_cast<size_t>(_spawned) % clientTemplates.size()];
    auto object = world.Assets()->BuildTemplate(world, path);
    object->SetName("Client" + std::to_string(_spawned));
    object->SetLocalPosition(door->Position());
    engine::SceneObject* placed = world.AttachRoot(std::move(object), GetSceneObject().GetScene());
    Client* client = placed->GetComponent<Client>();
    ClientQueuesManager* wanted = serviceQueues[static_cast<size_t>(_spawned) % serviceQueues.size()].Get();
    ++_spawned;
    client->DestroyEvent.Add(this, &ServicePlaygroundDirector::OnClientGone);
    client->Initialize(cashQueues.Get(), wanted, door->Position());
    client->MoveToDesire(1);
}

void ServicePlaygroundDirector::OnClientGone(Client* client) {
    ++_gone;
    GetWorld().Destroy(&client->GetSceneObject());
}

void ServicePlaygroundDirector::Restock() {
    engine::World& world = GetWorld();
    for (const auto& station : stations) {
        if (!station || station->IsResourcesFool()) continue;
        ItemsCollection* stack = station->InStack();
        auto object = world.Assets()->BuildTemplate(world, "Items/ResourceItem");
        // Each item already there raises the start by 0.4, so a stack of 3 puts the new one 1.2
        // up.
        object->SetLocalPosition(stack->GetSceneObject().Position() +
                                 engine::Vector3{0, 0.4f * static_cast<float>(stack->Count()), 0});
        Item* item = world.AttachRoot(std::move(object), GetSceneObject().GetScene())->GetComponent<Item>();
        stack->TryRegisterItem(item, true);
        stack->TryAddItem(item);
    }
}

}  // namespace shopfloor
