/*
 * Looks up the save service and the game variables when the component awakes, then polls three
 * keys in each update.
 */
#include "infrastructure/hotkeys/DebugHotKeysController.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void DebugHotKeysController::Construct() {
    _saveLoadService = AllServices::Container().Single<ISaveLoadService>();
    _gameVariables = AllServices::Container().Single<IGameVariables>();
}

void DebugHotKeysController::Update() {
    const engine::Input& input = GetWorld().GetInput();
    if (input.GetKeyDown(engine::Key::N)) _saveLoadService->CleanAllData();
    // Goes through AddCoins, so with an earn rate of 2 one press adds 20000.
    if (input.GetKeyDown(engine::Key::M)) _gameVariables->AddCoins(10000);
    if (input.GetKeyDown(engine::Key::L)) _gameVariables->IterateLevelNumber();
}

}  // namespace shopfloor
