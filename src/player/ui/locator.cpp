// The window's side of the position locator: its closed button, the needle and the erased
// scale. The panel that drops down draws its own scale.

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/colors.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/twips.h"
#include "player/ui/music.h"
#include "player/ui/musiclayout.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <cmath>

namespace vantrak {

namespace {

constexpr double kNeedleWidth = 60;
constexpr double kSlideHeight = 200;
constexpr double kScaleTopFraction = 7.0 / 16.0;

} // namespace

void Music::PlaceLocatorClosed()
{
    const double height = Picture6->heightTwips();
    const double width = Picture6->widthTwips();
    m_writes.setGeometry(Slider, width / 2 - layout::kLocatorClosedLeftOffset,
        height * layout::kLocatorTopFraction, layout::kLocatorClosedWidth,
        height * layout::kLocatorHeightFraction);
    m_writes.setGeometry(Needle, 0, 0, kNeedleWidth, kSlideHeight);
}

void Music::PaintLocatorButton(std::uint32_t bgr)
{
    m_writes.setBackColor(Slider, bgr);
}

void Music::CloseLocator()
{
    if (!m_player.LocatorDropped)
        return;
    m_player.LocatorDropped = false;
    m_writes.setVisible(Slide, false);
    m_writes.setVisible(SliderClose, false);
    PlaceLocatorClosed();
    PaintLocatorButton(kLightGrey);
    m_writes.setText(menus.DoDrop, QStringLiteral("&Drop Position Locator Down"));
}

void Music::DrawLocatorScale()
{
    // Only the dropped-down panel has a scale, and it draws it itself.
}

void Music::EraseLocatorScale()
{
    const double height = Slider->heightTwips();
    Slider->fill(0, height * kScaleTopFraction, Slider->widthTwips(), height, kBlack);
    Slide->fill(0, 0, Slide->widthTwips(), Slide->heightTwips(), kCyan);
}

void Music::PlaceNeedleAtLeft()
{
    if (Needle->x() != 0)
        Needle->move(0, Needle->y());
}

void Music::PlaceNeedle(std::int32_t position)
{
    const int intoTrack = SecondsIntoTrack(position);
    const long length = TrackLengthInSeconds(m_device.TrackLength());
    if (intoTrack <= 0 || length <= 0)
        return;
    const double span = Slide->widthTwips() - pixelsToTwips(Needle->width());
    const int left = twipsToPixels(std::round(span * intoTrack / static_cast<double>(length)));
    if (Needle->x() != left)
        Needle->move(left, Needle->y());
}

} // namespace vantrak
