#pragma once
#include "engine/scene/Component.h"

namespace shopfloor {

// Marks the geometry object of one room of the shop.
class Room : public engine::Component {};

}  // namespace shopfloor
