#include "shell/aboutcredits.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace vantrak {
namespace {

TEST(CreditGroups, HoldAtMostFourLinesAndEndWhereTheTableSays)
{
    // h: highlighted, e: ends its group.
    constexpr CreditLine kTable[] = {
        { "a", true, true }, // 0: one line
        { "b", true, false }, { "c", false, false }, { "d", false, false },
        { "e", false, true }, // 1..4: four lines
        { "f", false, false }, { "g", false, false }, { "h", false, false }, { "i", false, false },
        { "j", false, true }, // 5..9: 3 + 2
        { "k", false, false }, // 10: the table ends
    };
    struct Case {
        const char* name;
        int first;
        CreditGroup group;
    };
    const Case cases[] = {
        { "one line ending its group", 0, { 0, 1, 1 } },
        { "the fourth line ends the group", 1, { 1, 4, 5 } },
        { "a fourth line that would not end it starts the next", 5, { 5, 3, 8 } },
        { "the rest of that group", 8, { 8, 2, 10 } },
        { "the end of the table ends a group and wraps", 10, { 10, 1, 0 } },
        { "past the end starts over", 11, { 0, 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CreditGroup group = nextCreditGroup(kTable, c.first);
        EXPECT_EQ(group.first, c.group.first);
        EXPECT_EQ(group.count, c.group.count);
        EXPECT_EQ(group.next, c.group.next);
    }
}

TEST(CreditGroups, VantrakCreditsAreThirtyFourLinesInWholeGroups)
{
    const auto lines = CreditLines();
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_TRUE(lines.back().endsGroup);
    // Walking the table group by group visits every line once and comes back to the start,
    // and no group had to be cut at four lines: each ends on its own flag.
    std::vector<int> visits(lines.size(), 0);
    int first = 0;
    do {
        const CreditGroup group = nextCreditGroup(lines, first);
        ASSERT_GT(group.count, 0);
        ASSERT_LE(group.count, kMaxCreditGroupLines);
        EXPECT_TRUE(lines[static_cast<std::size_t>(group.first + group.count - 1)].endsGroup)
            << lines[static_cast<std::size_t>(group.first)].text;
        for (int i = 0; i < group.count; ++i)
            ++visits[static_cast<std::size_t>(group.first + i)];
        first = group.next;
    } while (first != 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(visits[i], 1) << lines[i].text;
        // The panel is about 2500 twips wide: 22 characters of 9-point type.
        EXPECT_LE(std::strlen(lines[i].text), 22u) << lines[i].text;
    }
}

} // namespace
} // namespace vantrak
