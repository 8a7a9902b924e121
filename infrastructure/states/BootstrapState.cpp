/*
 * Fills the service registry while the state is constructed, so the services exist before it can
 * be entered. Enter then loads the boot scene, whose callback passes the main scene's name on to
 * LoadLevelState.
 */
#include "infrastructure/states/BootstrapState.h"

#include <memory>

#include "infrastructure/saveload/GameVariables.h"
#include "infrastructure/saveload/SaveLoadService.h"
#include "infrastructure/services/AllServices.h"
#include "infrastructure/services/AssetProvider.h"
#include "infrastructure/states/GameFactory.h"
#include "infrastructure/services/input/InputService.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/states/LoadLevelState.h"
#include "infrastructure/states/SceneLoader.h"

namespace shopfloor {

BootstrapState::BootstrapState(GameStateMachine& stateMachine, SceneLoader& sceneLoader, AllServices& services)
    : _stateMachine(stateMachine), _sceneLoader(sceneLoader), _services(services) {
    RegisterServices();
}

void BootstrapState::Enter() {
    // The callback captures this, so the state has to outlive the load.
    _sceneLoader.LoadScene(BootSceneName, [this] { EnterLoadLevel(); });
}

// The payload type is spelled out because deduction would pick the RunField itself; std::string
// makes it convert to a copy of the name as it stands now.
void BootstrapState::EnterLoadLevel() { _stateMachine.Enter<LoadLevelState, std::string>(MainSceneName); }

namespace {
// A desktop player always has a keyboard, so the desktop build takes the
// standalone service (joystick first, then the keyboard) on every platform.
std::shared_ptr<IInputService> GetCurrentPlatformInputService() { return std::make_shared<StandaloneInputService>(); }
}  // namespace

void BootstrapState::RegisterServices() {
    _services.RegisterSingle<IInputService>(GetCurrentPlatformInputService());
    auto assets = std::make_shared<AssetProvider>();
    _services.RegisterSingle<IAssetProvider>(assets);
    // Made before the game variables, which take it by reference.
    auto saveLoad = std::make_shared<SaveLoadService>();
    _services.RegisterSingle<ISaveLoadService>(saveLoad);
    _services.RegisterSingle<IGameVariables>(std::make_shared<GameVariables>(*saveLoad));
    // Runs in list order, and a later registration of the same interface replaces what Single
    // returns.
    for (const ServiceRegistration& registration : GameServices.Get()) registration(_services, *assets);
    _services.RegisterSingle<IGameFactory>(std::make_shared<GameFactory>(*assets));
}

}  // namespace shopfloor
