/*
 * Checks how planPlay turns a requested range of disc frames into audio segments, and how the plan
 * maps a count of played frames back to a disc position. The tests share one small mixed disc, so
 * the expected numbers follow from its track table. Ranges are half-open: the end frame is the
 * first one not played.
 */
#include "platform/cdio/playplan.h"

#include <gtest/gtest.h>
#include <vector>

namespace vantrak {
namespace {

// Tracks at 150 (audio, 100 frames), 250 (audio, 50), 300 (data, 75), 375 (audio, 125); the
// disc ends at 500.
DiscContents mixedDisc()
{
    DiscContents disc;
    disc.tracks = { { 150, 100, true, {}, {} }, { 250, 50, true, {}, {} },
        { 300, 75, false, {}, {} }, { 375, 125, true, {}, {} } };
    // Equals 375 + 125, the end of the last track; an end beyond it is clamped to this frame.
    disc.leadOutFrame = 500;
    return disc;
}

struct PlanCase {
    const char* name;
    int from;
    int to;
    std::vector<PlaySegment> segments;
    int endFrame;
};

TEST(PlanPlay, LeavesOutDataTracksAndClampsToTheDisc)
{
    const PlanCase cases[] = {
        { "one_track", 150, 250, { { 150, 250 } }, 250 },
        { "neighbours_join", 150, 300, { { 150, 300 } }, 300 },
        { "over_the_data_track", 200, 400, { { 200, 300 }, { 375, 400 } }, 400 },
        { "to_beyond_the_disc", 380, 99999, { { 380, 500 } }, 500 },
        { "from_before_track_one", 0, 200, { { 150, 200 } }, 200 },
        { "from_inside_the_data_track", 310, 500, { { 375, 500 } }, 500 },
        { "only_data", 300, 375, {}, 375 },
    };
    const DiscContents disc = mixedDisc();
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plan = planPlay(disc, c.from, c.to);
        ASSERT_TRUE(plan.has_value());
        // Has to stop the test on a mismatch, because the loop below indexes both lists by the
        // case's count.
        ASSERT_EQ(plan->segments.size(), c.segments.size());
        for (std::size_t i = 0; i < c.segments.size(); ++i) {
            EXPECT_EQ(plan->segments[i].startFrame, c.segments[i].startFrame);
            EXPECT_EQ(plan->segments[i].endFrame, c.segments[i].endFrame);
        }
        // Checked apart from the segments, since a plan can have none: only_data still ends at
        // 375.
        EXPECT_EQ(plan->endFrame, c.endFrame);
    }
}

TEST(PlanPlay, EmptyRangesPlanNothing)
{
    const DiscContents disc = mixedDisc();
    EXPECT_FALSE(planPlay(disc, 300, 300).has_value());
    EXPECT_FALSE(planPlay(disc, 400, 200).has_value());
    EXPECT_FALSE(planPlay(disc, 500, 600).has_value());
    EXPECT_FALSE(planPlay(DiscContents {}, 150, 300).has_value());
}

TEST(PlayPlan, PositionSkipsTheGapBetweenSegments)
{
    // Gives the segments 200 to 300 and 375 to 450, so 100 + 75 = 175 frames. Played frame 99 is
    // still 299, frame 100 jumps to 375, and from 175 on the position stays at 450.
    const auto plan = planPlay(mixedDisc(), 200, 450);
    ASSERT_TRUE(plan.has_value());
    struct Case {
        std::int64_t played;
        int frame;
    };
    const Case cases[]
        = { { 0, 200 }, { 99, 299 }, { 100, 375 }, { 174, 449 }, { 175, 450 }, { 1000, 450 } };
    EXPECT_EQ(plan->totalFrames(), 175);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        EXPECT_EQ(plan->frameAt(c.played), c.frame);
    }
}

} // namespace
} // namespace vantrak
