/*
 * Checks how a pair of timer and update intervals is matched to a preset, named in the menu and
 * dialog captions, shown as percentages and brought into the range of the scroll bars. The tables
 * hold the preset values themselves, so changing a preset means changing the rows here too.
 */
#include "player/sensitivity.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(Sensitivity, PresetsAndTheirCaptions)
{
    struct Case {
        const char* name;
        SensitivityPair pair;
        Sensitivity preset;
        const char* menu;
        const char* dialog;
    };
    // Both values must belong to the same preset: 250 from High with 1950 from Low is user
    // defined, as is a timer just 10 ms off Medium.
    constexpr Case kCases[] = {
        { "high", { 250, 500 }, Sensitivity::High, "&Player Sensitivity (Now High)...",
            "Default HIGH Presently Set!" },
        { "medium", { 450, 1200 }, Sensitivity::Medium, "&Player Sensitivity (Now Medium)...",
            "Default MEDIUM Presently Set!" },
        { "low", { 750, 1950 }, Sensitivity::Low, "&Player Sensitivity (Now Low)...",
            "Default LOW Presently Set!" },
        { "user_timer", { 460, 1200 }, Sensitivity::UserDefined,
            "&Player Sensitivity (Now User Defined)...", "Player Timer Sensitivity Module" },
        { "presets_mixed", { 250, 1950 }, Sensitivity::UserDefined,
            "&Player Sensitivity (Now User Defined)...", "Player Timer Sensitivity Module" },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SensitivityOf(c.pair), c.preset);
        EXPECT_EQ(SensitivityCaption(c.pair.timerMs, c.pair.updateMs), QString::fromLatin1(c.menu));
        EXPECT_EQ(SensitivityDialogCaption(c.pair), QString::fromLatin1(c.dialog));
        // User defined stands for no particular pair, so it is not turned back into one.
        if (c.preset != Sensitivity::UserDefined) {
            EXPECT_EQ(SensitivityPairOf(c.preset), c.pair);
        }
    }
}

TEST(Sensitivity, PercentagesInWholePercent)
{
    struct Case {
        int ms;
        const char* text;
    };
    // The timer percentage falls as the interval grows: (1000 - 455) / 1000 is 54.5 %, shown as
    // 55%.
    constexpr Case kTimer[] = {
        { 10, "99%" },
        { 250, "75%" },
        { 450, "55%" },
        { 455, "55%" },
        { 1000, "0%" },
    };
    for (const auto& c : kTimer) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(TimerPercentText(c.ms), QString::fromLatin1(c.text));
    }
    // 500 ms is 78.9 %, shown as 79 %.
    constexpr Case kUpdate[] = {
        { 100, "100%" },
        { 500, "79%" },
        { 1200, "42%" },
        { 1950, "3%" },
        { 2000, "0%" },
    };
    // The update scale runs from 100 to 2000 ms, so 1200 gives 800 / 1900, or 42.1 %, shown as
    // 42%.
    for (const auto& c : kUpdate) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(UpdatePercentText(c.ms), QString::fromLatin1(c.text));
    }
}

TEST(Sensitivity, SavedIntervalsOutsideTheBarsComeToTheNearestEnd)
{
    struct Case {
        const char* name;
        SensitivityPair saved, shown;
    };
    // Each value is held to its own range, the timer to 10 up to 1000 and the update to 100 up to
    // 2000.
    constexpr Case kCases[] = {
        { "inside", { 450, 1200 }, { 450, 1200 } },
        { "ends", { 10, 2000 }, { 10, 2000 } },
        { "zero_from_text", { 0, 0 }, { 10, 100 } },
        { "too_long", { 5000, 9000 }, { 1000, 2000 } },
        { "negative", { -5, -5 }, { 10, 100 } },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IntoScrollRanges(c.saved), c.shown);
    }
}

} // namespace
} // namespace vantrak
