#pragma once
// The game's top-level states: BootstrapState -> LoadLevelState("MainGameScene")
// -> GameLoopState, which holds for the rest of the run.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/TypeName.h"
#include "infrastructure/states/IState.h"

namespace shopfloor {

class SceneLoader;
class LoadingCurtain;
class AllServices;

class GameStateMachine {
public:
    GameStateMachine(SceneLoader& sceneLoader, LoadingCurtain* loadingCurtain, AllServices& services);

    template <class TState>
    void Enter() {
        TState* state = ChangeState<TState>();
        state->Enter();
    }

    template <class TState, class TPayload>
    void Enter(TPayload payload) {
        TState* state = ChangeState<TState>();
        state->Enter(std::move(payload));
    }

    IExitableState* ActiveState() const { return _activeState; }
    // The active state's class name, or "" before the first Enter.
    std::string ActiveStateName() const;

private:
    template <class TState>
    TState* ChangeState() {
        if (_activeState) _activeState->Exit();
        TState* state = GetState<TState>();
        _activeState = state;
        return state;
    }

    // A state type that was never added is a programming error: at() throws.
    template <class TState>
    TState* GetState() {
        return dynamic_cast<TState*>(_states.at(std::type_index(typeid(TState))).get());
    }

    template <class TState>
    void Add(std::unique_ptr<TState> state) {
        _states.emplace(std::type_index(typeid(TState)), std::move(state));
    }

    std::unordered_map<std::type_index, std::unique_ptr<IExitableState>> _states;
    IExitableState* _activeState = nullptr;
};

}  // namespace shopfloor
