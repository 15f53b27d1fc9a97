/*
 * Works out the position locator as plain numbers: where the closed and open panels lie, which
 * lines and texts make up the scale, and how needle positions, clicks and seconds convert into one
 * another. Nothing here draws or touches the drive; callers get rectangles, line lists and a
 * device plan. The layout and the scale share the same margin, so the ticks line up with the
 * needle's centre.
 */
#include "player/locatorscale.h"

#include <cmath>

namespace vantrak {

namespace {

constexpr double kClosedHeightShare = 0.07;
constexpr double kLocatorTopShare = 0.755;
constexpr double kClosedLeftOfCentre = 100;
constexpr double kOpenLeft = 450;
constexpr double kOpenNarrowing = 900;
constexpr double kCloseFromRight = 50;
constexpr double kScaleMargin = 400; // the scale's ends, from the panel's sides
constexpr double kSlideShorter = 800;
constexpr double kSlideLineOffset = 20;
constexpr double kMinTextX = 35;
constexpr double kMinTextFromBottom = 180;
constexpr int kSecondsPerStep = 6;
constexpr int kStepsPerLongTick = 5;
constexpr int kSecondsPerMinute = 60;
constexpr int kWholeMinuteLabelsAbove = 9;

// Controls sit on whole twips.
TwipsRect whole(const TwipsRect& r)
{
    return { std::round(r.left), std::round(r.top), std::round(r.width), std::round(r.height) };
}

// Heights count down from the panel's top: with a height of 1600, n = 11 gives 1100, so a smaller
// n makes a tick reach higher above the base line.
double sixteenths(double height, int n)
{
    return height * n / 16.0;
}

} // namespace

TwipsRect ClosedLocatorGeometry(double pictureWidth, double pictureHeight)
{
    return whole({ pictureWidth / 2 - kClosedLeftOfCentre, kLocatorTopShare * pictureHeight,
        kClosedLocatorWidth, kClosedHeightShare * pictureHeight });
}

OpenLocatorGeometry OpenLocatorLayout(
    double pictureWidth, double pictureHeight, double needleWidth, double closeSize)
{
    // The panel keeps 450 twips clear on both sides: a picture 8000 wide gives a panel from 450 to
    // 7550.
    return OpenLocatorLayoutBetween(kOpenLeft, kOpenLeft + pictureWidth - kOpenNarrowing,
        pictureHeight, needleWidth, closeSize);
}

OpenLocatorGeometry OpenLocatorLayoutBetween(
    double left, double right, double pictureHeight, double needleWidth, double closeSize)
{
    OpenLocatorGeometry g;
    // Rounded before the height is taken from it, so that top and height still add up to a whole
    // picture height.
    const double top = std::round(kLocatorTopShare * pictureHeight);
    g.slider = whole({ left, top, right - left, pictureHeight - top });
    g.sliderClose = whole({ g.slider.width - kCloseFromRight - closeSize,
        (g.slider.height - closeSize) / 2, closeSize, closeSize });
    // Half a needle is added at each end, so the needle's centre travels from margin to margin. A
    // panel 7100 wide with a needle of 60 gets a strip at 370, 6360 wide; the centre then runs
    // from 400 to 6700.
    g.slide = whole({ kScaleMargin - needleWidth / 2, g.slider.height / 4 - kLocatorSlideHeight / 2,
        g.slider.width - kSlideShorter + needleWidth, kLocatorSlideHeight });
    return g;
}

double NeedleSpan(double slideWidth, double needleWidth)
{
    return slideWidth - needleWidth;
}

LocatorScale PlanLocatorScale(const LocatorScaleFrame& f, int trackSeconds)
{
    LocatorScale scale;
    const double h = f.panelHeight;
    const double base = sixteenths(h, 11);
    const double labelY = sixteenths(h, 12);
    scale.panelLines.push_back({ kScaleMargin, base, f.panelWidth - kScaleMargin, base });
    scale.panelLines.push_back({ kScaleMargin, sixteenths(h, 7), kScaleMargin, base });

    if (trackSeconds > 0) {
        const double span = NeedleSpan(f.slideWidth, f.needleWidth);
        // The needle's centre when its left edge is at 0; marks are placed from here because the
        // reader judges the position by the centre.
        const double origin = f.slideLeft + f.needleWidth / 2;
        // Both counts are rounded and the marks spread evenly over the span. A track of 100 s has
        // 17 steps and 2 minute divisions, so "1:00" stands at half the span.
        const long steps = std::lround(trackSeconds / double(kSecondsPerStep));
        const int minutes = trackSeconds / kSecondsPerMinute;
        const long minuteDivisions = std::lround(trackSeconds / double(kSecondsPerMinute));
        const bool wholeMinuteLabels = minutes > kWholeMinuteLabelsAbove;

        scale.texts.push_back({ kScaleMargin + f.needleWidth / 2, labelY,
            wholeMinuteLabels ? QStringLiteral("0") : QStringLiteral("0:00") });
        // Starts at 1 and stops before the end, as the origin has its own tick. Under 3 s steps is
        // 0 and the body, with its division by steps, is not entered.
        for (long i = 1; i < steps; ++i) {
            const double x = origin + i * (span / steps);
            const int top = i % kStepsPerLongTick == 0 ? 8 : 9;
            scale.panelLines.push_back({ x, sixteenths(h, top), x, base });
            // Moved from panel to strip coordinates, then 20 twips to the left.
            const double sx = x - f.slideLeft - kSlideLineOffset;
            scale.slideLines.push_back({ sx, 0, sx, f.slideHeight });
        }
        // A track under half a minute has no minute division at all.
        if (minuteDivisions > 0) {
            for (int i = 1; i <= minutes; ++i) {
                const double x = origin + i * (span / minuteDivisions);
                scale.panelLines.push_back({ x, sixteenths(h, 7), x, base });
                scale.texts.push_back({ x, labelY,
                    wholeMinuteLabels ? QString::number(i) : QStringLiteral("%1:00").arg(i) });
            }
        }
    }
    scale.texts.push_back({ kMinTextX, h - kMinTextFromBottom, QStringLiteral("Min:") });
    return scale;
}

std::optional<double> NeedleLeft(double span, int secondsIntoTrack, int trackSeconds)
{
    if (secondsIntoTrack <= 0 || trackSeconds <= 0)
        return std::nullopt;
    return std::round(span * secondsIntoTrack / trackSeconds);
}

std::optional<int> ClickTargetSeconds(
    double x, double slideWidth, double needleWidth, int trackSeconds)
{
    // Written as a negated range so that a NaN x is refused as well.
    if (!(x > needleWidth / 2 && x <= slideWidth - needleWidth / 2) || slideWidth <= 0)
        return std::nullopt;
    // The share is taken of the full strip width, not of the needle's span: x = 3180 on a strip of
    // 6360 points at second 90 of 180.
    return static_cast<int>(std::lround(x / slideWidth * trackSeconds));
}

DevicePlan PlanLocatorSeek(std::int32_t tmsfTarget, bool paused, bool seekBurst, bool playing)
{
    if (!paused)
        return { DeviceStep::To(tmsfTarget), DeviceStep::Issue(DeviceCommand::Seek) };
    // Without seek burst the plan holds no command at all; the target just waits in From for the
    // next Play.
    DevicePlan plan { DeviceStep::From(tmsfTarget), DeviceStep::ClearWait() };
    if (seekBurst) {
        plan.push_back(DeviceStep::Issue(DeviceCommand::Play));
        plan.push_back(DeviceStep::ClearWait());
        if (!playing)
            plan.push_back(DeviceStep::Issue(DeviceCommand::Stop));
    }
    return plan;
}

} // namespace vantrak
