#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace shopfloor {

// Every component type that scene and template files may name.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace shopfloor
