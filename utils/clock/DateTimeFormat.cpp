/*
 * Reads dates strictly by a custom format and turns them into the machine's local time. Compile
 * splits the format into tokens; Check runs it only for its problem text, while Parse walks the
 * tokens over the input from left to right and then tests the numbers against the calendar.
 * ToLocal takes such a parsed date and, when it carried an offset, goes through UTC seconds since
 * 1970. Nothing is kept between calls, so a format is compiled anew each time.
 */
#include "utils/clock/DateTimeFormat.h"

#include <cstdint>
#include <ctime>
#include <vector>

namespace shopfloor {

namespace {

enum class Part { Literal, Year, Month, Day, Hour, Minute, Second, Fraction, Offset };

// One step of a compiled format: fixed text to match, a number to read or a UTC offset. The digit
// limits serve the number parts, offsetStyle only Part::Offset.
struct Token {
    Part part = Part::Literal;
    int minDigits = 0;  // digits read: at least min, at most max
    int maxDigits = 0;
    std::string literal;
    int offsetStyle = 0;  // 1 +8, 2 +08, 3 +08:00
};

// Groups runs of the same letter, so "yyyy-MM-dd" gives Year, "-", Month, "-", Day. On failure
// `tokens` may hold the steps compiled so far; on success `problem` is left untouched, which Check
// relies on.
bool Compile(std::string_view format, std::vector<Token>& tokens, std::string& problem) {
    auto literal = [&tokens](std::string_view text) {
        // Neighbouring pieces of fixed text are joined into one token, so Parse compares them in
        // one go.
        if (tokens.empty() || tokens.back().part != Part::Literal) tokens.push_back({});
        tokens.back().literal += text;
    };
    bool year = false, month = false, day = false;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            const size_t end = format.find(c, i + 1);
            if (end == std::string_view::npos) {
                problem = "format \"" + std::string(format) + "\" has an unclosed quote";
                return false;
            }
            // The closing quote must be of the same kind as the opening one, so the other kind can
            // stand inside. A backslash between quotes is plain text.
            literal(format.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= format.size()) {
                problem = "format \"" + std::string(format) + "\" ends in a backslash";
                return false;
            }
            literal(format.substr(i + 1, 1));
            i += 2;
            continue;
        }
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter) {
            literal(format.substr(i, 1));
            ++i;
            continue;
        }
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        const std::string pattern(format.substr(i, run));
        Token token;
        const int n = static_cast<int>(run);
        // A single letter takes one or two digits, a doubled one exactly two: "M" reads both "3"
        // and "12", while "MM" needs "03".
        auto twoDigit = [&](Part part) {
            if (n > 2) return false;
            token.part = part;
            token.minDigits = n;
            token.maxDigits = 2;
            return true;
        };
        bool known = false;
        // A case may fill the token and set its flag even when the run has a bad length; the test
        // of `known` below rejects the format before either counts.
        switch (c) {
            case 'y':
                known = n == 4;
                token.part = Part::Year;
                token.minDigits = token.maxDigits = 4;
                year = true;
                break;
            case 'M':
                known = twoDigit(Part::Month);
                month = true;
                break;
            case 'd':
                known = twoDigit(Part::Day);
                day = true;
                break;
            case 'H': known = twoDigit(Part::Hour); break;
            case 'm': known = twoDigit(Part::Minute); break;
            case 's': known = twoDigit(Part::Second); break;
            case 'f':
                // Seven digits at most, so the value read, up to 9999999, fits an int.
                known = n <= 7;
                token.part = Part::Fraction;
                token.minDigits = token.maxDigits = n;
                break;
            case 'z':
                known = n <= 3;
                token.part = Part::Offset;
                token.offsetStyle = n;
                break;
            // Other letters are refused rather than matched as text: a "T" between date and time
            // has to be quoted or escaped.
            default: break;
        }
        if (!known) {
            problem = "format \"" + std::string(format) + "\": pattern \"" + pattern + "\" is not supported";
            return false;
        }
        tokens.push_back(std::move(token));
        i += run;
    }
    // A full date is required because the calendar check and ToLocal work on all three parts;
    // leaving out the time is no error.
    if (!year || !month || !day) {
        problem = "format \"" + std::string(format) + "\" needs a year (yyyy), a month (MM) and a day (dd)";
        return false;
    }
    return true;
}

// Takes as many digits as it may, so "Md" on "111" reads month 11 and day 1. `at` moves past the
// digits read even when there were too few.
bool ReadDigits(std::string_view text, size_t& at, int minDigits, int maxDigits, int& value) {
    int count = 0;
    value = 0;
    while (count < maxDigits && at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++count;
    }
    return count >= minDigits;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, as it indexes the table; Parse tests that first.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last in its year.
    year -= month <= 2;
    // Division truncates toward zero; taking off 399 first makes negative years round down to the
    // right 400-year block.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // Days since 1 March: the formula gives month starts of 0 for March, 31 for April, 61 for May
    // and so on, without a table.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // A 400-year block has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01 the year becomes 1969, era 4, day of era 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

}  // namespace

std::string DateTimeFormat::Check(std::string_view format) {
    std::vector<Token> tokens;
    std::string problem;
    Compile(format, tokens, problem);
    return problem;
}

namespace {

// Mismatch is text not shaped like an offset, NotReal one that is well shaped but out of range;
// Parse words its problem accordingly.
enum class OffsetRead { Ok, Mismatch, NotReal };

// A UTC offset ("+8", "+08", "+0800" or "+08:00" by the token's style) at `at`.
OffsetRead ReadOffset(std::string_view text, size_t& at, int style, int& offsetMinutes) {
    if (at >= text.size() || (text[at] != '+' && text[at] != '-')) return OffsetRead::Mismatch;
    const int sign = text[at] == '-' ? -1 : 1;
    ++at;
    int hours = 0, minutes = 0;
    if (!ReadDigits(text, at, style == 1 ? 1 : 2, 2, hours)) return OffsetRead::Mismatch;
    // The order matters: the colon is tested before ++at steps over it to the minutes.
    if (style == 3 && (at >= text.size() || text[at] != ':' || !ReadDigits(text, ++at, 2, 2, minutes)))
        return OffsetRead::Mismatch;
    if (hours > 14 || minutes > 59) return OffsetRead::NotReal;
    // The sign covers the minutes too: "-03:30" gives -210, "+05:30" gives 330.
    offsetMinutes = sign * (hours * 60 + minutes);
    return OffsetRead::Ok;
}

// Sets the part of the date a number token read.
void SetPart(engine::DateTime& date, const Token& token, int value) {
    switch (token.part) {
        case Part::Year: date.year = value; break;
        case Part::Month: date.month = value; break;
        case Part::Day: date.day = value; break;
        case Part::Hour: date.hour = value; break;
        case Part::Minute: date.minute = value; break;
        case Part::Second: date.second = value; break;
        case Part::Fraction: {
            int millis = value;
            // Scales the digits to milliseconds, cutting off finer ones without rounding: 1234567
            // read by "fffffff" becomes 123, 5 read by "f" becomes 500.
            for (int digits = token.maxDigits; digits > 3; --digits) millis /= 10;
            for (int digits = token.maxDigits; digits < 3; ++digits) millis *= 10;
            date.millisecond = millis;
            break;
        }
        default: break;
    }
}

}  // namespace

bool DateTimeFormat::Parse(std::string_view text, std::string_view format, ParsedDateTime& out, std::string& problem) {
    std::vector<Token> tokens;
    if (!Compile(format, tokens, problem)) return false;
    // Filled apart from `out`, so a failed parse leaves the caller's value as it was.
    ParsedDateTime result;
    engine::DateTime& date = result.date;
    const std::string mismatch =
        "date \"" + std::string(text) + "\" does not match the format \"" + std::string(format) + "\"";
    size_t at = 0;
    for (const Token& token : tokens) {
        if (token.part == Part::Literal) {
            // `at` never passes the end of the text, so substr cannot throw; a remainder that is
            // too short simply compares unequal.
            if (text.substr(at, token.literal.size()) != token.literal) {
                problem = mismatch;
                return false;
            }
            at += token.literal.size();
            continue;
        }
        if (token.part == Part::Offset) {
            const OffsetRead read = ReadOffset(text, at, token.offsetStyle, result.offsetMinutes);
            if (read != OffsetRead::Ok) {
                problem = read == OffsetRead::Mismatch ? mismatch
                                                       : "date \"" + std::string(text) + "\" has no real UTC offset";
                return false;
            }
            result.hasOffset = true;
            continue;
        }
        int value = 0;
        if (!ReadDigits(text, at, token.minDigits, token.maxDigits, value)) {
            problem = mismatch;
            return false;
        }
        SetPart(date, token, value);
    }
    // Text left over after the last token is a mismatch too.
    if (at != text.size()) {
        problem = mismatch;
        return false;
    }
    // The month is tested before DaysInMonth uses it. Digits read cannot be negative, so the time
    // parts need only an upper bound; second 60 is refused.
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > DaysInMonth(date.year, date.month) ||
        date.hour > 23 || date.minute > 59 || date.second > 59) {
        problem = "date \"" + std::string(text) + "\" names no real date and time";
        return false;
    }
    out = result;
    return true;
}

engine::DateTime DateTimeFormat::ToLocal(const ParsedDateTime& parsed) {
    if (!parsed.hasOffset) return parsed.date;
    const engine::DateTime& d = parsed.date;
    // Taking off the offset gives UTC: 08:00 at +08:00 is 00:00 UTC. The sum is 64-bit, as
    // DaysFromCivil returns.
    const std::int64_t seconds =
        DaysFromCivil(d.year, static_cast<unsigned>(d.month), static_cast<unsigned>(d.day)) * 86400 +
        std::int64_t{d.hour} * 3600 + std::int64_t{d.minute} * 60 + d.second - std::int64_t{parsed.offsetMinutes} * 60;
    engine::DateTime result = engine::Clock::LocalTime(static_cast<std::time_t>(seconds));
    // The trip through whole seconds loses the milliseconds, so they are put back here.
    result.millisecond = d.millisecond;
    return result;
}

}  // namespace shopfloor
