#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace engine {

// Registers the engine's own component types (UI elements, navigation, ...).
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
