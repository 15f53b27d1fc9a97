/*
 * Opens, draws and closes the scale of the current track, and turns clicks on it into seeks.
 * LocatorDropped in the player model says whether it is open: Slider_Click() sets it,
 * SliderClose_Click() clears it, and DrawLocatorScale() draws nothing while it is clear.
 * PlaceNeedle() goes from time to needle position and Slide_MouseUp() from click position to time,
 * both using the slide's width, the needle's width and the track length. Layout is reckoned in
 * twips but Qt positions are in pixels, so values are converted where the two meet.
 */
#include "player/ui/locator.h"

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/colors.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/twips.h"
#include "player/locatorscale.h"
#include "player/playermodel.h"
#include "player/readoutrules.h"
#include "player/ui/controlwrites.h"
#include "player/ui/musiclayout.h"
#include "player/ui/musicmenus.h"
#include "player/ui/playerpanel.h"
#include "player/ui/readouts.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace vantrak {

namespace {

// The part of the panel that holds the scale starts this far down: on a panel 1600 twips high, at
// 700.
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

Locator::Locator(PlayerPanel& panel, PlayerModel& model, CdDevice& device, ControlWrites& writes,
    const MusicMenus& menus, Readouts& readouts)
    : m_panel(panel)
    , m_model(model)
    , m_device(device)
    , m_writes(writes)
    , m_menus(menus)
    , m_readouts(readouts)
{
}

// The closed size is worked out from the display's present size. The needle goes back to the left
// edge, so the next opening does not start with the old position.
void Locator::PlaceLocatorClosed()
{
    place(m_writes, m_controls.Slider,
        ClosedLocatorGeometry(
            m_controls.Picture6->widthTwips(), m_controls.Picture6->heightTwips()));
    m_writes.setGeometry(m_controls.Needle, 0, 0, kLocatorNeedleWidth, kLocatorSlideHeight);
}

void Locator::PaintLocatorButton(std::uint32_t bgr)
{
    m_writes.setBackColor(m_controls.Slider, bgr);
}

void Locator::Slider_Click()
{
    // Only the closed button opens, and only over a disc.
    if (m_model.player.LocatorDropped || m_device.Mode() == kModeOpen)
        return;
    m_writes.setText(m_menus.DoDrop, kDropCaptionOpen);
    m_panel.setBusy(true);
    // Must be set before DrawLocatorScale() below, which returns at once while the locator counts
    // as closed.
    m_model.player.LocatorDropped = true;

    // Dropped between the GoTo and selection buttons on the left and the volume picture on the
    // right, which all stay usable while it is open.
    const double left = layout::DropDown.left + layout::DropDown.width + kLocatorGap;
    // The same gap is kept on both sides: if DropDown ended at 3000 twips and Volume began at
    // 7000, the locator would have 3090 to 6910.
    const double right = layout::Volume.left - kLocatorGap;
    const auto g = OpenLocatorLayoutBetween(
        left, right, m_controls.Picture6->heightTwips(), kLocatorNeedleWidth, kSliderCloseTarget);
    // The button itself grows into the panel; there is no separate panel widget.
    place(m_writes, m_controls.Slider, g.slider);
    m_writes.setBackColor(m_controls.Slider, kLocatorOpenColor);
    m_controls.Slider->setForeColor(kLocatorDrawColor);
    place(m_writes, m_controls.SliderClose, g.sliderClose);
    m_writes.setVisible(m_controls.SliderClose, true);
    place(m_writes, m_controls.Slide, g.slide);
    m_writes.setBackColor(m_controls.Slide, kSlideColor);
    m_writes.setBackColor(m_controls.Needle, kNeedleColor);
    m_writes.setVisible(m_controls.Slide, true);

    // Comes after the placing, because the scale is planned from the sizes the controls have now.
    DrawLocatorScale();
    m_panel.setBusy(false);
    if (m_controls.Needle->y() != 0)
        m_controls.Needle->move(m_controls.Needle->x(), 0);
}

void Locator::SliderClose_Click()
{
    m_model.player.LocatorDropped = false;
    m_writes.setVisible(m_controls.Slide, false);
    m_writes.setVisible(m_controls.SliderClose, false);
    PlaceLocatorClosed();
    // Opening gave the button the panel's colour, so the closed colour has to be put back.
    PaintLocatorButton(kLocatorDiscColor);
    m_writes.setText(m_menus.DoDrop, kDropCaptionClosed);
}

void Locator::CloseLocator()
{
    if (m_model.player.LocatorDropped)
        SliderClose_Click();
}

void Locator::DoDrop_Click()
{
    if (m_model.player.LocatorDropped)
        SliderClose_Click();
    else
        Slider_Click();
}

// Wipes both surfaces, then draws the planned lines and texts over the fresh background. Call it
// again when the track changes, since the scale is planned from the length of the track.
void Locator::DrawLocatorScale()
{
    // The closed button has no scale.
    if (!m_model.player.LocatorDropped)
        return;
    m_device.setTimeFormat(kTimeFormatTmsf);
    const double height = m_controls.Slider->heightTwips();
    const double width = m_controls.Slider->widthTwips();
    m_controls.Slider->clear();
    m_controls.Slider->fill(0, height * kScaleTopFraction, width, height, kLocatorOpenColor);
    m_controls.Slide->clear();
    m_controls.Slide->fill(
        0, 0, m_controls.Slide->widthTwips(), m_controls.Slide->heightTwips(), kSlideColor);

    QFont font = m_controls.Slider->drawFont();
    font.setPointSizeF(kScaleTextPoints);
    font.setBold(false);
    m_controls.Slider->setDrawFont(font);

    // The frame is all in twips, so the two values Qt gives in pixels are converted first.
    const LocatorScaleFrame frame { width, height, pixelsToTwips(m_controls.Slide->x()),
        m_controls.Slide->widthTwips(), m_controls.Slide->heightTwips(),
        pixelsToTwips(m_controls.Needle->width()) };
    const auto scale = PlanLocatorScale(frame, TrackLengthInSeconds(m_device.TrackLength()));
    for (const auto& l : scale.panelLines)
        m_controls.Slider->line(l.x1, l.y1, l.x2, l.y2, kLocatorDrawColor);
    for (const auto& l : scale.slideLines)
        m_controls.Slide->line(l.x1, l.y1, l.x2, l.y2, kSlideLineColor);
    for (const auto& t : scale.texts)
        m_controls.Slider->print(t.x, t.y, t.text, kLocatorDrawColor);
}

// Blanks only the lower part that holds the scale, and the strip. Unlike DrawLocatorScale() it
// does not check whether the locator is open.
void Locator::EraseLocatorScale()
{
    const double height = m_controls.Slider->heightTwips();
    m_controls.Slider->fill(
        0, height * kScaleTopFraction, m_controls.Slider->widthTwips(), height, kBlack);
    m_controls.Slide->fill(
        0, 0, m_controls.Slide->widthTwips(), m_controls.Slide->heightTwips(), kSlideColor);
}

void Locator::PlaceNeedleAtLeft()
{
    if (m_controls.Needle->x() != 0)
        m_controls.Needle->move(0, m_controls.Needle->y());
}

// Moves the needle to a play position. If no place can be worked out, the needle stays where it
// is.
void Locator::PlaceNeedle(std::int32_t position)
{
    const double span
        = NeedleSpan(m_controls.Slide->widthTwips(), pixelsToTwips(m_controls.Needle->width()));
    const auto left = NeedleLeft(
        span, SecondsIntoTrack(position), TrackLengthInSeconds(m_device.TrackLength()));
    if (!left)
        return;
    const int x = twipsToPixels(*left);
    // Compared in whole pixels, so progress too small to show does not move the widget.
    if (m_controls.Needle->x() != x)
        m_controls.Needle->move(x, m_controls.Needle->y());
}

// Shows the seek status for as long as the button is held; Slide_MouseUp() replaces it. A stopped
// player keeps its own status.
void Locator::Slide_MouseDown()
{
    if (m_model.status() != kStatusStopped)
        m_panel.showStatusNow(kStatusSeekPosition);
}

void Locator::Slide_MouseUp(double x)
{
    m_device.setTimeFormat(kTimeFormatTmsf);
    const auto second = ClickTargetSeconds(x, m_controls.Slide->widthTwips(),
        pixelsToTwips(m_controls.Needle->width()), TrackLengthInSeconds(m_device.TrackLength()));
    if (second)
        LocateSecond(*second);
    // Runs even if the click gave no target, or the seek status from the press would stay on
    // display.
    m_readouts.ShowPlayingStatus();
}

// Keeps the track the device is on and replaces only the time within it: second 125 becomes minute
// 2, second 5 of that track.
void Locator::LocateSecond(long second)
{
    m_device.setTimeFormat(kTimeFormatTmsf);
    constexpr int kSecondsPerMinute = 60;
    const std::int32_t target = TmsfTarget(TrackOf(m_device.TrackPosition()),
        static_cast<int>(second / kSecondsPerMinute), static_cast<int>(second % kSecondsPerMinute));
    // Range and programme play leave Paused set from the halt before them; a disc that
    // plays is moved by a seek all the same.
    const bool halted = m_model.player.Paused && m_device.Mode() != kModePlaying;
    CarryOut(m_device,
        PlanLocatorSeek(target, halted, m_model.options.SeekBurstOn, m_model.player.Playing));
    // After a seek on a halted disc the needle is placed here from the position read back, without
    // waiting for a tick.
    if (halted)
        PlaceNeedle(m_device.Position());
}

} // namespace vantrak
