/*
 * Checks a table of second counts against their minutes-and-seconds text, from zero to past the
 * hour and below zero.
 */
#include "programming/formatmmss.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

struct Case {
    const char* name;
    long seconds;
    std::u16string_view text;
};

// Minutes are not carried into hours: 4500 / 60 gives 75, and 6000 seconds need a third digit, so
// two digits are only the minimum width.
constexpr Case kCases[] = {
    { "zero", 0, u"00:00" },
    { "single_digit_seconds", 9, u"00:09" },
    { "last_second_of_a_minute", 59, u"00:59" },
    { "one_minute", 60, u"01:00" },
    { "minute_and_seconds", 65, u"01:05" },
    { "ten_minutes", 600, u"10:00" },
    { "last_second_of_an_hour", 3599, u"59:59" },
    { "hour_does_not_wrap", 3600, u"60:00" },
    { "hour_and_a_quarter", 4500, u"75:00" },
    { "three_digit_minutes", 6000, u"100:00" },
    { "negative_shows_zero", -5, u"00:00" },
};

TEST(FormatMMSS, FormatsMinutesAndSeconds)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatMMSS(c.seconds), c.text);
    }
}

} // namespace
} // namespace vantrak
