#include "app/ComponentRegistration.h"

#include "gamelogic/characters/AgentMover.h"
#include "gamelogic/characters/AgentSpeedChanger.h"
#include "gamelogic/characters/AssistantSpawner.h"
#include "gamelogic/characters/CashAssistant.h"
#include "gamelogic/characters/CharacterStatsChanger.h"
#include "gamelogic/characters/Client.h"
#include "gamelogic/characters/ClientAnimationController.h"
#include "gamelogic/characters/ClientSkinner.h"
#include "gamelogic/characters/DesirableBubble.h"
#include "gamelogic/characters/ItemMoverAnimationController.h"
#include "gamelogic/characters/Player.h"
#include "gamelogic/characters/ProductionAssistant.h"
#include "gamelogic/characters/QueueMood.h"
#include "gamelogic/characters/ResourceStorage.h"
#include "gamelogic/characters/ShopClientSpawner.h"

namespace shopfloor {

// Characters, clients, spawning and assistants.
void RegisterCharacterComponents(engine::ComponentRegistry& registry) {
    // Characters
    registry.Register<AgentMover>("AgentMover");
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
    registry.AddSceneCheck(FindAssistantsWithoutResourcePoints);
}

}  // namespace shopfloor
