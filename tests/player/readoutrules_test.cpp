/*
 * Checks the rules that turn playing state into display values: the counter's seconds in four time
 * modes, the cycle through those modes, each mode's caption and suffix, the playing status and the
 * minimised caption. The counter cases share one table of three track lengths. The time mode links
 * several of the tests, since the suffix expected for a mode reappears at the end of the minimised
 * caption.
 */
#include "player/readoutrules.h"

#include <gtest/gtest.h>
#include <vector>

namespace vantrak {
namespace {

// Tracks of 3:20, 4:05 and 5:10; the disc total is their sum.
const std::vector<long> kTrackSeconds { 200, 245, 310 };
constexpr long kDiscTotal = 755;

TEST(CounterSeconds, FollowsTheTimeDisplayMode)
{
    struct Case {
        const char* name;
        int mode;
        int track;
        int intoTrack;
        long trackLength;
        long expected;
    };
    // Overall times add the tracks before the current one: track 3 at 10 s is 200 + 245 + 10 =
    // 455. In the remaining overall row the 245 taken off is the 200 + 45 already played, not the
    // length of track 2, which happens to be equal.
    const Case cases[] = {
        { "elapsed overall on track 1 is the track's time", kElapsedOverall, 1, 65, 200, 65 },
        { "elapsed overall on track 3 adds tracks 1 and 2", kElapsedOverall, 3, 10, 310, 455 },
        { "elapsed track", kElapsedTrack, 3, 10, 310, 10 },
        { "remaining overall", kRemainingOverall, 2, 45, 245, kDiscTotal - 245 },
        { "remaining track", kRemainingTrack, 2, 45, 245, 200 },
        { "remaining track at the very end", kRemainingTrack, 2, 245, 245, 0 },
        { "remaining track past the end is never negative", kRemainingTrack, 2, 250, 245, 0 },
        { "a track number beyond the table adds what there is", kElapsedOverall, 9, 5, 0,
            kDiscTotal + 5 },
        { "no track yet", kElapsedOverall, 0, 0, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            CounterSeconds(c.mode, c.track, kTrackSeconds, kDiscTotal, c.intoTrack, c.trackLength),
            c.expected);
    }
}

TEST(TimeDisplayMode, FourClicksComeBackToTheStart)
{
    // Counting up with ++ relies on the four modes being consecutive integers.
    for (int start = kElapsedOverall; start <= kRemainingTrack; ++start) {
        SCOPED_TRACE(start);
        int mode = start;
        for (int click = 0; click < 4; ++click)
            mode = NextTimeDisplayMode(mode);
        EXPECT_EQ(mode, start);
        EXPECT_EQ(NextTimeDisplayMode(PreviousTimeDisplayMode(start)), start);
    }
    // A number outside the modes starts again at the first.
    EXPECT_EQ(NextTimeDisplayMode(7), kElapsedOverall);
}

TEST(TimeModeLook, CaptionsCellsAndSuffixes)
{
    struct Case {
        int mode;
        const char* caption;
        int offset;
        int cell;
        const char* suffix;
    };
    const Case cases[] = {
        { 1, "Elapsed Time Overall:", 75, 1, " (ETO)" },
        { 2, "Elapsed Track Time:", 95, 0, " (ETPT)" },
        { 3, "Remaining Time Overall:", 0, 4, " (RTO)" },
        { 4, "Remaining Track Time:", 75, 3, " (RTPT)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto& look = TimeModeLookOf(c.mode);
        EXPECT_EQ(QString(look.caption), QString::fromLatin1(c.caption));
        EXPECT_EQ(look.captionOffsetTwips, c.offset);
        EXPECT_EQ(look.pictureCell, c.cell);
        EXPECT_EQ(QString(look.iconSuffix), QString::fromLatin1(c.suffix));
    }
}

TEST(PlayingStatusText, NamesWhatPlays)
{
    struct Case {
        bool programme, random, range;
        const char* text;
    };
    // Random counts only within a programme, so the last row, random without one, reads plain
    // PLAYING.
    const Case cases[] = {
        { false, false, false, "PLAYING" },
        { true, false, false, "PLAYING SPECIFIC" },
        { true, true, false, "PLAYING RANDOM" },
        { false, false, true, "PLAYING RANGE" },
        // A programme outranks the range flag it may have left behind.
        { true, false, true, "PLAYING SPECIFIC" },
        { false, true, false, "PLAYING" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QString(PlayingStatusText(c.programme, c.random, c.range)),
            QString::fromLatin1(c.text));
    }
}

TEST(MinimisedCaption, TrackTimeAndModeSuffix)
{
    // The blanks around the track are dropped, while the one before the bracket belongs to the
    // mode's suffix.
    EXPECT_EQ(MinimisedCaption(" 7 ", "02:05", kElapsedTrack),
        QStringLiteral("Vantrak\nT:7--02:05 (ETPT)"));
    EXPECT_EQ(MinimisedCaption("12", "61:00", kRemainingOverall),
        QStringLiteral("Vantrak\nT:12--61:00 (RTO)"));
}

} // namespace
} // namespace vantrak
