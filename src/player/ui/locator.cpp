// The position locator: the small button in the middle of the display that drops down into a
// scale of the current track with a needle at the play position; a click on the scale moves
// the play position there.

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/colors.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/twips.h"
#include "player/locatorscale.h"
#include "player/readoutrules.h"
#include "player/ui/music.h"
#include "player/ui/musiclayout.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace vantrak {

namespace {

constexpr double kScaleTopFraction = 7.0 / 16.0;
constexpr double kScaleTextPoints = 8;
constexpr QLatin1String kStatusSeekPosition("SEEK POSITION");
// A red needle stands out on the cyan strip and its black lines.
constexpr std::uint32_t kNeedleColor = 0x0000FF;
// Room left between the open locator and the controls beside it.
constexpr double kLocatorGap = 90;

void place(ControlWrites& writes, QWidget* widget, const TwipsRect& r)
{
    writes.setGeometry(widget, r.left, r.top, r.width, r.height);
}

} // namespace

void Music::PlaceLocatorClosed()
{
    place(m_writes, Slider, ClosedLocatorGeometry(Picture6->widthTwips(), Picture6->heightTwips()));
    m_writes.setGeometry(Needle, 0, 0, kLocatorNeedleWidth, kLocatorSlideHeight);
}

void Music::PaintLocatorButton(std::uint32_t bgr)
{
    m_writes.setBackColor(Slider, bgr);
}

void Music::Slider_Click()
{
    // Only the closed button opens, and only over a disc.
    if (m_player.LocatorDropped || m_device.Mode() == kModeOpen)
        return;
    m_writes.setText(menus.DoDrop, kDropCaptionOpen);
    setBusy(true);
    m_player.LocatorDropped = true;

    // Dropped between the GoTo and selection buttons on the left and the volume picture on the
    // right, which all stay usable while it is open.
    const double left = layout::DropDown.left + layout::DropDown.width + kLocatorGap;
    const double right = layout::Volume.left - kLocatorGap;
    const auto g = OpenLocatorLayoutBetween(
        left, right, Picture6->heightTwips(), kLocatorNeedleWidth, kSliderCloseTarget);
    place(m_writes, Slider, g.slider);
    m_writes.setBackColor(Slider, kLocatorOpenColor);
    Slider->setForeColor(kLocatorDrawColor);
    place(m_writes, SliderClose, g.sliderClose);
    m_writes.setVisible(SliderClose, true);
    place(m_writes, Slide, g.slide);
    m_writes.setBackColor(Slide, kSlideColor);
    m_writes.setBackColor(Needle, kNeedleColor);
    m_writes.setVisible(Slide, true);

    DrawLocatorScale();
    setBusy(false);
    if (Needle->y() != 0)
        Needle->move(Needle->x(), 0);
}

void Music::SliderClose_Click()
{
    m_player.LocatorDropped = false;
    m_writes.setVisible(Slide, false);
    m_writes.setVisible(SliderClose, false);
    PlaceLocatorClosed();
    PaintLocatorButton(kLocatorDiscColor);
    m_writes.setText(menus.DoDrop, kDropCaptionClosed);
}

void Music::CloseLocator()
{
    if (m_player.LocatorDropped)
        SliderClose_Click();
}

void Music::DoDrop_Click()
{
    if (m_player.LocatorDropped)
        SliderClose_Click();
    else
        Slider_Click();
}

void Music::DrawLocatorScale()
{
    // The closed button has no scale.
    if (!m_player.LocatorDropped)
        return;
    m_device.setTimeFormat(kTimeFormatTmsf);
    const double height = Slider->heightTwips();
    const double width = Slider->widthTwips();
    Slider->clear();
    Slider->fill(0, height * kScaleTopFraction, width, height, kLocatorOpenColor);
    Slide->clear();
    Slide->fill(0, 0, Slide->widthTwips(), Slide->heightTwips(), kSlideColor);

    QFont font = Slider->drawFont();
    font.setPointSizeF(kScaleTextPoints);
    font.setBold(false);
    Slider->setDrawFont(font);

    const LocatorScaleFrame frame { width, height, pixelsToTwips(Slide->x()), Slide->widthTwips(),
        Slide->heightTwips(), pixelsToTwips(Needle->width()) };
    const auto scale = PlanLocatorScale(frame, TrackLengthInSeconds(m_device.TrackLength()));
    for (const auto& l : scale.panelLines)
        Slider->line(l.x1, l.y1, l.x2, l.y2, kLocatorDrawColor);
    for (const auto& l : scale.slideLines)
        Slide->line(l.x1, l.y1, l.x2, l.y2, kSlideLineColor);
    for (const auto& t : scale.texts)
        Slider->print(t.x, t.y, t.text, kLocatorDrawColor);
}

void Music::EraseLocatorScale()
{
    const double height = Slider->heightTwips();
    Slider->fill(0, height * kScaleTopFraction, Slider->widthTwips(), height, kBlack);
    Slide->fill(0, 0, Slide->widthTwips(), Slide->heightTwips(), kSlideColor);
}

void Music::PlaceNeedleAtLeft()
{
    if (Needle->x() != 0)
        Needle->move(0, Needle->y());
}

void Music::PlaceNeedle(std::int32_t position)
{
    const double span = NeedleSpan(Slide->widthTwips(), pixelsToTwips(Needle->width()));
    const auto left = NeedleLeft(
        span, SecondsIntoTrack(position), TrackLengthInSeconds(m_device.TrackLength()));
    if (!left)
        return;
    const int x = twipsToPixels(*left);
    if (Needle->x() != x)
        Needle->move(x, Needle->y());
}

void Music::Slide_MouseDown()
{
    if (m_model.status() != kStatusStopped)
        showStatusNow(kStatusSeekPosition);
}

void Music::Slide_MouseUp(double x)
{
    m_device.setTimeFormat(kTimeFormatTmsf);
    const auto second = ClickTargetSeconds(x, Slide->widthTwips(), pixelsToTwips(Needle->width()),
        TrackLengthInSeconds(m_device.TrackLength()));
    if (second)
        LocateSecond(*second);
    m_readouts.ShowPlayingStatus();
}

void Music::LocateSecond(long second)
{
    m_device.setTimeFormat(kTimeFormatTmsf);
    constexpr int kSecondsPerMinute = 60;
    const std::int32_t target = TmsfTarget(TrackOf(m_device.TrackPosition()),
        static_cast<int>(second / kSecondsPerMinute), static_cast<int>(second % kSecondsPerMinute));
    // Range and programme play leave Paused set from the halt before them; a disc that
    // plays is moved by a seek all the same.
    const bool halted = m_player.Paused && m_device.Mode() != kModePlaying;
    CarryOut(m_device,
        PlanLocatorSeek(target, halted, menus.DoSeekBurst->isChecked(), m_player.Playing));
    if (halted)
        PlaceNeedle(m_device.Position());
}

} // namespace vantrak
