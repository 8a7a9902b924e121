/*
 * Creates the game when its component awakes and enters the boot state.
 */
#include "infrastructure/states/GameBootstrapper.h"

#include "engine/scene/World.h"
#include "infrastructure/services/AllServices.h"
#include "infrastructure/states/BootstrapState.h"

namespace shopfloor {

void GameBootstrapper::Awake() {
    _game = std::make_unique<Game>(*this, LoadingCurtain.Get(), AllServices::Container());
    // The game is stored before this call, so GetGame() already returns it while the boot state
    // runs.
    _game->StateMachine.Enter<BootstrapState>();
    GetWorld().DontDestroyOnLoad(&GetSceneObject());
}

}  // namespace shopfloor
