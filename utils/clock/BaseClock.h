#pragma once
// One world-time web service the network clock may ask.
#include <string>

#include "engine/assets/Fields.h"

namespace shopfloor {

struct BaseClock {
    std::string name;
    // A web service answering a plain GET with a JSON object that holds a
    // "currentDateTime" or "datetime" field.
    std::string url;
    // The exact form of that field's date (see DateTimeFormat).
    std::string timeFormat = "yyyy-MM-dd'T'HH:mm:ss.ffffffzzz";

    static void Describe(engine::Fields<BaseClock>& f) {
        f.Field("name", &BaseClock::name);
        f.Field("url", &BaseClock::url).Required();
        f.Field("timeFormat", &BaseClock::timeFormat);
    }
};

}  // namespace shopfloor
