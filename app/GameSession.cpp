/*
 * Runs one game from start to summary. The constructor checks the assets, takes and opens the
 * save, fills the run-wide settings, and only then builds the world and loads the boot scene that
 * uses them. Step advances the world, retries save writes that were held back and notes when the
 * game loop is entered. Summary reads the outcome from the world, the service container and
 * counters kept by single features. Much of this state is static or belongs to the current
 * runtime, so the order of steps in the constructor and the destructor matters.
 */
#include "app/GameSession.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/GameComponents.h"
#include "app/GameServices.h"
#include "app/ShopPurchases.h"
#include "core/items/Item.h"
#include "core/items/ItemProperty.h"
#include "core/items/ItemsCollection.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "gamelogic/clients/Client.h"
#include "gamelogic/machines/unlocking/ArrowsContainer.h"
#include "gamelogic/machines/unlocking/BorderArrow.h"
#include "gamelogic/machines/unlocking/BorderArrowFactory.h"
#include "gamelogic/machines/stations/CashClientService.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/unlocking/StartMoney.h"
#include "gamelogic/machines/unlocking/Tutor.h"
#include "infrastructure/events/GlobalObjectManager.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/services/AssetPath.h"
#include "infrastructure/saveload/RavoTool.h"
#include "infrastructure/services/AllServices.h"
#include "infrastructure/states/BootstrapState.h"
#include "infrastructure/states/GameBootstrapper.h"
#include "utils/clock/CloudClock.h"
#include "utils/clock/CloudClockStartup.h"
#include "utils/clock/CurlWebTransport.h"
#include "meta/sdk/FirstIn.h"
#include "meta/progress/GoalBoard.h"
#include "meta/localization/LocalizationManager.h"
#include "meta/progress/OfflineEarnings.h"
#include "meta/boosts/Prop.h"
#include "meta/sdk/SDKManager.h"
#include "meta/ads/SimulatedAdPanel.h"
#include "utils/routines/RoutineHelper_Debuger.h"

namespace shopfloor {

GameSession::GameSession(const SessionSettings& settings) {
    // The sink goes with the runtime.
    engine::Log::AddSink(
        _runtime,
        [this](engine::LogLevel level, std::string_view text) {
            if (level != engine::LogLevel::Error) return;
            // The comparison sees the count before it is raised: the first error finds 0 and its
            // text is kept, the second finds 1 and only brings the count to 2.
            if (_errorCount++ == 0) _firstError = text;
        },
        engine::LogLevel::Error);
    // The types go in before the asset database gets the registry, because the check that follows
    // reads files that name components by these types.
    RegisterGameComponents(_registry);
    _assets = std::make_unique<engine::AssetDatabase>(settings.assets, _registry);
    // Every file the run can build, checked before anything runs: the scenes,
    // the templates the code instantiates and every template a field names.
    _assets->ValidateRun({BootstrapState::BootSceneName, settings.mainScene},
                         {engine::TemplateUse{AssetPath::HudPath, {}, {}},
                          engine::TemplateUse::Carrying<Item>(AssetPath::ResourceItemPath),
                          engine::TemplateUse::Carrying<Item>(AssetPath::MoneyItemPath),
                          engine::TemplateUse::Carrying<MoneyProperty>(AssetPath::MoneyItemPath),
                          engine::TemplateUse::Carrying<BorderArrow>(BorderArrowFactory::BorderArrowPath),
                          engine::TemplateUse::Carrying<ArrowsContainer>(BorderArrowFactory::ArrowsContainerPath)});
    // The save next, still before anything else is set up: a save in use
    // refuses the start (engine::SaveInUseError).
    if (!settings.save.empty()) _saveLock = std::make_unique<engine::SaveLock>(settings.save);
    // An empty path gives a store in memory, and no lock was taken for it. With a path, the lock
    // is already held by the time the file is opened. The steps below that read preferences need
    // this store in place.
    _runtime.prefs =
        settings.save.empty() ? engine::KeyValueStore::OpenInMemory() : engine::KeyValueStore::Open(settings.save);

    _runtime.platform.editor = settings.dev;
    AdsSession::Begin(settings.ads, settings.scriptedAdViewer);
    // The start component switches the debug log off, except for those who asked to see it.
    FirstIn::KeepDebugLog = settings.verbose || settings.dev;
    _runtime.random.Seed(settings.seed);
    // A preset given for the run wins over the saved one. The argument of value_or is evaluated in
    // either case, so the saved choice is read even when it is not used, and the store must be
    // open by now.
    engine::Graphics::SetChoice(settings.graphics.value_or(RavoTool::Graphics()));
    // This and the service list are static members of the boot state, so they have to be filled
    // before the boot scene is loaded below.
    BootstrapState::MainSceneName = settings.mainScene;
    BootstrapState::GameServices = GameServiceRegistrations();
    // Either switch is enough to make the platform report no connection: a run that is online but
    // has its adverts in Offline mode counts as unreachable here.
    _runtime.networkReachable = !settings.offline && settings.ads != AdsMode::Offline;
    // Offline is a normal start: unless asked for detail, one warning says so.
    CloudClock::failureDetail = settings.verbose ? engine::LogLevel::Warning : engine::LogLevel::Info;
    CurlWebTransport::Options web;
    web.finishInFrame = settings.clockAnswersInFrame;
    CloudClock::SetTransport(std::make_shared<CurlWebTransport>(web));
    // The clock is told only about settings.offline. With adverts in Offline mode alone, the
    // platform reports no connection while the clock's start-up still gets false for offline.
    CloudClockStartup::Run() = {settings.offline, settings.timeServers, settings.sceneTimeServers};

    _world = std::make_unique<engine::World>();
    _world->SetAssets(_assets.get());
    _scenes = std::make_unique<engine::SceneManager>(*_world, *_assets);
    // Comes after all the settings above, since the bootstrapper in this scene starts the rest of
    // the game from them.
    _scenes->LoadScene(BootstrapState::BootSceneName);
    if (settings.dev) {
        // The routine toolkit's counters on the developer overlay, for the whole run.
        engine::SceneObject* debuger = _world->CreateObject("RoutineHelper_Debuger");
        // Keeps the object through the change from the boot scene to the main one.
        _world->DontDestroyOnLoad(debuger);
        debuger->AddComponent<RoutineHelper_Debuger>();
    }
}

// Takes the run down in the reverse of its making: the scene manager, which was built on the
// world, then the world, then the services. The remaining members follow in reverse order of
// declaration, so the runtime, with the store in it, goes before the save lock.
GameSession::~GameSession() {
    // Components unsubscribe from services when destroyed: the world goes first.
    _scenes.reset();
    _world.reset();
    // The run's state (services, global objects, clock, routines, ...) lives
    // in _runtime and goes with it; the services and the global objects are
    // let go here, while the runtime is still current, in their order.
    AllServices::Container().Reset();
    GlobalObjectManager::Release();
}

// Gives an empty string until a bootstrapper exists and has made its game, so callers can compare
// the result at any time, even before the boot scene has got that far.
std::string GameSession::StateName() const {
    auto* bootstrapper = _world->FindObjectOfType<GameBootstrapper>(true);
    if (!bootstrapper || !bootstrapper->GetGame()) return {};
    return bootstrapper->GetGame()->StateMachine.ActiveStateName();
}

void GameSession::Step(float unscaledDeltaTime) {
    // The world moves first, so the state name and the frame count read below are those after this
    // frame.
    _world->Step(unscaledDeltaTime);
    // Writes that found the save locked by another program wait for a later frame.
    if (_runtime.prefs && _runtime.prefs->HasPendingWrites()) _runtime.prefs->WritePending();
    // Zero means the loop has not been entered. If the state is first seen at frame 90, _loopFrame
    // becomes 90 and stays there, so Playable remains true even if the state changes later, and
    // the search for the bootstrapper is no longer made.
    if (_loopFrame == 0 && StateName() == "GameLoopState") _loopFrame = _world->GetTime().frameCount;
}

// Reads live objects and services, so it must be called while the session exists. A service or
// goal board that is not there gives 0 or false, which lets a run that ended early still report.
// The keys come out in the order they are set here.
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
    // This and the next figure come from the classes themselves, not from a search of the world
    // like the two counts above.
    summary["clients_served"] = CashClientService::PaymentsCount();
    summary["clients_left_unserved"] = Client::LeftUnservedCount();
    std::vector<std::string> created;
    for (const Machine* machine : _world->FindObjectsOfType<Machine>(true)) {
        if (machine->IsCreated()) created.push_back(machine->GetSceneObject().Name());
    }
    // Sorted by name, so the list does not depend on the order in which the world finds the
    // machines.
    std::sort(created.begin(), created.end());
    summary["machines_created"] = created;
    // RunHeadless reads this key back to tell the autopilot's figures whether anything was left to
    // buy.
    summary["purchases_left"] = PurchasesLeft(*_world);
    const ISaveLoadService* store = AllServices::Container().Single<ISaveLoadService>();
    // Only a saved 1 counts as collected: a missing key reads as 0, and a missing save service
    // gives false.
    const bool startMoneyCollected = store && store->LoadInt(StartMoney::IsStartMoneyCollectedSaveKey, 0) == 1;
    const std::vector<Tutor*> tutors = _world->FindObjectsOfType<Tutor>(true);
    // A scene without a tutor takes the start money as the sign that the tutorial is over. With
    // several tutors the first one found decides.
    summary["tutorial_complete"] = tutors.empty() ? startMoneyCollected : tutors.front()->TutorComplete();
    summary["start_money_collected"] = startMoneyCollected;
    std::vector<const ItemsCollection*> collections;
    for (const ItemsCollection* c : _world->FindObjectsOfType<ItemsCollection>()) collections.push_back(c);
    // Names need not be unique, and the stable sort keeps collections of the same name in the
    // order the world gave them.
    std::stable_sort(collections.begin(), collections.end(), [](const ItemsCollection* a, const ItemsCollection* b) {
        return a->GetSceneObject().Name() < b->GetSceneObject().Name();
    });
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ItemsCollection* c : collections) {
        list.push_back({{"name", c->GetSceneObject().Name()}, {"count", c->Count()}, {"size", c->Size()}});
    }
    summary["collections"] = std::move(list);
    summary["clock"] = CloudClock::StateName(CloudClock::currentState);
    summary["errors"] = _errorCount;
    const SDKManager::Counters& ads = SDKManager::Stats();
    summary["ads"] = {
        {"banner", ads.banner}, {"big_native", ads.big_native},         {"inters", ads.inters},
        {"reward", ads.reward}, {"reward_granted", ads.reward_granted}, {"splash", ads.splash},
        {"toasts", ads.toasts}, {"analytics", ads.analytics},           {"shown", SimulatedAdPanel::ShownCount()}};
    const Prop::Counters& boosts = Prop::Started();
    summary["boosts"] = {{"earn", boosts.earn}, {"move", boosts.move}, {"holder", boosts.holder}};
    // The opposite of the check: false while the daily gift can still be shown.
    summary["daily_reward"] = !RavoTool::CanShowDailyGift();
    summary["language"] = LocalizationManager::LanguageCode();
    summary["graphics"] = engine::GraphicsPresetName(engine::Graphics::InEffect());
    const OfflineEarnings::Granted& offline = OfflineEarnings::ThisRun();
    summary["offline"] = {{"seconds", offline.seconds}, {"coins", offline.coins}};
    const GoalBoard* goals = GoalBoard::Instance();
    summary["goals"] = {{"done", goals ? goals->Done() : 0}, {"total", goals ? goals->Total() : 0}};
    return summary;
}

}  // namespace shopfloor
