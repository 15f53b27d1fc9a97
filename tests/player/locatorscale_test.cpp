/*
 * Checks the arithmetic of the locator, a panel with a sliding needle laid over the display. The
 * layout fixes the panel and strip rectangles, frameOf passes them on to PlanLocatorScale, and the
 * resulting lines and texts are compared in twips. The later tests convert between seconds and
 * needle positions in both directions and check the device steps for a chosen position. Many
 * expected numbers rest on a needle span of 6600 twips, so a change to the layout shifts them too.
 */
#include "player/locatorscale.h"
#include "player/printers.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

using Step = DeviceStep;

} // namespace

// Kept out of the unnamed namespace, as are the printers below: gtest finds them by
// argument-dependent lookup, which does not look in there. The comparison is exact, with no
// tolerance for rounding.
bool operator==(const TwipsRect& a, const TwipsRect& b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

void PrintTo(const TwipsRect& r, std::ostream* os)
{
    *os << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}
void PrintTo(const ScaleLine& l, std::ostream* os)
{
    *os << "(" << l.x1 << ", " << l.y1 << ")-(" << l.x2 << ", " << l.y2 << ")";
}
void PrintTo(const ScaleText& t, std::ostream* os)
{
    *os << "\"" << t.text.toStdString() << "\" at (" << t.x << ", " << t.y << ")";
}

namespace {

// A display 8300 × 3200 twips: the open panel is 7400 wide and 784 high (sixteenths of 49),
// the strip 6660 wide from x = 370, so a needle of 60 travels 6600 twips from x = 400.
constexpr double kPictureWidth = 8300;
constexpr double kPictureHeight = 3200;

// The initialiser goes by position: panel width and height, then the strip's left, width and
// height, then the needle. Reordering the frame's fields would silently swap measurements.
LocatorScaleFrame frameOf(const OpenLocatorGeometry& g)
{
    return { g.slider.width, g.slider.height, g.slide.left, g.slide.width, g.slide.height,
        kLocatorNeedleWidth };
}

TEST(LocatorGeometry, ClosedIsASmallButtonInTheMiddle)
{
    EXPECT_EQ(
        ClosedLocatorGeometry(kPictureWidth, kPictureHeight), (TwipsRect { 4050, 2416, 300, 224 }));
}

TEST(LocatorGeometry, OpenCoversTheLowerDisplay)
{
    const auto g = OpenLocatorLayout(kPictureWidth, kPictureHeight);
    // The panel is centred, (8300 - 7400) / 2 = 450, and ends at the bottom edge, 2416 + 784 =
    // 3200. The strip leaves 370 free at either side and sits midway in the panel's upper half:
    // (392 - 200) / 2 = 96.
    EXPECT_EQ(g.slider, (TwipsRect { 450, 2416, 7400, 784 }));
    EXPECT_EQ(g.sliderClose, (TwipsRect { 7110, 272, 240, 240 }));
    EXPECT_EQ(g.slide, (TwipsRect { 370, 96, 6660, 200 }));
    EXPECT_EQ(NeedleSpan(g.slide.width, kLocatorNeedleWidth), 6600);
}

// Dropped over a stretch only, to leave the controls either side of it in sight.
TEST(LocatorGeometry, OpenBetweenTwoControls)
{
    // Here the width comes from the two edges, 8340 - 2310 = 6030. The button stays 50 from the
    // right, 6030 - 360 - 50 = 5620, and its top rounds up from (735 - 360) / 2 = 187.5.
    const auto g = OpenLocatorLayoutBetween(2310, 8340, 3000, kLocatorNeedleWidth, 360);
    EXPECT_EQ(g.slider, (TwipsRect { 2310, 2265, 6030, 735 }));
    EXPECT_EQ(g.sliderClose, (TwipsRect { 5620, 188, 360, 360 }));
    EXPECT_EQ(g.slide, (TwipsRect { 370, 84, 5290, 200 }));
}

// Picks out vertical lines by their starting height, which tells the kinds of tick apart: 441 for
// short, 392 for long and 343 for minute ticks. The values are compared exactly.
std::vector<double> tickXs(const LocatorScale& scale, double top)
{
    std::vector<double> xs;
    for (const auto& line : scale.panelLines) {
        if (line.y1 == top && line.x1 == line.x2)
            xs.push_back(line.x1);
    }
    return xs;
}

TEST(LocatorScale, ThreeMinutesTwentyHasThirtyThreeStepsAndThreeMinuteLabels)
{
    // A step stands for about six seconds: 200 / 6 gives 33 whole steps, and 6600 / 33 = 200 twips
    // a step.
    const auto scale
        = PlanLocatorScale(frameOf(OpenLocatorLayout(kPictureWidth, kPictureHeight)), 200);

    // The base line and the origin tick come first.
    ASSERT_GE(scale.panelLines.size(), 2u);
    EXPECT_EQ(scale.panelLines[0], (ScaleLine { 400, 539, 7000, 539 }));
    EXPECT_EQ(scale.panelLines[1], (ScaleLine { 400, 343, 400, 539 }));

    // 33 steps of 200 twips: 32 ticks, every fifth one longer.
    std::vector<double> shortTicks, longTicks;
    for (int i = 1; i < 33; ++i)
        (i % 5 ? shortTicks : longTicks).push_back(400 + 200 * i);
    EXPECT_EQ(tickXs(scale, 441), shortTicks);
    EXPECT_EQ(tickXs(scale, 392), longTicks);
    ASSERT_EQ(scale.slideLines.size(), 32u);
    EXPECT_EQ(scale.slideLines.front(), (ScaleLine { 210, 0, 210, 200 }));

    // Three minute divisions of 2200 twips: the 3:00 label sits at the end of the span.
    auto minuteTicks = tickXs(scale, 343);
    EXPECT_EQ(minuteTicks, (std::vector<double> { 400, 2600, 4800, 7000 }));
    EXPECT_EQ(scale.texts,
        (std::vector<ScaleText> { { 430, 588, "0:00" }, { 2600, 588, "1:00" },
            { 4800, 588, "2:00" }, { 7000, 588, "3:00" }, { 35, 604, "Min:" } }));
}

TEST(LocatorScale, TwelveMinutesLabelsWholeMinutes)
{
    const auto scale
        = PlanLocatorScale(frameOf(OpenLocatorLayout(kPictureWidth, kPictureHeight)), 720);

    // 120 steps of 55 twips, a longer tick every 30 s.
    EXPECT_EQ(tickXs(scale, 441).size() + tickXs(scale, 392).size(), 119u);
    EXPECT_EQ(tickXs(scale, 392).front(), 400 + 5 * 55);
    // "0", the twelve minute numbers and "Min:" make fourteen; the minutes lie 6600 / 12 = 550
    // apart.
    ASSERT_EQ(scale.texts.size(), 14u);
    EXPECT_EQ(scale.texts.front(), (ScaleText { 430, 588, "0" }));
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(scale.texts[i], (ScaleText { 400 + 550.0 * i, 588, QString::number(i) }));
    }
    EXPECT_EQ(scale.texts.back().text, "Min:");
}

TEST(LocatorScale, ShortAndUnknownTracks)
{
    struct Case {
        const char* name;
        int seconds;
        std::size_t panelLines;
        std::vector<QString> texts;
    };
    // Twenty seconds hold 3 whole six-second steps and so 2 ticks; 45 s hold 7 steps, so 6 ticks
    // and one minute line. Both counts add the 2 frame lines.
    const Case kCases[] = {
        // Only the frame: base line, origin and "Min:".
        { "length_unknown", 0, 2, { "Min:" } },
        // Under half a minute: no minute division, and nothing divides by zero.
        { "two_seconds", 2, 2, { "0:00", "Min:" } },
        { "twenty_seconds", 20, 4, { "0:00", "Min:" } },
        // 45 s: one minute division, but no whole minute to label.
        { "forty_five_seconds", 45, 2 + 7, { "0:00", "Min:" } },
    };
    const auto frame = frameOf(OpenLocatorLayout(kPictureWidth, kPictureHeight));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto scale = PlanLocatorScale(frame, c.seconds);
        EXPECT_EQ(scale.panelLines.size(), c.panelLines);
        std::vector<QString> texts;
        std::transform(scale.texts.begin(), scale.texts.end(), std::back_inserter(texts),
            [](const ScaleText& t) { return t.text; });
        EXPECT_EQ(texts, c.texts);
    }
}

TEST(LocatorNeedle, FollowsThePositionWithinTheTrack)
{
    struct Case {
        const char* name;
        int seconds, length;
        std::optional<double> left;
    };
    // The position is span * seconds / length, so 6600 * 1 / 7 = 942.86 becomes 943. No value
    // means the needle stays where it is, which also covers a length of 0.
    const Case kCases[] = {
        { "middle_at_1_40", 100, 200, 3300 },
        { "end", 200, 200, 6600 },
        { "rounds_to_whole_twips", 1, 7, 943 },
        { "start_leaves_it", 0, 200, std::nullopt },
        { "unknown_length_leaves_it", 50, 0, std::nullopt },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NeedleLeft(6600, c.seconds, c.length), c.left);
    }
}

TEST(LocatorClick, TargetSecondInsideTheUsableStrip)
{
    struct Case {
        const char* name;
        double x;
        std::optional<int> second;
    };
    // Strip 6660 wide, needle 60: usable from beyond 30 up to 6630.
    const Case kCases[] = {
        { "middle", 3330, 100 },
        { "first_usable", 31, 1 },
        { "last_usable", 6630, 199 },
        { "left_edge", 30, std::nullopt },
        { "right_of_usable", 6631, std::nullopt },
        { "negative", -5, std::nullopt },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Half a needle is taken off first: x = 3330 gives 3300 / 6600 * 200 = 100. Results stay
        // off both ends of the track, so 31 gives 1 rather than 0 and 6630 gives 199 rather than
        // 200.
        EXPECT_EQ(ClickTargetSeconds(c.x, 6660, kLocatorNeedleWidth, 200), c.second);
    }
}

TEST(LocatorSeek, PausedSetsTheNextPlayElseSeeks)
{
    struct Case {
        const char* name;
        bool paused, seekBurst, playing;
        DevicePlan steps;
    };
    constexpr std::int32_t kTarget = 0x01280101; // track 1, 1:40, frame 1
    // When paused, the target becomes the From of the next play and nothing seeks; otherwise it is
    // the To of a seek. The burst setting changes only the paused plan, adding a play and a stop,
    // each with the wait cleared before it.
    const Case kCases[] = {
        { "paused", true, false, false, { Step::From(kTarget), Step::ClearWait() } },
        { "paused_burst", true, true, false,
            { Step::From(kTarget), Step::ClearWait(), Step::Issue(DeviceCommand::Play),
                Step::ClearWait(), Step::Issue(DeviceCommand::Stop) } },
        { "playing", false, false, true, { Step::To(kTarget), Step::Issue(DeviceCommand::Seek) } },
        { "playing_burst", false, true, true,
            { Step::To(kTarget), Step::Issue(DeviceCommand::Seek) } },
        { "halted_by_itself", false, false, false,
            { Step::To(kTarget), Step::Issue(DeviceCommand::Seek) } },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanLocatorSeek(kTarget, c.paused, c.seekBurst, c.playing), c.steps);
    }
}

} // namespace
} // namespace vantrak
