/*
 * Turns the text of a time server's answer into a CloudClockResult: it parses the text, refuses
 * what is not an object, and copies the fields that have the expected type.
 */
#include "utils/clock/CloudClockResult.h"

#include <nlohmann/json.hpp>

namespace shopfloor {

namespace {
void ReadString(const nlohmann::json& object, const char* key, std::string& out) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_string()) out = it->get<std::string>();
}
}  // namespace

bool CloudClockResult::Read(const std::string& body, CloudClockResult& out, std::string& problem) {
    // With exceptions off, malformed text gives a discarded value instead of a throw, hence the
    // test that follows.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (answer.is_discarded()) {
        problem = "the answer is not JSON";
        return false;
    }
    if (!answer.is_object()) {
        problem = "the answer is not a JSON object";
        return false;
    }
    // Cleared first, because ReadString leaves its target alone when a key is missing and values
    // from an earlier read would remain.
    out = {};
    ReadString(answer, "datetime", out.datetime);
    ReadString(answer, "currentDateTime", out.currentDateTime);
    ReadString(answer, "utcOffset", out.utcOffset);
    ReadString(answer, "dayOfTheWeek", out.dayOfTheWeek);
    ReadString(answer, "timeZoneName", out.timeZoneName);
    if (const auto it = answer.find("currentFileTime"); it != answer.end() && it->is_number()) {
        out.currentFileTime = it->get<double>();
    }
    ReadString(answer, "ordinalDate", out.ordinalDate);
    ReadString(answer, "serviceResponse", out.serviceResponse);
    return true;
}

}  // namespace shopfloor
