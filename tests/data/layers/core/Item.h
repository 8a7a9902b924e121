#pragma once
#include "utils/Clock.h"
