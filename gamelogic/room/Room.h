#pragma once
// Rooms: the shop's rooms, their doors, the level that opens the next one, and
// the camera's look at what was built.
#include "engine/scene/Component.h"

namespace shopfloor {

// Marks the geometry object of one room of the shop.
class Room : public engine::Component {};

}  // namespace shopfloor
