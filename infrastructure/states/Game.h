/*
 * Ties the scene loader and the state machine into one object, whose construction already
 * registers the services but enters no state.
 */
#pragma once
#include <memory>

#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/states/SceneLoader.h"

namespace shopfloor {

class IRoutineRunner;
class LoadingCurtain;
class AllServices;

class Game {
public:
    Game(IRoutineRunner& coroutineRunner, LoadingCurtain* loadingCurtain, AllServices& services)
        : _sceneLoader(std::make_unique<SceneLoader>(coroutineRunner)),
          StateMachine(*_sceneLoader, loadingCurtain, services) {}

private:
    // Must stay declared above StateMachine: members are initialised in declaration order, and the
    // state machine's constructor receives this loader.
    std::unique_ptr<SceneLoader> _sceneLoader;

public:
    GameStateMachine StateMachine;
};

}  // namespace shopfloor
