/*
 * Checks the conversion between a scan interval in milliseconds and the options and seconds text
 * that stand for it, at 940 ms a second in both directions.
 */
#include "player/scaninterval.h"

#include <gtest/gtest.h>
#include <limits>

namespace vantrak {
namespace {

TEST(ScanInterval, OptionAndOtherTimeOfASavedInterval)
{
    struct Case {
        const char* name;
        std::int32_t interval;
        ScanIntervalOption option;
        const char* otherTime;
    };
    // A preset shows 30 as the other time whatever its own length; the rest show interval / 940
    // rounded, so 1000 gives 1.
    constexpr Case kCases[] = {
        { "five", 4700, ScanIntervalOption::One, "30" },
        { "ten", 9400, ScanIntervalOption::Three, "30" },
        { "fifteen", 14100, ScanIntervalOption::Five, "30" },
        { "twenty_entered", 20 * 940, ScanIntervalOption::Other, "20" },
        { "never_saved", 0, ScanIntervalOption::Other, "0" },
        { "not_a_multiple", 1000, ScanIntervalOption::Other, "1" },
        { "negative", -2820, ScanIntervalOption::Other, "-3" },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScanIntervalOptionOf(c.interval), c.option);
        EXPECT_EQ(OtherTimeText(c.interval), QString::fromLatin1(c.otherTime));
        // Other has no fixed interval, so only the presets are turned back.
        if (c.option != ScanIntervalOption::Other) {
            EXPECT_EQ(PresetScanInterval(c.option), c.interval);
        }
    }
}

TEST(ScanInterval, OtherTimeTextBecomesNineHundredFortyMsASecond)
{
    struct Case {
        const char* name;
        const char* text;
        std::int32_t interval;
    };
    // Fractions count before rounding: 2.5 * 940 = 2350, while 0.0005 * 940 = 0.47 becomes 0. Text
    // without a leading number gives 0.
    constexpr Case kCases[] = {
        { "twenty", "20", 18800 },
        { "letters_only", "abc", 0 },
        { "empty", "", 0 },
        { "leading_blank", " 7", 6580 },
        { "digits_then_letters", "12s", 11280 },
        { "fraction", "2.5", 2350 },
        { "rounds_to_whole_ms", "0.0005", 0 },
        { "too_large_saturates", "99999999999", std::numeric_limits<std::int32_t>::max() },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScanIntervalFromOtherTime(QString::fromLatin1(c.text)), c.interval);
    }
}

} // namespace
} // namespace vantrak
