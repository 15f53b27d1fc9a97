/*
 * Checks how ValRounded turns text into a whole number, including text that is no number or too
 * large.
 */
#include "programming/valrounded.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

struct Case {
    const char* name;
    std::u16string_view text;
    long value;
};

// The ties tell half to even from half up: 2.5 gives 2, yet 3.5 gives 4. Too large a number stops
// at the 32-bit maximum.
constexpr Case kCases[] = {
    { "whole", u"7", 7 },
    { "leading_blanks", u"  12", 12 },
    { "below_half", u"2.4", 2 },
    { "above_half", u"2.6", 3 },
    { "half_to_even_down", u"2.5", 2 },
    { "half_to_even_up", u"3.5", 4 },
    { "negative_half", u"-2.5", -2 },
    { "trailing_text", u"5 tracks", 5 },
    { "not_a_number", u"abc", 0 },
    { "empty", u"", 0 },
    { "saturates", u"99999999999", 2147483647 },
};

TEST(ValRounded, RoundsToTheNearestHalfToEven)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValRounded(c.text), c.value);
    }
}

} // namespace
} // namespace vantrak
