#pragma once
// Reads a --verbose game log for what the earn boost did to coin gains: each
// "增加金币：v" (coins added, before the earn rate) is followed by the coin
// counter's "金币：c", so the gain is c minus the count before; the engine
// log's "boost: earn rate 2 ..." and "boost: earn rate back to 1" bracket the
// boost. A fresh save starts with 0 coins.
#include <istream>
#include <string>
#include <vector>

namespace playthrough {

struct EarnBoostGains {
    int doubled = 0;  // gains of 2v while the boost ran
    int plain = 0;  // gains of v outside it
    std::vector<std::string> wrong;  // any other gain, with the line
};

namespace detail {
// The number after `marker` in `line`; false when the line has no such marker.
inline bool NumberAfter(const std::string& line, const std::string& marker, long& value) {
    const size_t at = line.find(marker);
    if (at == std::string::npos) return false;
    value = std::strtol(line.c_str() + at + marker.size(), nullptr, 10);
    return true;
}
}  // namespace detail

inline EarnBoostGains ReadEarnBoostGains(std::istream& log) {
    EarnBoostGains gains;
    const std::string added = "增加金币：", spent = "花费金币：", count = "金币：";
    long coins = 0, pending = -1, value = 0;
    bool boosted = false;
    std::string line;
    while (std::getline(log, line)) {
        if (line.find("boost: earn rate 2") != std::string::npos) boosted = true;
        if (line.find("boost: earn rate back to 1") != std::string::npos) boosted = false;
        if (detail::NumberAfter(line, added, value)) {
            pending = value;
        } else if (detail::NumberAfter(line, spent, value)) {
            pending = -1;
        } else if (detail::NumberAfter(line, count, value)) {
            if (pending >= 0) {
                const long gain = value - coins;
                if (boosted && gain == 2 * pending) {
                    ++gains.doubled;
                } else if (!boosted && gain == pending) {
                    ++gains.plain;
                } else {
                    gains.wrong.push_back(line + " after " + std::to_string(pending) + (boosted ? " (boosted)" : ""));
                }
            }
            pending = -1;
            coins = value;
        }
    }
    return gains;
}

}  // namespace playthrough
