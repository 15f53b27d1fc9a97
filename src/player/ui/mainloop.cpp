#include "player/ui/mainloop.h"

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/colors.h"
#include "platform/ui/picturestrip.h"
#include "player/readoutrules.h"
#include "player/tickrules.h"
#include "player/ui/music.h"
#include "player/ui/pictures.h"
#include "player/ui/soundbar.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace vantrak {

namespace {

constexpr QLatin1String kStandbyCaption("Vantrak 2.0 Standing By");
constexpr QLatin1String kStandbyBlankCaption("Vantrak 2.0 ");

} // namespace

MainLoop::MainLoop(Music& music)
    : m_music(music)
{
}

void MainLoop::Timer1_Timer()
{
    auto& device = m_music.device();
    auto& player = m_music.player();
    auto& programme = m_music.programme();
    auto& disc = m_music.disc();
    auto& writes = m_music.writes();

    if (player.StandbyActive) {
        blinkStandby();
        return;
    }
    if (device.TimeFormat() != kTimeFormatTmsf)
        device.setTimeFormat(kTimeFormatTmsf);

    const std::int32_t position = device.Position();
    const int mode = device.Mode();
    const std::int32_t rawLength = device.TrackLength();

    if (mode == kModeStopped)
        m_music.setStatus(HaltedStatusText(player.Paused));

    const QString title = m_music.model().titleName();
    const int tracks = m_music.readOutNumber();
    const long trackLength = TrackLengthInSeconds(rawLength);

    if (m_music.model().haltedByItself()) {
        // Halted at a track above 1 and nobody paused it: it ran off the end of the disc or of
        // a range, so rewind to track 1.
        player.Playing = false;
        programme.ProgrammeActive = false;
        programme.RandomProgramme = false;
        programme.ProgrammeIndex = -1;
        writes.setEnabled(m_music.PlaySelected, true);
        m_music.readouts().UpdateTimeReadout();
        m_music.readouts().UpdateTrackReadout();
        m_music.transport().FullStop();
    }

    writes.setEnabled(m_music.ScanLock, !programme.ProgrammeActive && !programme.RandomProgramme);

    int track = 0;
    if (mode != kModeOpen) {
        track = TrackOf(position);
        writes.setVisible(m_music.SongTitle, true);
    }

    if (m_music.isMinimised() && m_music.options().IconClockOn)
        m_music.readouts().CaptionReadout();

    if (DiscRemoved(player.LastMode, mode)) {
        if (player.LocatorDropped)
            m_music.CloseLocator();
        player.LastMode = kModeOpen;
        disc.DiscTitle.clear();
        writes.setVisible(m_music.SongTitle, false);
        writes.setVisible(m_music.TotalTime, false);
        device.setTrack(0);
        player.Playing = false;
        programme.ProgrammeActive = false;
        programme.ProgrammeIndex = -1;
    }

    if (player.LocatorDropped && mode == kModePlaying && tracks > 0) {
        if (trackLength == 0) {
            // The drive does not know the track's length yet: draw the scale again next time.
            m_music.DrawLocatorScale();
            player.LastMode = mode;
            return;
        }
        m_music.PlaceNeedle(position);
    }

    if (mode == kModeOpen) {
        if (m_music.Sound->anyTransportEnabled())
            m_music.SetTransportButtons(kButtonsOff);
        m_music.PaintLocatorButton(kDarkGrey);
        writes.clear(m_music.TrackList);
    } else if (!player.LocatorDropped) {
        m_music.PaintLocatorButton(kLightGrey);
    }

    if (player.PlayConfirmed && mode == kModePlaying) {
        m_music.HandOverAtEntryEnd(trackLength, position);
        // After the last entry the hand-over has stopped and rewound the drive; the rest of
        // this tick would show the playing values it read before that again.
        if (device.Mode() != kModePlaying)
            return;
        m_music.readouts().UpdateTimeReadout();
    } else if (mode == kModeOpen) {
        writes.setText(m_music.Counter, kNoTime);
    }

    if (player.LastMode != mode)
        player.PlayConfirmed = false;

    if (DiscArrivedOrHalted(player.LastMode, mode)) {
        const bool halted = mode == kModeStopped || mode == kModeNotReady;
        if (disc.DiscTitle.isEmpty()) {
            m_music.transport().FullStop();
            disc.CurrentDiscId = ReadDiscIdentity(device);
        }
        if (halted && disc.DiscTitle.isEmpty()) {
            disc.ShowOnIdentify = true;
            m_music.IdentifyDisc();
            programme.ProgrammeActive = false;
            m_music.SetTransportButtons(kButtonsIdentified);
            writes.setEnabled(m_music.PlaySelected, true);
            player.LastMode = device.Mode();
            if (m_music.Selected->count() > 0)
                writes.setCurrentRow(m_music.Selected, 0);
        } else if (mode != kModeNotReady && mode != kModePlaying
            && disc.DiscTitle == kNotCatalogued) {
            // A disc catalogued since it came in is recognised now.
            disc.ShowOnIdentify = true;
            m_music.IdentifyDisc();
        }
    }

    switch (mode) {
    case kModeOpen:
        whenOpen(title);
        break;
    case kModeStopped:
        whenStopped(track, tracks, title);
        break;
    case kModePlaying:
        whenPlaying(track, tracks);
        break;
    default:
        break;
    }
    player.LastMode = mode;
}

void MainLoop::whenOpen(const QString& title)
{
    auto& writes = m_music.writes();
    m_music.setStatus(kStatusInsertCd);
    if (!title.isEmpty()) {
        m_music.setTitleName(QString());
        writes.setForeColor(m_music.TitleName, kWhite);
        writes.setText(m_music.ArtistName, QString());
    }
    writes.setVisible(m_music.CDisk, false);
    m_music.setScanPictures(false);
}

void MainLoop::whenStopped(int track, int tracks, const QString& title)
{
    auto& device = m_music.device();
    auto& player = m_music.player();
    auto& disc = m_music.disc();
    auto& writes = m_music.writes();

    m_music.setScanPictures(true);
    if (const auto buttons = HaltedButtonsAt(track, tracks))
        m_music.SetTransportButtons(*buttons);
    m_music.setReadOut(QString::number(device.Tracks()));
    m_music.setStatus(HaltedStatusText(player.Paused));
    writes.setVisible(m_music.CDisk, true);
    writes.setVisible(m_music.TotalTime, true);
    player.Playing = false;
    if (!m_music.PlaySelected->isEnabled() && !m_music.programme().ProgrammeActive
        && m_music.Specific->isChecked())
        writes.setEnabled(m_music.PlaySelected, true);
    writes.setEnabled(m_music.Save, true);
    if (title == kNotCatalogued || title.isEmpty()) {
        disc.CurrentDiscId = ReadDiscIdentity(device);
        m_music.IdentifyDisc();
        m_music.setTitleName(disc.DiscTitle);
        writes.setForeColor(m_music.TitleName, kYellow);
        writes.setText(m_music.ArtistName, ArtistLine(disc.DiscTitle, disc.DiscArtist));
        m_music.readouts().ShowTrackTitle(track);
    }
}

void MainLoop::whenPlaying(int track, int tracks)
{
    auto& device = m_music.device();
    const auto& player = m_music.player();
    const auto& programme = m_music.programme();
    const bool programmePlays = programme.ProgrammeActive || programme.RandomProgramme;

    device.setTrack(track);
    if (player.Playing)
        m_music.readouts().ShowTrackTitle(track);
    m_music.writes().setVisible(m_music.TotalTime, true);
    m_music.setCurrentTrack(QString::number(track));
    // At the last track Next stays as the Next handler left it, unless a programme plays.
    if (track < tracks || programmePlays)
        m_music.SetTransportButtons(kButtonsPlaying);
    if (m_music.services().pointer.isBusy())
        m_music.setBusy(false);
}

void MainLoop::blinkStandby()
{
    auto& writes = m_music.writes();
    if (m_music.isMinimised()) {
        m_standbyCaptionShown = !m_standbyCaptionShown;
        writes.setCaption(&m_music,
            m_standbyCaptionShown ? QString(kStandbyCaption) : QString(kStandbyBlankCaption));
    }
    const bool lit = m_music.StandbyLight->picture() == kLampLit;
    writes.setPicture(m_music.StandbyLight, lit ? kLampOff : kLampLit);
}

void MainLoop::Sound_StatusUpdate()
{
    auto& player = m_music.player();
    if (player.StandbyActive)
        return;
    auto& device = m_music.device();
    auto& writes = m_music.writes();
    const int mode = device.Mode();
    if (mode == kModePlaying) {
        m_music.readouts().ShowPlayingStatus();
        player.Playing = true;
        player.PlayConfirmed = true;
    } else if (mode == kModeOpen) {
        m_music.setStatus(kStatusInsertCd);
        m_music.setTitleName(QString());
        writes.setText(m_music.ArtistName, QString());
        player.PlayConfirmed = false;
        writes.setText(m_music.Counter, kNoTime);
        if (m_music.model().readOut() != QLatin1String("0"))
            m_music.setReadOut(kNoTracks);
        if (m_music.model().currentTrack() != QLatin1String("0"))
            m_music.setCurrentTrack(kNoTracks);
        device.setTrack(1);
        device.setFrom(1);
        player.Playing = false;
        m_music.programme().ProgrammeActive = false;
    } else if (mode == kModeStopped) {
        m_music.setStatus(HaltedStatusText(player.Paused));
    }
    player.LastMode = mode;
}

void MainLoop::Sound_Done()
{
    m_music.player().LastMode = m_music.device().Mode();
}

void MainLoop::Form_Resize()
{
    if (!m_music.isMinimised())
        m_music.writes().setCaption(&m_music, kWindowCaption);
}

} // namespace vantrak
