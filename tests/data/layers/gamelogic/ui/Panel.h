#pragma once
#include "core/Item.h"
#include "meta/Sdk.h"
