#pragma once
#include <string>

#include "infrastructure/states/IState.h"

namespace shopfloor {

class GameStateMachine;
class SceneLoader;
class AllServices;

// Registers every global service (at construction), then makes sure the boot
// scene is loaded and moves on to loading the main scene.
class BootstrapState final : public IState {
public:
    static constexpr const char* BootSceneName = "BootScene";
    // The scene the boot state moves on to; the command line may name another
    // one (test and playground scenes).
    static inline std::string MainSceneName = "MainGameScene";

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
