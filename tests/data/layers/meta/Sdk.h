#pragma once
#include "gamelogic/ui/Panel.h"
#include "engine/render/device/GlRenderer.h"
