#pragma once
// The JSON answer of a world-time web service, read by field name. Fields
// the answer lacks (or gives with another type) stay empty.
#include <string>

namespace shopfloor {

struct CloudClockResult {
    std::string datetime;
    std::string currentDateTime;
    std::string utcOffset;
    std::string dayOfTheWeek;
    std::string timeZoneName;
    double currentFileTime = 0;
    std::string ordinalDate;
    std::string serviceResponse;

    // Reads `body` into `out`. False, with the reason in `problem`, when the
    // body is not a JSON object. Never throws.
    static bool Read(const std::string& body, CloudClockResult& out, std::string& problem);
};

}  // namespace shopfloor
