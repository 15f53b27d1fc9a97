/*
 * Checks Val and ValInt on one table of texts, each given as a narrow and as a UTF-16 string,
 * which must agree.
 */
#include "platform/val.h"

#include <gtest/gtest.h>
#include <string>

namespace vantrak {
namespace {

struct Case {
    const char* name;
    const char* text;
    double value;
    long integer;
};

// The whole-number column is cut towards zero and held to 32 bits, so 99999999999 gives
// 2147483647. The low limit is written as a subtraction because 2147483648 does not fit a 32-bit
// long.
constexpr Case kCases[] = {
    { "plain", "42", 42, 42 },
    { "trailing_text", "12abc", 12, 12 },
    { "leading_blanks_and_sign", " -3.5", -3.5, -3 },
    { "tab_and_plus", "\t+7", 7, 7 },
    { "not_a_number", "x1", 0, 0 },
    { "empty", "", 0, 0 },
    { "sign_only", "-", 0, 0 },
    { "fraction_only", ".25", 0.25, 0 },
    { "second_point_ends_it", "1.2.3", 1.2, 1 },
    { "trailing_blanks", "30  ", 30, 30 },
    { "blank_inside_ends_it", "4 5", 4, 4 },
    { "truncates_towards_zero", "-9.99", -9.99, -9 },
    { "saturates_high", "99999999999", 99999999999.0, 2147483647L },
    { "saturates_low", "-99999999999", -99999999999.0, -2147483647L - 1 },
};

TEST(Val, ReadsTheLeadingNumber)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string narrow = c.text;
        // Copying byte by byte is enough because the texts are plain ASCII.
        const std::u16string wide(narrow.begin(), narrow.end());
        EXPECT_DOUBLE_EQ(Val(narrow), c.value);
        EXPECT_DOUBLE_EQ(Val(wide), c.value);
        EXPECT_EQ(ValInt(narrow), c.integer);
        EXPECT_EQ(ValInt(wide), c.integer);
    }
}

} // namespace
} // namespace vantrak
