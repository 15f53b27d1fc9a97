#include "musicfixture.h"
#include "platform/ui/drawingsurface.h"

namespace vantrak {
namespace {

// The last text printed on the display: the time display mode's caption.
QString printedCaption(const DrawingSurface& surface, double* x = nullptr)
{
    for (auto op = surface.ops().rbegin(); op != surface.ops().rend(); ++op) {
        if (op->kind == DrawingSurface::Op::Kind::Text) {
            if (x)
                *x = op->x1;
            return op->text;
        }
    }
    return {};
}

TEST_F(MusicTest, ClickingElapsedCyclesTheModesWithTheirCaptionsAndPictures)
{
    struct Step {
        int mode;
        const char* caption;
        double x; // the counter's left edge plus the caption's offset
        int cell;
    };
    const Step steps[] = {
        { 2, "Elapsed Track Time:", 2400 + 95, 0 },
        { 3, "Remaining Time Overall:", 2400, 4 },
        { 4, "Remaining Track Time:", 2400 + 75, 3 },
        { 1, "Elapsed Time Overall:", 2400 + 75, 1 },
    };
    startWithDisc();
    ASSERT_EQ(music->player().TimeDisplayMode, 1);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.caption);
        music->Elapsed->clicked();
        double x = 0;
        EXPECT_EQ(music->player().TimeDisplayMode, step.mode);
        EXPECT_EQ(printedCaption(*music->Picture6, &x), step.caption);
        EXPECT_DOUBLE_EQ(x, step.x);
        EXPECT_EQ(music->Elapsed->picture(), step.cell);
    }
    EXPECT_FALSE(s.pointer.isBusy());
}

// The display is replayed at every paint: a caption drawn over the last one replaces it there.
TEST_F(MusicTest, TheModeCaptionsDrawnAgainKeepTheDisplaysListAsLong)
{
    startWithDisc();
    for (int i = 0; i < 4; ++i)
        music->Elapsed->clicked();
    const std::size_t afterOneRound = music->Picture6->ops().size();
    for (int i = 0; i < 40; ++i)
        music->Elapsed->clicked();
    EXPECT_EQ(music->Picture6->ops().size(), afterOneRound);
}

TEST_F(MusicTest, TheCounterFollowsTheModeWhilePlaying)
{
    struct Case {
        int clicks;
        const char* counter;
    };
    // Track 3 at 0:40: tracks 1 and 2 are 7:25, the disc 31:09, track 3 5:10.
    const Case cases[] = { { 0, "08:05" }, { 1, "00:40" }, { 2, "23:04" }, { 3, "04:30" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicks);
        startPlaying(3);
        for (int i = 0; i < c.clicks; ++i)
            music->Elapsed->clicked();
        poll();
        s.clock.advance(40'000 - kTickMs);
        poll();
        EXPECT_EQ(text(music->Counter), c.counter);
        music.reset();
    }
}

TEST_F(MusicTest, RemainingTrackTimeAtTheVeryEndIsZero)
{
    // Track 3 is 5:10 and 12 frames: for those frames the drive is 310 s into a 310 s track.
    startPlaying(3);
    for (int i = 0; i < 3; ++i)
        music->Elapsed->clicked();
    poll();
    s.clock.advance(310'100 - 2 * kTickMs);
    poll();
    ASSERT_EQ(deviceTrack(), 3);
    EXPECT_EQ(text(music->Counter), "00:00");
}

} // namespace
} // namespace vantrak
