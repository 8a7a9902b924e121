#pragma once
#include "gamelogic/characters/Walker.h"
#include "gamelogic/ui/Panel.h"
