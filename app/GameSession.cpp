#include "app/GameSession.h"

#include <algorithm>

#include "app/CharactersPlaygroundDrivers.h"
#include "app/GameComponents.h"
#include "core/items/Item.h"
#include "core/items/ItemsCollection.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "engine/store/KeyValueStore.h"
#include "gamelogic/characters/Client.h"
#include "gamelogic/machines/CashClientService.h"
#include "infrastructure/events/GlobalObjectManager.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/AllServices.h"
#include "infrastructure/states/BootstrapState.h"
#include "infrastructure/states/GameBootstrapper.h"
#include "utils/routines/RoutineHelper.h"

namespace shopfloor {

GameSession::GameSession(const SessionSettings& settings) {
    RegisterGameComponents(_registry);
    _assets = std::make_unique<engine::AssetDatabase>(settings.assets, _registry);
    _assets->ValidateScene(BootstrapState::BootSceneName);
    _assets->ValidateScene(settings.mainScene);

    engine::Platform::SetEditor(settings.dev);
    engine::Random::Seed(settings.seed);
    CashClientService::ResetPaymentsCount();
    engine::Prefs::Use(settings.save.empty() ? engine::KeyValueStore::OpenInMemory()
                                             : engine::KeyValueStore::Open(settings.save));
    BootstrapState::MainSceneName = settings.mainScene;

    _world = std::make_unique<engine::World>();
    _world->SetAssets(_assets.get());
    _scenes = std::make_unique<engine::SceneManager>(*_world, *_assets);
    _scenes->LoadScene(BootstrapState::BootSceneName);
}

GameSession::~GameSession() {
    // Components unsubscribe from services when destroyed: the world goes first.
    _scenes.reset();
    _world.reset();
    AllServices::Container().Reset();
    GlobalObjectManager::Release();
    RoutineHelper::ResetForTests();
    engine::Prefs::Close();
}

std::string GameSession::StateName() const {
    auto* bootstrapper = _world->FindObjectOfType<GameBootstrapper>(true);
    if (!bootstrapper || !bootstrapper->GetGame()) return {};
    return bootstrapper->GetGame()->StateMachine.ActiveStateName();
}

void GameSession::Step(float unscaledDeltaTime) {
    _world->Step(unscaledDeltaTime);
    if (_loopFrame == 0 && StateName() == "GameLoopState") _loopFrame = _world->GetTime().frameCount;
}

nlohmann::ordered_json GameSession::Summary() const {
    nlohmann::ordered_json summary;
    const engine::Time& time = _world->GetTime();
    summary["frames"] = time.frameCount;
    summary["game_seconds"] = time.time;
    summary["state"] = StateName();
    summary["scene"] = _scenes->ActiveSceneName();
    const IGameVariables* variables = AllServices::Container().Single<IGameVariables>();
    summary["coins"] = variables ? variables->CoinsCount() : 0;
    summary["extra_coins"] = variables ? variables->ExtraCoinsCount() : 0;
    summary["level"] = variables ? variables->LevelNumber() : 0;
    summary["objects"] = _world->ObjectCount();
    summary["items"] = _world->FindObjectsOfType<Item>().size();
    summary["clients"] = _world->FindObjectsOfType<Client>().size();
    summary["clients_served"] = CashClientService::PaymentsCount();
    int leftUnserved = 0;
    for (const PlaygroundClientSpawner* spawner : _world->FindObjectsOfType<PlaygroundClientSpawner>()) {
        leftUnserved += spawner->LeftUnservedCount();
    }
    summary["clients_left_unserved"] = leftUnserved;
    std::vector<const ItemsCollection*> collections;
    for (const ItemsCollection* c : _world->FindObjectsOfType<ItemsCollection>()) collections.push_back(c);
    std::stable_sort(collections.begin(), collections.end(), [](const ItemsCollection* a, const ItemsCollection* b) {
        return a->GetSceneObject().Name() < b->GetSceneObject().Name();
    });
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ItemsCollection* c : collections) {
        list.push_back({{"name", c->GetSceneObject().Name()}, {"count", c->Count()}, {"size", c->Size()}});
    }
    summary["collections"] = std::move(list);
    return summary;
}

}  // namespace shopfloor
