#pragma once
// Price tables of upgrades: the price of the next level, indexed by the
// current level, so a table needs an entry for every level below the maximum.
#include <string>
#include <vector>

namespace shopfloor {

// For Fields::Check: "" when `prices` prices every level from 0 to maxLevel - 1.
inline std::string CheckPriceTable(const std::vector<int>& prices, int maxLevel, const std::string& levelOwner) {
    const size_t needed = static_cast<size_t>(maxLevel < 0 ? 0 : maxLevel);
    if (prices.size() >= needed) return {};
    return "has " + std::to_string(prices.size()) + " prices, but \"" + levelOwner + "\" reaches level " +
           std::to_string(maxLevel) + " (one price per level from 0 to " + std::to_string(maxLevel - 1) + " is needed)";
}

// The price of the level after `level`, or -1 when the table has none (the
// maximum, or a table filled by code that is too short).
inline int PriceAt(const std::vector<int>& prices, int level) {
    if (level < 0 || static_cast<size_t>(level) >= prices.size()) return -1;
    return prices[static_cast<size_t>(level)];
}

}  // namespace shopfloor
