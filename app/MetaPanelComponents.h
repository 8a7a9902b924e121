#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace shopfloor {

// The boosts, the reward and settings panels, the message box, localization
// and the sliders, followers and screen widgets.
void RegisterMetaPanelComponents(engine::ComponentRegistry& registry);

}  // namespace shopfloor
