/*
 * Checks the random track orders: drawing, jumbling and reversing. DrawAndPlace draws track
 * numbers up to a range and copies the matching source line; a draw without a match, or a repeat
 * when unique tracks are wanted, is drawn again and still counted. CompletelyRandom and
 * JumbleSelected are checked for the list size and uniqueness they settle on. Scripted draws pin
 * down an exact order, while seeded ones are judged by properties such as size, set of tracks or
 * frequency.
 */
#include "fixtures.h"
#include "programming/randomorders.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>

namespace vantrak {
namespace {

using test::DiscOfTracks;
using test::ScriptedRandom;
using test::SeededRandom;
using test::TracksOf;

// u for a draw of track r out of n.
double drawOf(int r, int n)
{
    // The middle of the r-th of n equal slices of 0 to 1, away from the edges where floating-point
    // rounding could pick a neighbour: track 2 of 3 gives 0.5, between 1/3 and 2/3.
    return (r - 0.5) / n;
}

std::vector<int> sorted(std::vector<int> tracks)
{
    // The list is passed by value, so the caller's order is left alone.
    std::sort(tracks.begin(), tracks.end());
    return tracks;
}

TEST(DrawAndPlace, LostAndRepeatedDrawsAreDrawnAgain)
{
    const TrackLines source { u"2   (01:00)", u"3   (01:00)" };
    // Track 1 is not in the source; the second 3 is already placed.
    ScriptedRandom random({ drawOf(3, 3), drawOf(1, 3), drawOf(3, 3), drawOf(2, 3) });
    // The four draws are 3, 1, 3, 2: the first places track 3, the next two are thrown away, and
    // the last fills the second place.
    const DrawResult result = DrawAndPlace(source, 2, 3, true, random);
    EXPECT_EQ(TracksOf(result.lines), (std::vector<int> { 3, 2 }));
    EXPECT_EQ(result.draws, 4);
}

TEST(DrawAndPlace, UniqueTwelveOfTwelvePlacesEachTrackOnce)
{
    const TrackLines disc = DiscOfTracks(12);
    std::vector<int> all(12);
    std::iota(all.begin(), all.end(), 1);
    for (std::uint32_t seed : { 1u, 2u, 3u }) {
        SCOPED_TRACE(seed);
        SeededRandom random(seed);
        const DrawResult result = DrawAndPlace(disc, 12, 12, true, random);
        // Sorting removes the random order, so equality proves that no track is missing or
        // doubled.
        EXPECT_EQ(sorted(TracksOf(result.lines)), all);
        EXPECT_NE(TracksOf(result.lines), all); // drawn, not copied
        // Twelve is the least possible; each repeated draw that is thrown away adds one.
        EXPECT_GE(result.draws, 12);
    }
}

TEST(DrawAndPlace, RepeatsFillTheCountFromTheDisc)
{
    SeededRandom random(7);
    const DrawResult result = DrawAndPlace(DiscOfTracks(12), 40, 12, false, random);
    ASSERT_EQ(result.lines.size(), 40u);
    for (int track : TracksOf(result.lines)) {
        EXPECT_GE(track, 1);
        EXPECT_LE(track, 12);
    }
    EXPECT_EQ(result.draws, 40); // with repeats every draw within the disc is kept
}

TEST(DrawAndPlace, RepeatedSourceTracksAreEquallyLikely)
{
    // 3, 3, 5 drawn over a 12-track disc: only 3 and 5 come out, each half the time, and the
    // first line of 3 is always the one copied.
    const TrackLines selected { u"3   (04:00) First", u"3   (04:00) Second", u"5   (02:00)" };
    // One source serves all the runs, so they differ from each other yet come out the same each
    // time the test is run.
    SeededRandom random(11);
    std::map<std::u16string, int> seen;
    constexpr int kRuns = 2000;
    for (int run = 0; run < kRuns; ++run) {
        const DrawResult result = DrawAndPlace(selected, 6, 12, false, random);
        ASSERT_EQ(result.lines.size(), 6u);
        for (const auto& line : result.lines)
            ++seen[line];
    }
    // The keys are whole lines, so exactly two keys means that the second line of track 3 was
    // never copied.
    ASSERT_EQ(seen.size(), 2u);
    // If draws were made per source line, track 3 would come out about 8000 times out of 12,000
    // and not 6000.
    const int threes = seen[selected[0]];
    const int fives = seen[selected[2]];
    EXPECT_EQ(threes + fives, 6 * kRuns);
    // 12 000 fair draws: a deviation of 300 from half is over five standard deviations.
    EXPECT_NEAR(threes, 3 * kRuns, 300);
    EXPECT_NEAR(fives, 3 * kRuns, 300);
}

TEST(DrawAndPlace, EndsWhenTheSourceHasTooFewDistinctTracks)
{
    struct Case {
        const char* name;
        TrackLines source;
        int count;
        int range;
        bool unique;
        std::vector<int> tracks; // sorted
    };
    // Asking for more than can be found must end with a shorter list and not loop for ever. Tracks
    // 14 and 15 are out of reach on a 12-track disc, and lines without a number match no draw. A
    // range of 0 still draws track 1, and a zero or negative count gives an empty list.
    const Case cases[] = {
        { "repeated_track_unique", { u"3   (01:00)", u"3   (01:00)", u"5   (01:00)" }, 3, 12, true,
            { 3, 5 } },
        { "tracks_beyond_the_disc_unique", { u"4   (01:00)", u"14  (01:00)", u"15  (01:00)" }, 3,
            12, true, { 4 } },
        { "no_track_on_the_disc_unique", { u"14  (01:00)", u"15  (01:00)" }, 2, 12, true, {} },
        { "no_track_on_the_disc_repeats", { u"14  (01:00)" }, 5, 12, false, {} },
        { "unnumbered_lines", { u"x", u"" }, 2, 12, false, {} },
        { "no_disc_draws_track_one", { u"1   (01:00)", u"2   (01:00)" }, 3, 0, false, { 1, 1, 1 } },
        { "no_disc_without_track_one", { u"2   (01:00)" }, 3, 0, true, {} },
        { "count_zero", { u"1   (01:00)" }, 0, 12, false, {} },
        { "negative_count", { u"1   (01:00)" }, -3, 12, false, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new source per case keeps the results independent of the table's order.
        SeededRandom random(5);
        const DrawResult result = DrawAndPlace(c.source, c.count, c.range, c.unique, random);
        EXPECT_EQ(sorted(TracksOf(result.lines)), c.tracks);
    }
}

TEST(RandomOrders, CompletelyRandomDrawsFromTheDisc)
{
    const TrackLines disc = DiscOfTracks(12);
    SeededRandom random(3);
    // Unique takes the disc's 12 tracks and ignores the count of 5; with duplicates the count
    // decides, even past the size of the disc.
    EXPECT_EQ(CompletelyRandom(disc, { kCriteriaUnique, 5 }, 12, random).size(), 12u);
    EXPECT_EQ(CompletelyRandom(disc, { kCriteriaDuplicates, 5 }, 12, random).size(), 5u);
    EXPECT_EQ(CompletelyRandom(disc, { kCriteriaDuplicates, 40 }, 12, random).size(), 40u);
    // A count box that was not a number.
    EXPECT_TRUE(CompletelyRandom(disc, { kCriteriaDuplicates, 0 }, 12, random).empty());
    EXPECT_TRUE(CompletelyRandom({}, { kCriteriaUnique, 0 }, 12, random).empty());
}

TEST(RandomOrders, JumbleOfAListLongerThanTheDiscRepeats)
{
    const TrackLines selected { u"1   (01:00)", u"2   (01:00)", u"1   (01:00)", u"2   (01:00)",
        u"3   (01:00)" };
    SeededRandom random(9);
    // Unique was asked for, but five entries cannot be unique on a three-track disc.
    const TrackLines jumbled = JumbleSelected(selected, { kCriteriaUnique, 0 }, 3, random);
    // Only the size is checked, since which tracks repeat depends on the draws.
    EXPECT_EQ(jumbled.size(), 5u);

    // As many entries as the disc has tracks can still be unique.
    const TrackLines wholeDisc = DiscOfTracks(3);
    // Twenty runs make a loss of uniqueness show: three draws with repeats allowed give three
    // different tracks in only 6 of 27 cases.
    for (int run = 0; run < 20; ++run) {
        EXPECT_EQ(sorted(TracksOf(JumbleSelected(wholeDisc, { kCriteriaUnique, 0 }, 3, random))),
            (std::vector<int> { 1, 2, 3 }));
    }

    const TrackLines fits { u"4   (01:00)", u"9   (01:00)", u"2   (01:00)" };
    EXPECT_EQ(sorted(TracksOf(JumbleSelected(fits, { kCriteriaUnique, 0 }, 12, random))),
        (std::vector<int> { 2, 4, 9 }));
    // With duplicates the count of 6 replaces the list's own size of 3.
    EXPECT_EQ(JumbleSelected(fits, { kCriteriaDuplicates, 6 }, 12, random).size(), 6u);
}

TEST(RandomOrders, ReversesAList)
{
    struct Case {
        const char* name;
        TrackLines list;
        std::vector<int> tracks;
    };
    // Reversal goes by position and not by track number: 4, 9, 2 becomes 2, 9, 4.
    const Case cases[] = {
        { "twelve_track_disc", DiscOfTracks(12), { 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 } },
        { "selected_4_9_2", { u"4   (01:00)", u"9   (01:00)", u"2   (01:00)" }, { 2, 9, 4 } },
        { "empty", {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TracksOf(Reversed(c.list)), c.tracks);
    }
}

TEST(RandomOrders, EmptySelectionHasNothingToJumble)
{
    // A message means there is nothing to draw from; a single entry is enough to get none.
    const auto message = NothingToJumble({});
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, u"There are no specific selected tracks to jumble!");
    EXPECT_EQ(message->style, kMbOk | kMbIconQuestion);
    EXPECT_FALSE(NothingToJumble({ u"1   (01:00)" }));
}

} // namespace
} // namespace vantrak
