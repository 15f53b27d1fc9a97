/*
 * Turns the device's position into what the player shows: counter, current track, needle, track
 * title and window caption. UpdateTrackReadout sets the track text through the panel; a new text
 * comes back as CurrentTrack_Change, which stores the track length and moves the title along.
 * UpdateTimeReadout later uses that stored length, so the counter depends on the track readout
 * having been updated. The panel and the model are shared with the other handlers, and the device
 * is asked afresh at each update.
 */
#include "player/ui/readouts.h"

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/colors.h"
#include "platform/ui/drawingsurface.h"
#include "player/playermodel.h"
#include "player/readoutrules.h"
#include "player/ui/controlwrites.h"
#include "player/ui/locator.h"
#include "player/ui/musiclayout.h"
#include "player/ui/playerpanel.h"
#include "programming/formatmmss.h"
#include "programming/tracklines.h"

#include <QLabel>
#include <QListWidget>
#include <string_view>

namespace vantrak {

namespace {

// The mode caption is printed in the band just above the counter.
constexpr double kCaptionRise = 250;
constexpr double kCaptionBandBottom = 40;
constexpr double kCaptionBandExtra = 900;
constexpr int kIconRefreshTicks = 2;
constexpr int kIconTickWrap = 10000;

QString mmss(long seconds)
{
    return QString::fromStdU16String(FormatMMSS(seconds));
}

// The characters of `text` where they are, for a look that keeps nothing.
std::u16string_view viewOf(const QString& text)
{
    // The view points into the string's own buffer, so it is valid only while that string lives
    // unchanged. A temporary may be passed as long as the view is used up within the same
    // statement.
    return { reinterpret_cast<const char16_t*>(text.utf16()),
        static_cast<std::size_t>(text.size()) };
}

} // namespace

Readouts::Readouts(const ReadoutsParts& parts)
    : m_locator(parts.locator)
    , m_panel(parts.panel)
    , m_model(parts.model)
    , m_device(parts.device)
    , m_writes(parts.writes)
    , m_controls(parts.controls)
{
}

void Readouts::UpdateTimeReadout()
{
    // Set before each reading, since TrackOf and SecondsIntoTrack take the position apart as TMSF
    // and another caller may have left a different format.
    m_device.setTimeFormat(kTimeFormatTmsf);
    const std::int32_t position = m_device.Position();
    const int intoTrack = SecondsIntoTrack(position);
    const int mode = m_model.player.TimeDisplayMode;
    if (mode == kRemainingTrack)
        m_device.setTrack(TrackOf(position));
    const auto& disc = m_model.disc;
    const long seconds = CounterSeconds(mode, m_model.currentTrackNumber(), disc.TrackSeconds,
        disc.DiscTotalSeconds, intoTrack, m_model.player.TrackLengthSeconds);
    m_panel.setCounter(mmss(seconds));
}

void Readouts::UpdateTrackReadout()
{
    m_device.setTimeFormat(kTimeFormatTmsf);
    const std::int32_t position = m_device.Position();
    const int intoTrack = SecondsIntoTrack(position);
    // Selected before the panel is written: a new track text runs CurrentTrack_Change at once, and
    // that asks the device for the track length.
    m_device.setTrack(TrackOf(position));
    m_panel.setCurrentTrack(QString::number(TrackOf(position)));
    // During a track's first second the needle stays where it is, which after a track change with
    // the locator dropped is the left end.
    if (intoTrack > 0)
        m_locator.PlaceNeedle(position);
}

void Readouts::ShowPlayingStatus()
{
    const auto& programme = m_model.programme;
    m_panel.setStatus(PlayingStatusText(
        programme.ProgrammeActive, programme.RandomProgramme, programme.RangeActive));
}

void Readouts::Elapsed_Click()
{
    m_panel.setBusy(true);
    auto& player = m_model.player;
    player.TimeDisplayMode = NextTimeDisplayMode(player.TimeDisplayMode);
    m_writes.setPicture(m_controls.Elapsed, TimeModeLookOf(player.TimeDisplayMode).pictureCell);
    DrawModeCaption();
    m_panel.setBusy(false);
}

void Readouts::DrawModeCaption()
{
    const TwipsRect& counter = layout::Counter;
    auto* surface = m_controls.Picture6;
    // Clears a band 210 twips high, from 250 to 40 above the counter, and 900 twips past its right
    // edge. Captions start at different offsets, so without this the previous one would show
    // beside the new one.
    surface->fill(counter.left, counter.top - kCaptionRise, counter.right() + kCaptionBandExtra,
        counter.top - kCaptionBandBottom, kBlack);
    const TimeModeLook& look = TimeModeLookOf(m_model.player.TimeDisplayMode);
    surface->print(
        counter.left + look.captionOffsetTwips, counter.top - kCaptionRise, look.caption);
}

void Readouts::CurrentTrack_Change()
{
    auto& player = m_model.player;
    player.TrackLengthSeconds = TrackLengthInSeconds(m_device.TrackLength());
    if (player.LocatorDropped) {
        m_locator.DrawLocatorScale();
        m_locator.PlaceNeedleAtLeft();
    }
    ShowTrackTitle(m_model.currentTrackNumber());
}

void Readouts::ShowTrackTitle(int track)
{
    auto* list = m_controls.TrackList;
    const auto& programme = m_model.programme;
    // Programmed and random play leave the highlight alone. Range play is not tested here, so the
    // highlight still follows the track then.
    if (list->count() == 0 || programme.ProgrammeActive || programme.RandomProgramme)
        return;
    // Looked at on every tick while playing, so without a copy.
    const auto* current = list->currentItem();
    // 0 stands for no highlighted line.
    const int shown = current ? TrackNumberOf(viewOf(current->text())) : 0;
    // Rows count from 0 and tracks from 1, so track 3 is row 2; track 0 gives -1 and is turned
    // away below.
    const int row = track - 1;
    if (track == shown || row < 0 || row >= list->count())
        return;
    m_writes.setCurrentRow(list, row);
    const QString title = QString::fromStdU16String(TitleOf(viewOf(list->item(row)->text())));
    m_writes.setText(m_controls.SongTitle, title);
}

void Readouts::CaptionReadout()
{
    auto& player = m_model.player;
    // Keeps the count bounded while nothing plays: it climbs to 10000, and the next tick sets it
    // back to 1.
    if (++player.IconTickCount > kIconTickWrap) {
        player.IconTickCount = 1;
        return;
    }
    // From 0 the count goes 1, 2, 3, and the third tick passes. The count is tested first, so the
    // device is not asked for its mode on the ticks between.
    if (player.IconTickCount > kIconRefreshTicks && m_device.Mode() == kModePlaying) {
        m_writes.setCaption(m_controls.window,
            MinimisedCaption(m_model.currentTrack(), m_model.counter(), player.TimeDisplayMode));
        player.IconTickCount = 0;
    }
}

} // namespace vantrak
