/*
 * Fills the component registry with the classes of characters, clients and staff, each under a
 * text name, and adds one check on scenes. It runs no component code itself: the registry it is
 * handed keeps the result.
 */
#include "app/ComponentRegistration.h"

#include "gamelogic/characters/AgentMover.h"
#include "gamelogic/characters/AgentSpeedChanger.h"
#include "gamelogic/staff/AssistantSpawner.h"
#include "gamelogic/staff/CashAssistant.h"
#include "gamelogic/characters/CharacterStatsChanger.h"
#include "gamelogic/clients/Client.h"
#include "gamelogic/clients/ClientAnimationController.h"
#include "gamelogic/clients/ClientSkinner.h"
#include "gamelogic/clients/DesirableBubble.h"
#include "gamelogic/characters/ItemMoverAnimationController.h"
#include "gamelogic/characters/Player.h"
#include "gamelogic/staff/ProductionAssistant.h"
#include "gamelogic/clients/QueueMood.h"
#include "gamelogic/characters/ResourceStorage.h"
#include "gamelogic/shop/ShopClientSpawner.h"

namespace shopfloor {

// Characters, clients, spawning and assistants.
void RegisterCharacterComponents(engine::ComponentRegistry& registry) {
    // Characters
    registry.Register<AgentMover>("AgentMover");
    // In each call the template argument picks the class and the text is the name it is registered
    // under. The two are spelled alike throughout, but nothing ties them together, so renaming a
    // class leaves its registered name as it was.
    registry.Register<ItemMoverAnimationController>("ItemMoverAnimationController");
    registry.Register<CharacterStatsChanger>("CharacterStatsChanger");
    registry.Register<Player>("Player");
    registry.Register<ShopClientSpawner>("ShopClientSpawner");
    registry.Register<Client>("Client");
    registry.Register<ClientAnimationController>("ClientAnimationController");
    registry.Register<ClientSkinner>("ClientSkinner");
    registry.Register<DesirableBubble>("DesirableBubble");
    registry.Register<QueueMood>("QueueMood");
    registry.Register<ProductionAssistant>("ProductionAssistant");
    registry.Register<AssistantSpawner>("AssistantSpawner");
    registry.Register<AgentSpeedChanger>("AgentSpeedChanger");
    registry.Register<CashAssistant>("CashAssistant");
    registry.Register<ResourceStorage>("ResourceStorage");
    // The function is handed over here, not called.
    registry.AddSceneCheck(FindAssistantsWithoutResourcePoints);
}

}  // namespace shopfloor
