#pragma once
#include <string>

#include "engine/core/Clock.h"

namespace shopfloor {

// "2024_3_7" for 7 March 2024: no leading zeros. The daily rewards' keys
// start with the day stamp of the day they were taken.
std::string DayStampOf(const engine::DateTime& date);

}  // namespace shopfloor
