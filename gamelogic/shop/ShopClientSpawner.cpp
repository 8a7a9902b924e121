/*
 * Sends clients into the shop on a countdown that runs once the first machine exists. Update
 * counts down, Spawn sets the next interval and starts a routine, and the routine waits, builds a
 * client at a spawn point and hands it its queues. That wait is separate from the timer, so
 * several spawns can be pending at once. OnClientDestroy removes the client's scene object at the
 * end.
 */
#include "gamelogic/shop/ShopClientSpawner.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "gamelogic/clients/Client.h"

namespace shopfloor {

namespace {

// One of the active points, drawn at random; none (and no draw) when none is active.
engine::SceneObject* PickActivePoint(const std::vector<engine::Ref<engine::SceneObject>>& points) {
    const auto active = [](const engine::Ref<engine::SceneObject>& at) { return at && at->ActiveInHierarchy(); };
    // Counting first lets a single draw cover the active points alone, and the loop below counts
    // down to the drawn one. If the first and third of three points are active, a draw of 1 passes
    // the first, ignores the second and returns the third.
    const auto count = std::count_if(points.begin(), points.end(), active);
    if (count == 0) return nullptr;
    auto pick = engine::Random::Index(static_cast<int>(count));
    for (const auto& at : points) {
        if (active(at) && pick-- == 0) return at.Get();
    }
    return nullptr;
}

}  // namespace

void ShopClientSpawner::Awake() {
    _initSpawnMachine->CreateMachineEvent.Add(this, &ShopClientSpawner::OnInitMachineCreated);
}

void ShopClientSpawner::OnDestroy() {
    if (_initSpawnMachine) _initSpawnMachine->CreateMachineEvent.Remove(this, &ShopClientSpawner::OnInitMachineCreated);
}

void ShopClientSpawner::Start() {
    _spawnTimer = 1;
    _autoSpawnActive = _initSpawnMachine->IsCreated();
}

// The timer keeps where it stood: it still holds 1 if nothing was spawned yet.
void ShopClientSpawner::OnInitMachineCreated(Machine&) { _autoSpawnActive = true; }

void ShopClientSpawner::Update() {
    if (!_autoSpawnActive) return;
    _spawnTimer -= GetTime().deltaTime;
    if (_spawnTimer < 0) Spawn();
}

void ShopClientSpawner::Spawn() {
    RefreshSpawnDelay();
    // Set to the full delay rather than added to, so the time by which the frame overshot zero is
    // dropped.
    _spawnTimer = _spawnDelay;
    StartRoutine(SpawnRoutine(_desireServiceQueuesManager.Get()));
}

std::optional<float> ShopClientSpawner::IntervalNow(int* active, float* total) const {
    int count = 0;
    float duration = 0;
    for (const auto& service : _clientServices) {
        if (!service || !service->GetSceneObject().ActiveInHierarchy()) continue;
        ++count;
        duration += service->ProcessingDuration();
    }
    // Written before the empty check, so the caller gets both totals even when there is no
    // interval.
    if (active) *active = count;
    if (total) *total = duration;
    if (count == 0) return std::nullopt;
    // The count is at least 1 here. Stations of 4 and 8 seconds give 6, and a lone one of 0.4 is
    // raised to 1.
    return std::clamp(duration / static_cast<float>(count), 1.0f, 60.0f);
}

void ShopClientSpawner::RefreshSpawnDelay() {
    int count = 0;
    float duration = 0;
    const std::optional<float> interval = IntervalNow(&count, &duration);
    engine::Log::Info("COUNT   _ " + std::to_string(count));
    engine::Log::Info("DURATION_ " + fmt::format("{}", duration));
    if (interval) _spawnDelay = *interval;
}

engine::Routine ShopClientSpawner::SpawnRoutine(ClientQueuesManager* desireServiceQueuesManager) {
    co_await engine::WaitForSeconds{engine::Random::Range(_minDelay, _maxDelay)};

    // Picked after the wait, so the points count as they are when the client appears. With none
    // active this spawn is dropped, and the timer runs on regardless.
    engine::SceneObject* point = PickActivePoint(_spawnPoints);
    if (!point) co_return;
    const std::string& kind =
        _clientsPrefabs[static_cast<size_t>(engine::Random::Index(static_cast<int>(_clientsPrefabs.size())))];

    engine::World& world = GetWorld();
    if (!world.Assets()) throw std::logic_error("ShopClientSpawner: the world has no assets to make clients from");
    engine::SceneObject& self = GetSceneObject();
    auto built = world.Assets()->BuildTemplate(world, kind);
    // The point's world pose is turned into the spawner's local space because the client becomes
    // the spawner's child below.
    built->SetLocalPosition(self.InverseTransformPoint(point->Position()));
    built->SetLocalRotation(self.Rotation().Inverse() * point->Rotation());
    engine::SceneObject* object = world.AttachChild(std::move(built), &self);
    Client* client = object->GetComponent<Client>();
    if (!client) throw engine::AssetError("template \"" + kind + "\" has no Client component");

    client->Initialize(_cashQueuesManager.Get(), desireServiceQueuesManager, point->Position());
    client->DestroyEvent.Add(this, &ShopClientSpawner::OnClientDestroy);
    // A set flag holds back one client: it gets no MoveToDesire here and clears the flag, so the
    // following ones are sent off at once.
    if (_isTutorClientCreated) {
        _isTutorClientCreated = false;
    } else {
        client->MoveToDesire(1);
    }
}

void ShopClientSpawner::OnClientDestroy(Client* client) {
    client->DestroyEvent.Remove(this, &ShopClientSpawner::OnClientDestroy);
    GetWorld().Destroy(&client->GetSceneObject());
}

}  // namespace shopfloor
