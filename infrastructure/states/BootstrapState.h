#pragma once
#include <functional>
#include <string>
#include <vector>

#include "infrastructure/services/RunState.h"
#include "infrastructure/states/IState.h"

namespace shopfloor {

class GameStateMachine;
class SceneLoader;
class AllServices;
class AssetProvider;

// Registers one game layer's services, given the asset provider the boot state made.
using GameServiceRegistration = std::function<void(AllServices&, AssetProvider&)>;

// What the session tells the boot state of the run.
struct BootstrapRun {
    std::string mainSceneName = "MainGameScene";
    std::vector<GameServiceRegistration> gameServices;
};

// Registers every global service (at construction), then makes sure the boot
// scene is loaded and moves on to loading the main scene.
class BootstrapState final : public IState {
public:
    static constexpr const char* BootSceneName = "BootScene";
    // The scene the boot state moves on to; the command line may name another
    // one (test and playground scenes).
    static constexpr RunField<BootstrapRun, &BootstrapRun::mainSceneName> MainSceneName{};
    // Services of the game layers (the factories), registered after the save
    // services and before the game factory, each given the asset provider the
    // boot state made. The app fills the list (app/GameServices.cpp).
    using ServiceRegistration = GameServiceRegistration;
    static constexpr RunField<BootstrapRun, &BootstrapRun::gameServices> GameServices{};

    BootstrapState(GameStateMachine& stateMachine, SceneLoader& sceneLoader, AllServices& services);
    void Enter() override;
    void Exit() override {}

private:
    void RegisterServices();
    void EnterLoadLevel();

    GameStateMachine& _stateMachine;
    SceneLoader& _sceneLoader;
    AllServices& _services;
};

}  // namespace shopfloor
