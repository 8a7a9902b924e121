/*
 * Joins year, month and day with underscores, which keep 2024_1_11 and 2024_11_1 apart.
 */
#include "infrastructure/saveload/DayStamp.h"

namespace shopfloor {

std::string DayStampOf(const engine::DateTime& date) {
    return std::to_string(date.year) + "_" + std::to_string(date.month) + "_" + std::to_string(date.day);
}

}  // namespace shopfloor
