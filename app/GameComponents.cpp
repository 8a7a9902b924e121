/*
 * Fills one registry with the engine's component types and then those of the game's parts; it has
 * to run before a scene or template file is checked or loaded.
 */
#include "app/GameComponents.h"

#include "app/ComponentRegistration.h"
#include "engine/EngineComponents.h"

namespace shopfloor {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    engine::RegisterEngineComponents(registry);
    RegisterShopComponents(registry);
    RegisterItemComponents(registry);
    RegisterCharacterComponents(registry);
    RegisterStationComponents(registry);
    RegisterMetaComponents(registry);
    RegisterPlaygroundComponents(registry);
    RegisterUtilityComponents(registry);
}

}  // namespace shopfloor
