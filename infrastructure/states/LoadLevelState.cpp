/*
 * Keeps the curtain up from the start of a scene load until the HUD exists.
 */
#include "infrastructure/states/LoadLevelState.h"

#include "infrastructure/services/IGameFactory.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/states/LoadingCurtain.h"
#include "infrastructure/states/SceneLoader.h"

namespace shopfloor {

void LoadLevelState::Enter(std::string sceneName) {
    _loadingCurtain->Show();
    _sceneLoader.LoadScene(sceneName, [this] { OnLoaded(); });
}

void LoadLevelState::Exit() { _loadingCurtain->Hide(); }

void LoadLevelState::OnLoaded() {
    _gameFactory.CreateHud();
    // Entering the next state calls Exit on this one, which starts the fade, so the HUD must be
    // created before this line.
    _gameStateMachine.Enter<GameLoopState>();
}

}  // namespace shopfloor
