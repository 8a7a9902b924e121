#pragma once
#include <string>

#include "infrastructure/states/IState.h"

namespace shopfloor {

class GameStateMachine;
class SceneLoader;
class LoadingCurtain;
class IGameFactory;

// Shows the curtain, loads the scene, creates the HUD and enters the game
// loop. Leaving it fades the curtain away.
class LoadLevelState final : public IPayloadedState<std::string> {
public:
    LoadLevelState(GameStateMachine& gameStateMachine, SceneLoader& sceneLoader, LoadingCurtain* loadingCurtain,
                   IGameFactory& gameFactory)
        : _gameStateMachine(gameStateMachine),
          _sceneLoader(sceneLoader),
          _loadingCurtain(loadingCurtain),
          _gameFactory(gameFactory) {}

    void Enter(std::string sceneName) override;
    void Exit() override;

private:
    void OnLoaded();

    GameStateMachine& _gameStateMachine;
    SceneLoader& _sceneLoader;
    LoadingCurtain* _loadingCurtain;
    IGameFactory& _gameFactory;
};

// The state of the whole game once loaded: nothing ever leaves it.
class GameLoopState final : public IState {
public:
    explicit GameLoopState(GameStateMachine&) {}
    void Enter() override {}
    void Exit() override {}
};

}  // namespace shopfloor
