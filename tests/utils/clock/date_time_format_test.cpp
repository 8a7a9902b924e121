/*
 * Checks reading dates by a format pattern, refusing patterns that cannot be read, and turning a
 * parsed date into local time. Parse keeps the date as written and stores the offset beside it;
 * only ToLocal combines the two. A caller that needs the local day must therefore go through both
 * steps.
 */
#include <gtest/gtest.h>

#include "tests/utils/clock/ClockFixture.h"
#include "utils/clock/DateTimeFormat.h"

namespace shopfloor {
namespace {

constexpr const char* kSeconds = "yyyy-MM-dd'T'HH:mm:ss.ffffffzzz";
constexpr const char* kMinutes = "yyyy-MM-dd'T'HH:mmzzz";

TEST(DateTimeFormat, ReadsExactlyTheGivenForm) {
    struct Case {
        const char* text;
        const char* format;
        bool matches;
        engine::DateTime date;  // as written, when it matches
        // Minutes ahead of UTC, negative when behind: +08:00 is 480 and -05:30 is -(5 * 60 + 30) =
        // -330. It is 0 when the format has no offset part.
        int offsetMinutes;
    };
    // Six fraction digits are cut to milliseconds, so .123456 gives 123, and a format without
    // seconds leaves them 0. Single d, M and H accept one digit. The refused rows each break one
    // thing: digit count, offset, end of text, literal, or the range of a field.
    const Case cases[] = {
        {"2024-03-07T23:59:30.123456+08:00", kSeconds, true, {2024, 3, 7, 23, 59, 30, 123}, 480},
        {"2024-03-07T05:04-05:30", kMinutes, true, {2024, 3, 7, 5, 4, 0, 0}, -330},
        {"2024-02-29T00:00:00.000000+00:00", kSeconds, true, {2024, 2, 29, 0, 0, 0, 0}, 0},
        {"7/3/2024 9:05", "d/M/yyyy H:mm", true, {2024, 3, 7, 9, 5, 0, 0}, 0},
        {"2024-03-07T23:59:30.12345+08:00", kSeconds, false, {}, 0},  // five digits of a second
        {"2024-03-07T23:59:30.123456Z", kSeconds, false, {}, 0},  // no offset
        {"2024-03-07T23:59:30.123456+08:00 ", kSeconds, false, {}, 0},  // trailing text
        {"2024-03-07 23:59:30.123456+08:00", kSeconds, false, {}, 0},  // the literal T
        {"2023-02-29T00:00:00.000000+00:00", kSeconds, false, {}, 0},  // not a leap year
        {"2024-13-01T00:00:00.000000+00:00", kSeconds, false, {}, 0},
        {"2024-03-07T24:00:00.000000+00:00", kSeconds, false, {}, 0},
        {"2024-03-07T10:00:00.000000+15:00", kSeconds, false, {}, 0},
        {"", kSeconds, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParsedDateTime parsed;
        std::string problem;
        ASSERT_EQ(DateTimeFormat::Parse(c.text, c.format, parsed, problem), c.matches) << problem;
        if (!c.matches) {
            // A refusal must come with a reason, since callers show that text.
            EXPECT_FALSE(problem.empty());
            continue;
        }
        EXPECT_EQ(parsed.date.year, c.date.year);
        EXPECT_EQ(parsed.date.month, c.date.month);
        EXPECT_EQ(parsed.date.day, c.date.day);
        EXPECT_EQ(parsed.date.hour, c.date.hour);
        EXPECT_EQ(parsed.date.minute, c.date.minute);
        EXPECT_EQ(parsed.date.second, c.date.second);
        EXPECT_EQ(parsed.date.millisecond, c.date.millisecond);
        EXPECT_EQ(parsed.offsetMinutes, c.offsetMinutes);
    }
}

// Check returns an empty string for a readable format and a description of the problem otherwise.
TEST(DateTimeFormat, RefusesFormatsItCannotRead) {
    EXPECT_EQ(DateTimeFormat::Check(kSeconds), "");
    EXPECT_EQ(DateTimeFormat::Check(kMinutes), "");
    // These fail for an unsupported part, a two-digit year, an unclosed quote, a missing date and
    // too many fraction digits.
    for (const char* format : {"yyyy-MM-dd tt", "yy-MM-dd", "yyyy-MM-dd'T", "HH:mm", "yyyy-MM-dd ffffffff"}) {
        EXPECT_NE(DateTimeFormat::Check(format), "") << format;
    }
}

TEST(DateTimeFormat, ADateWithAnOffsetIsTheMomentInLocalTime) {
    struct Case {
        const char* zone;
        const char* text;
        engine::DateTime local;
    };
    // The offset is subtracted to reach UTC and the zone's own is then added. 01:00 at +08:00 is
    // 17:00 the day before, and 23:30 at -01:00 is 00:30 in the next year, so the carry has to
    // reach the day, month and year.
    const Case cases[] = {
        {"UTC0", "2024-03-08T01:00+08:00", {2024, 3, 7, 17, 0, 0, 0}},
        {"UTC0", "2024-12-31T23:30-01:00", {2025, 1, 1, 0, 30, 0, 0}},
        {"UTC-8", "2024-03-07T20:00+00:00", {2024, 3, 8, 4, 0, 0, 0}},  // POSIX: UTC-8 is 8 hours east
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Must be set before ToLocal, whose result depends on the process's time zone. Without it
        // the expected values would hold only on some machines.
        testsupport::ScopedTimeZone zone(c.zone);
        ParsedDateTime parsed;
        std::string problem;
        ASSERT_TRUE(DateTimeFormat::Parse(c.text, kMinutes, parsed, problem)) << problem;
        const engine::DateTime local = DateTimeFormat::ToLocal(parsed);
        EXPECT_EQ(local.year, c.local.year);
        EXPECT_EQ(local.month, c.local.month);
        EXPECT_EQ(local.day, c.local.day);
        EXPECT_EQ(local.hour, c.local.hour);
        EXPECT_EQ(local.minute, c.local.minute);
    }
}

}  // namespace
}  // namespace shopfloor
