/*
 * Checks by tables the small rules a tick relies on: whether a disc has gone or come, whether it
 * halted by itself, and how the artist line, the sensitivity caption and the timer intervals come
 * out. The rules are called with plain values, so a row needs no setup and does not depend on the
 * rows before it. SCOPED_TRACE names the row that fails.
 */
#include "platform/cddevice.h"
#include "player/tickrules.h"
#include "player/timingpresets.h"

#include <gtest/gtest.h>
#include <limits>

namespace vantrak {
namespace {

TEST(TickRules, DiscComingAndGoing)
{
    struct Case {
        const char* name;
        int lastMode, mode;
        // Two columns, because neither result is the opposite of the other: a disc still loading
        // and one playing on give false for both.
        bool removed, arrivedOrHalted;
    };
    const Case cases[] = {
        { "door closed on a disc", kModeOpen, kModeNotReady, false, true },
        { "disc read after the door closed", kModeOpen, kModeStopped, false, true },
        { "halted", kModeStopped, kModeStopped, false, true },
        { "still loading", kModeNotReady, kModeNotReady, false, false },
        { "paused by another program", kModePlaying, kModePaused, false, true },
        { "ejected while playing", kModePlaying, kModeOpen, true, false },
        { "ejected while halted", kModeStopped, kModeOpen, true, false },
        { "stays open", kModeOpen, kModeOpen, true, false },
        { "playing on", kModePlaying, kModePlaying, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed holds for as long as the drive reads open, not only on the tick when it opens:
        // open after open is true as well.
        EXPECT_EQ(DiscRemoved(c.lastMode, c.mode), c.removed);
        EXPECT_EQ(DiscArrivedOrHalted(c.lastMode, c.mode), c.arrivedOrHalted);
    }
}

TEST(TickRules, HaltedByItselfOnlyAboveTrackOne)
{
    EXPECT_TRUE(HaltedByItself("STOPPED", "6"));
    EXPECT_FALSE(HaltedByItself("STOPPED", "1"));
    EXPECT_FALSE(HaltedByItself("PAUSED", "6"));
    // The readout without a disc is not a number and must not pass for a track above one.
    EXPECT_FALSE(HaltedByItself("STOPPED", "- - "));
}

TEST(TickRules, ArtistLine)
{
    struct Case {
        const char* title;
        const char* artist;
        const char* line;
    };
    // Trailing spaces go and "by " is put in front only under a real title. With "Not Catalogued
    // Yet!" the artist text is passed on bare.
    const Case cases[] = {
        { "Blue Train", "John Coltrane  ", "by John Coltrane" },
        { "Not Catalogued Yet!", "Artist Unknown", "Artist Unknown" },
        { "No CD's Are Catalogued", "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(ArtistLine(c.title, c.artist), QString::fromLatin1(c.line));
    }
}

TEST(SensitivityCaption, NamesThePreset)
{
    struct Case {
        int timer, update;
        const char* caption;
    };
    // A preset is named only when both numbers match it. 460 with 1200 misses Medium by 10, and
    // 750 with 500 mixes Low and High, so both are User Defined.
    const Case cases[] = {
        { 750, 1950, "&Player Sensitivity (Now Low)..." },
        { 450, 1200, "&Player Sensitivity (Now Medium)..." },
        { 250, 500, "&Player Sensitivity (Now High)..." },
        { 460, 1200, "&Player Sensitivity (Now User Defined)..." },
        { 750, 500, "&Player Sensitivity (Now User Defined)..." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(SensitivityCaption(c.timer, c.update), QString::fromLatin1(c.caption));
    }
}

TEST(UsableIntervals, NeverShorterThanTheShortestSetting)
{
    EXPECT_EQ(UsableTimerInterval(0), 10);
    EXPECT_EQ(UsableTimerInterval(-750), 10);
    EXPECT_EQ(UsableTimerInterval(250), 250);
    EXPECT_EQ(UsableUpdateInterval(0), 100);
    EXPECT_EQ(UsableUpdateInterval(1950), 1950);
    // Five billion is more than an int holds here, so it is capped at the largest int.
    EXPECT_EQ(UsableUpdateInterval(5'000'000'000L), std::numeric_limits<int>::max());
}

} // namespace
} // namespace vantrak
