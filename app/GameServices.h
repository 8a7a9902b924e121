#pragma once
#include <vector>

#include "infrastructure/states/BootstrapState.h"

namespace shopfloor {

// The services of the game layers that the boot state registers: the
// factories of items and of border arrows, and the SDK facade's adverts and
// analytics for the game logic.
std::vector<BootstrapState::ServiceRegistration> GameServiceRegistrations();

}  // namespace shopfloor
