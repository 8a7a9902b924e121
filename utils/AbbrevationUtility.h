#pragma once
// Short forms of large numbers for counters and price labels: 15300 reads
// "15.3k", 2500000 reads "2.5m". Numbers below 1000 print as they are.
#include <string>
#include <utility>
#include <vector>

namespace shopfloor {

class AbbrevationUtility {
public:
    AbbrevationUtility() = delete;

    static std::string AbbreviateNumber(float number);

private:
    // Sorted by threshold, smallest first.
    static const std::vector<std::pair<float, std::string>>& abbrevations();
};

}  // namespace shopfloor
