#pragma once
// Component registration, one function per part of the game, each in its own
// source so that they compile in parallel (app/GameComponents.cpp calls them).
// Registering runs each type's Describe, which needs the field codecs.
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldCodecs.h"

namespace shopfloor {

// The game frame, purchases, the tutorial, levels and rooms, world and HUD widgets.
void RegisterShopComponents(engine::ComponentRegistry& registry);
// Items, collections, transfer, movers and their presentation.
void RegisterItemComponents(engine::ComponentRegistry& registry);
// Characters, clients, spawning and assistants.
void RegisterCharacterComponents(engine::ComponentRegistry& registry);
// Service stations, queues and the cash desk.
void RegisterStationComponents(engine::ComponentRegistry& registry);
// The SDK bridge, the simulated ad panels and the meta panels.
void RegisterMetaComponents(engine::ComponentRegistry& registry);
// The playground scenes' stand-ins and directors.
void RegisterPlaygroundComponents(engine::ComponentRegistry& registry);
// The routine toolkit, the screenshot key and the clock's start-up step.
void RegisterUtilityComponents(engine::ComponentRegistry& registry);

}  // namespace shopfloor
