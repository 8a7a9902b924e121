#pragma once
// Exact date and time reading with custom format patterns, independent of the
// machine's locale: yyyy (year), MM or M (month), dd or d, HH or H (0..23),
// mm or m, ss or s, f to fffffff (exactly that many digits of a second),
// zzz (+08:00), zz (+08), z (+8); 'quoted' text, \x and any other character
// stand for themselves.
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace shopfloor {

struct ParsedDateTime {
    engine::DateTime date;  // as written
    bool hasOffset = false;
    int offsetMinutes = 0;  // east of UTC
};

class DateTimeFormat {
public:
    // "" when this reader can use `format`; otherwise what is wrong with it.
    static std::string Check(std::string_view format);
    // Reads all of `text` in `format`. False, with the reason, when the text
    // does not match or names no real date and time.
    static bool Parse(std::string_view text, std::string_view format, ParsedDateTime& out, std::string& problem);
    // The machine's local date and time at the moment `parsed` names (the date
    // itself when it carries no UTC offset).
    static engine::DateTime ToLocal(const ParsedDateTime& parsed);
};

}  // namespace shopfloor
