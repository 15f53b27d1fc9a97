#pragma once

#include "platform/twipsrect.h"
#include "player/devicesteps.h"

#include <QLatin1String>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace vantrak {

// Geometry of the position locator, in twips of the display surface Picture6. The panel
// Slider is the small grey button while closed; open, it covers the lower display with the
// scale strip Slide (holding the Needle) and the close button SliderClose.

constexpr double kClosedLocatorWidth = 300;
constexpr double kLocatorSlideHeight = 200;
// Our own needle and close button; their sizes are part of the layout below.
constexpr double kLocatorNeedleWidth = 60;
constexpr double kSliderCloseSize = 240;

constexpr std::uint32_t kLocatorDiscColor = 0xC0C0C0; // closed, a disc loaded
constexpr std::uint32_t kLocatorNoDiscColor = 0x404040; // closed, no disc
constexpr std::uint32_t kLocatorOpenColor = 0x000000;
constexpr std::uint32_t kLocatorDrawColor = 0xFFFF00;
constexpr std::uint32_t kSlideColor = 0xFFFF00;
constexpr std::uint32_t kSlideLineColor = 0x000000;

constexpr QLatin1String kDropCaptionAtStart("&Drop Position Locator");
constexpr QLatin1String kDropCaptionOpen("&Close the Position Locator");
constexpr QLatin1String kDropCaptionClosed("&Drop Position Locator Down");

// Geometry is in whole twips.
TwipsRect ClosedLocatorGeometry(double pictureWidth, double pictureHeight);

struct OpenLocatorGeometry {
    TwipsRect slider; // in Picture6
    TwipsRect sliderClose; // in the panel
    TwipsRect slide; // in the panel
};
OpenLocatorGeometry OpenLocatorLayout(double pictureWidth, double pictureHeight,
    double needleWidth = kLocatorNeedleWidth, double closeSize = kSliderCloseSize);
// The same, dropped over the stretch of the lower display from `left` to `right` only, so the
// controls either side of it stay in sight.
OpenLocatorGeometry OpenLocatorLayoutBetween(double left, double right, double pictureHeight,
    double needleWidth = kLocatorNeedleWidth, double closeSize = kSliderCloseSize);
// The close button the window gives the open locator: a target of 24 pixels at 100 %.
constexpr double kSliderCloseTarget = 360;

// How far the needle's left edge can travel along the strip.
double NeedleSpan(double slideWidth, double needleWidth);

// The scale for a track, as lines and texts in twips. Panel lines and texts are in the
// panel's drawing colour; the slide lines are in the strip's own coordinates.
struct ScaleLine {
    double x1, y1, x2, y2;
    friend bool operator==(const ScaleLine&, const ScaleLine&) = default;
};
struct ScaleText {
    double x, y;
    QString text;
    friend bool operator==(const ScaleText&, const ScaleText&) = default;
};
struct LocatorScale {
    std::vector<ScaleLine> panelLines;
    std::vector<ScaleLine> slideLines;
    std::vector<ScaleText> texts;
};
struct LocatorScaleFrame {
    double panelWidth;
    double panelHeight;
    double slideLeft;
    double slideWidth;
    double slideHeight;
    double needleWidth;
};
// Six-second ticks (longer every 30 s), minute ticks with labels ("1:00" ..., or "1" ... on a
// track of ten minutes and more) and "Min:". A track length of 0 gives only the base line, the
// origin tick and "Min:".
LocatorScale PlanLocatorScale(const LocatorScaleFrame& frame, int trackSeconds);

// The needle's left edge for a position t seconds into a track of L seconds; nothing (leave
// the needle where it is) unless both are above 0.
std::optional<double> NeedleLeft(double span, int secondsIntoTrack, int trackSeconds);

// The second of the track a release at x (twips inside the strip) points at; nothing when x
// lies outside the part of the strip the needle's centre can reach.
std::optional<int> ClickTargetSeconds(
    double x, double slideWidth, double needleWidth, int trackSeconds);

// The seek for a locator release. Paused by the user: the next Play starts at the target, and
// with seek burst the drive is moved there at once. Otherwise a seek (a playing disc plays on
// from the target).
DevicePlan PlanLocatorSeek(std::int32_t tmsfTarget, bool paused, bool seekBurst, bool playing);

} // namespace vantrak
