/*
 * Builds all three states up front and keeps them by type, so entering one later is a lookup and
 * not a construction.
 */
#include "infrastructure/states/GameStateMachine.h"

#include "infrastructure/services/AllServices.h"
#include "infrastructure/services/IGameFactory.h"
#include "infrastructure/states/BootstrapState.h"
#include "infrastructure/states/LoadLevelState.h"

namespace shopfloor {

GameStateMachine::GameStateMachine(SceneLoader& sceneLoader, LoadingCurtain* loadingCurtain, AllServices& services) {
    // Order matters: the boot state registers the services the next states take.
    Add(std::make_unique<BootstrapState>(*this, sceneLoader, services));
    // The factory pointer is dereferenced here, so it must already be registered.
    Add(std::make_unique<LoadLevelState>(*this, sceneLoader, loadingCurtain, *services.Single<IGameFactory>()));
    Add(std::make_unique<GameLoopState>(*this));
}

std::string GameStateMachine::ActiveStateName() const {
    // typeid on the dereferenced pointer yields the concrete state, not the interface. The null
    // test comes first because typeid throws on a dereferenced null pointer.
    return _activeState ? engine::ShortTypeName(typeid(*_activeState)) : std::string();
}

}  // namespace shopfloor
