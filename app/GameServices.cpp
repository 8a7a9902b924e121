/*
 * Builds a list of callbacks that put the game layers' services into the container. No factory is
 * made here: each lambda makes its own when the boot state calls it with the container and the
 * asset provider.
 */
#include "app/GameServices.h"

#include <memory>

#include "core/items/ItemsFactory.h"
#include "gamelogic/machines/unlocking/BorderArrowFactory.h"
#include "infrastructure/services/AllServices.h"
#include "infrastructure/services/AssetProvider.h"
#include "meta/sdk/SdkServices.h"

namespace shopfloor {

std::vector<BootstrapState::ServiceRegistration> GameServiceRegistrations() {
    return {
        [](AllServices& services, AssetProvider& assets) {
            // Stored under the interface, so lookups ask for IBorderArrowFactory.
            services.RegisterSingle<IBorderArrowFactory>(std::make_shared<BorderArrowFactory>(assets));
        },
        [](AllServices& services, AssetProvider& assets) {
            services.RegisterSingle<IItemsFactory>(std::make_shared<ItemsFactory>(assets));
        },
        [](AllServices& services, AssetProvider&) { RegisterSdkServices(services); },
    };
}

}  // namespace shopfloor
