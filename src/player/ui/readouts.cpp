#include "player/ui/readouts.h"

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/colors.h"
#include "platform/ui/drawingsurface.h"
#include "player/readoutrules.h"
#include "player/ui/music.h"
#include "player/ui/musiclayout.h"
#include "programming/formatmmss.h"
#include "programming/tracklines.h"

#include <QLabel>
#include <QListWidget>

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

} // namespace

Readouts::Readouts(Music& music)
    : m_music(music)
{
}

void Readouts::UpdateTimeReadout()
{
    auto& device = m_music.device();
    device.setTimeFormat(kTimeFormatTmsf);
    const std::int32_t position = device.Position();
    const int intoTrack = SecondsIntoTrack(position);
    const int mode = m_music.player().TimeDisplayMode;
    if (mode == kRemainingTrack)
        device.setTrack(TrackOf(position));
    const auto& disc = m_music.disc();
    const long seconds = CounterSeconds(mode, m_music.currentTrackNumber(), disc.TrackSeconds,
        disc.DiscTotalSeconds, intoTrack, m_music.player().TrackLengthSeconds);
    m_music.writes().setText(m_music.Counter, mmss(seconds));
}

void Readouts::UpdateTrackReadout()
{
    auto& device = m_music.device();
    device.setTimeFormat(kTimeFormatTmsf);
    const std::int32_t position = device.Position();
    const int intoTrack = SecondsIntoTrack(position);
    device.setTrack(TrackOf(position));
    m_music.setCurrentTrack(QString::number(TrackOf(position)));
    if (intoTrack > 0)
        m_music.PlaceNeedle(position);
}

void Readouts::ShowPlayingStatus()
{
    const auto& programme = m_music.programme();
    m_music.setStatus(PlayingStatusText(
        programme.ProgrammeActive, programme.RandomProgramme, programme.RangeActive));
}

void Readouts::Elapsed_Click()
{
    m_music.setBusy(true);
    auto& player = m_music.player();
    player.TimeDisplayMode = NextTimeDisplayMode(player.TimeDisplayMode);
    m_music.writes().setPicture(
        m_music.Elapsed, TimeModeLookOf(player.TimeDisplayMode).pictureCell);
    DrawModeCaption();
    m_music.setBusy(false);
}

void Readouts::DrawModeCaption()
{
    const TwipsRect& counter = layout::Counter;
    auto* surface = m_music.Picture6;
    surface->fill(counter.left, counter.top - kCaptionRise, counter.right() + kCaptionBandExtra,
        counter.top - kCaptionBandBottom, kBlack);
    const TimeModeLook& look = TimeModeLookOf(m_music.player().TimeDisplayMode);
    surface->print(
        counter.left + look.captionOffsetTwips, counter.top - kCaptionRise, look.caption);
}

void Readouts::CurrentTrack_Change()
{
    auto& player = m_music.player();
    player.TrackLengthSeconds = TrackLengthInSeconds(m_music.device().TrackLength());
    if (player.LocatorDropped) {
        m_music.DrawLocatorScale();
        m_music.PlaceNeedleAtLeft();
    }
    ShowTrackTitle(m_music.currentTrackNumber());
}

void Readouts::ShowTrackTitle(int track)
{
    auto* list = m_music.TrackList;
    const auto& programme = m_music.programme();
    if (list->count() == 0 || programme.ProgrammeActive || programme.RandomProgramme)
        return;
    const auto* current = list->currentItem();
    const int shown = current ? TrackNumberOf(current->text().toStdU16String()) : 0;
    const int row = track - 1;
    if (track == shown || row < 0 || row >= list->count())
        return;
    m_music.writes().setCurrentRow(list, row);
    const QString title
        = QString::fromStdU16String(TitleOf(list->item(row)->text().toStdU16String()));
    m_music.writes().setText(m_music.SongTitle, title);
}

void Readouts::CaptionReadout()
{
    auto& player = m_music.player();
    if (++player.IconTickCount > kIconTickWrap) {
        player.IconTickCount = 1;
        return;
    }
    if (player.IconTickCount > kIconRefreshTicks && m_music.device().Mode() == kModePlaying) {
        m_music.writes().setCaption(&m_music,
            MinimisedCaption(
                m_music.model().currentTrack(), m_music.Counter->text(), player.TimeDisplayMode));
        player.IconTickCount = 0;
    }
}

} // namespace vantrak
