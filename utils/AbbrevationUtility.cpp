/*
 * Shortens a number by dividing it by the largest threshold it reaches and adding that threshold's
 * letter.
 */
#include "utils/AbbrevationUtility.h"

#include <fmt/format.h>

#include <cmath>

namespace shopfloor {

const std::vector<std::pair<float, std::string>>& AbbrevationUtility::abbrevations() {
    static const std::vector<std::pair<float, std::string>> table = {
        {1000.0f, "k"}, {1000000.0f, "m"}, {1000000000.0f, "b"}};
    return table;
}

std::string AbbrevationUtility::AbbreviateNumber(float number) {
    const auto& table = abbrevations();
    // The largest threshold comes first, so 2500000 stops at the millions and reads 2.5m, not
    // 2500.0k. The sign plays no part in the choice: -1500 reads -1.5k.
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        if (std::fabs(number) < it->first) continue;
        // One decimal, halves away from zero: 1.05k shows as 1.1k, 999999 as 1000.0k.
        const double scaled = static_cast<double>(number) / static_cast<double>(it->first);
        const double tenths = std::round(scaled * 10.0) / 10.0;
        return fmt::format("{:.1f}", tenths) + it->second;
    }
    return fmt::format("{}", number);
}

}  // namespace shopfloor
