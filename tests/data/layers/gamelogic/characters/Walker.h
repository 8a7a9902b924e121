#pragma once
#include "gamelogic/machines/stations/Desk.h"
