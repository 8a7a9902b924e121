/*
 * Checks the text against a table: sizes below 1000 get no suffix, larger ones are scaled with one
 * decimal and k, m or b.
 */
#include <gtest/gtest.h>

#include "utils/AbbrevationUtility.h"

namespace shopfloor {
namespace {

TEST(AbbreviateNumber, ShortensFromAThousandUpWithOneDecimal) {
    struct Case {
        float number;
        const char* text;
    };
    // The unit is chosen before rounding: 999999 is 999.999 thousands, which rounds to 1000.0k,
    // not 1.0m.
    const Case cases[] = {
        {0, "0"},
        {950, "950"},
        {999, "999"},
        {2.5f, "2.5"},
        {1000, "1.0k"},
        {15300, "15.3k"},
        {1250, "1.3k"},
        {999999, "1000.0k"},
        {1000000, "1.0m"},
        {2500000, "2.5m"},
        {1000000000.0f, "1.0b"},
        {5000000000.0f, "5.0b"},
        {-1500, "-1.5k"},
        {-999, "-999"},
    };
    for (const Case& c : cases) EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(c.number), c.text) << c.number;
}

}  // namespace
}  // namespace shopfloor
