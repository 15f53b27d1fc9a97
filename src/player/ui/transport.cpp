#include "player/ui/transport.h"

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/colors.h"
#include "platform/ui/picturestrip.h"
#include "player/readoutrules.h"
#include "player/ui/music.h"
#include "player/ui/soundbar.h"
#include "programming/formatmmss.h"
#include "programming/sequencer.h"
#include "programming/tracklines.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace vantrak {

Transport::Transport(Music& music)
    : m_music(music)
{
}

void Transport::Play_Click(bool& cancel)
{
    cancel = true;
    auto& player = m_music.player();
    if (player.LocatorDropped)
        m_music.DrawLocatorScale();
    m_music.setBusy(true);
    player.Paused = false;
    m_music.SwitchScanLockOff();
    m_music.readouts().ShowPlayingStatus();
    m_music.SetTransportButtons(kButtonsPlaying);
    player.Playing = true;
    player.LastMode = kModePlaying;
    IssueCommand(m_music.device(), DeviceCommand::Play);
    m_music.setBusy(false);
}

void Transport::Pause_Click(bool& cancel)
{
    cancel = true;
    m_music.setBusy(true);
    // Pausing is a stop that keeps the position; Play resumes from there.
    IssueCommand(m_music.device(), DeviceCommand::Stop);
    m_music.player().Playing = false;
    m_music.player().Paused = true;
    m_music.setBusy(false);
}

void Transport::Stop_Click(bool& /*cancel*/)
{
    FullStop();
}

void Transport::FullStop()
{
    auto& device = m_music.device();
    auto& player = m_music.player();
    auto& programme = m_music.programme();
    m_music.setBusy(true);
    m_music.SwitchScanLockOff();

    m_music.setCurrentTrack(QStringLiteral("1"));
    device.setFrom(device.Start());
    device.setTo(device.Tracks() > 1 ? 2 : 1);

    programme.ProgrammeIndex = -1;
    if (m_music.Selected->count() > 0 && m_music.Selected->currentRow() != 0)
        m_music.writes().setCurrentRow(m_music.Selected, 0);
    programme.ProgrammeActive = false;
    device.setTrack(1);

    player.StopInProgress = true;
    bool fromFullStop = false;
    Prev_Click(fromFullStop);

    IssueCommand(device, DeviceCommand::Stop);
    m_music.readouts().CurrentTrack_Change();

    if (m_music.TrackList->count() > 0) {
        m_music.writes().setCurrentRow(m_music.TrackList, 0);
        const auto line = m_music.TrackList->item(0)->text().toStdU16String();
        m_music.writes().setText(m_music.SongTitle, QString::fromStdU16String(TitleOf(line)));
    }

    m_music.PlaceNeedleAtLeft();
    if (player.LocatorDropped)
        m_music.DrawLocatorScale();
    showStoppedCounter();

    m_music.writes().setEnabled(m_music.PlaySelected, true);
    if (programme.RandomProgramme) {
        programme.RandomProgramme = false;
        if (m_music.RandomTracks->count() > 0)
            m_music.writes().setCurrentRow(m_music.RandomTracks, 0);
    }
    player.LastMode = device.Mode();
    m_music.setBusy(false);

    programme.RangeActive = false;
    player.Paused = true;
    player.Playing = false;
    programme.ProgrammeActive = false;
    programme.ProgrammeIndex = -1;
    programme.RandomProgramme = false;
    showHaltedStatus();
}

void Transport::showHaltedStatus()
{
    // The status says at once what the full stop left, rather than what ran on the way there
    // until the next tick; a drive still reading its disc is left to the tick.
    const int mode = m_music.device().Mode();
    if (mode == kModeOpen)
        m_music.setStatus(kStatusInsertCd);
    else if (mode != kModeNotReady)
        m_music.setStatus(HaltedStatusText(m_music.player().Paused));
}

void Transport::showStoppedCounter()
{
    auto& player = m_music.player();
    long seconds = 0;
    switch (player.TimeDisplayMode) {
    case kRemainingOverall:
        seconds = m_music.disc().DiscTotalSeconds;
        break;
    case kRemainingTrack:
        player.TrackLengthSeconds = TrackLengthInSeconds(m_music.device().TrackLength());
        seconds = player.TrackLengthSeconds;
        break;
    default:
        break;
    }
    m_music.writes().setText(m_music.Counter, QString::fromStdU16String(FormatMMSS(seconds)));
}

void Transport::Prev_Click(bool& cancel)
{
    const bool fromMenu = cancel;
    auto& device = m_music.device();
    auto& player = m_music.player();
    auto& programme = m_music.programme();
    // Called by the full stop, nothing scans: the full stop shows the state it leaves instead.
    if (!player.StopInProgress)
        m_music.showStatusNow(kStatusScanBack);

    if (player.ScanLockOn) {
        cancel = true;
        m_music.fastScan().AutoScanBack();
        device.setTimeFormat(kTimeFormatTmsf);
        return;
    }
    if (programme.ProgrammeActive) {
        cancel = true;
        // PlaySelection steps one entry on, so going back two lands on the previous entry.
        programme.ProgrammeIndex = ProgrammeIndexForPrev(programme.ProgrammeIndex);
        m_music.trackProgramming().sequencer().PlaySelection();
        return;
    }
    m_music.setBusy(true);
    if (!player.Playing) {
        cancel = true;
        if (prevWhileHalted())
            return; // the full stop carries on from its rewind
    } else {
        prevWhilePlaying(fromMenu);
    }
    player.TrackLengthSeconds = TrackLengthInSeconds(device.TrackLength());
    m_music.setBusy(false);
}

bool Transport::prevWhileHalted()
{
    auto& device = m_music.device();
    auto& player = m_music.player();
    const bool seekBurst = m_music.options().SeekBurstOn;
    const int intoTrack = SecondsIntoTrack(device.Position());
    const int track = PrevTrackWhenHalted(device.Track(), player.Paused, intoTrack);
    m_music.SetTransportButtons(kButtonsHalted);
    device.setTrack(track);
    device.setTo(track + 1);
    device.setFrom(track);

    if (player.StopInProgress) {
        // Called by the full stop: rewind to the start of the disc.
        player.StopInProgress = false;
        device.setTo(device.Start());
        IssueCommand(device, DeviceCommand::Seek);
        if (seekBurst) {
            device.setFrom(device.Start());
            IssueCommand(device, DeviceCommand::Play);
        }
        device.setWait(false);
        IssueCommand(device, DeviceCommand::Stop);
        return true;
    }
    device.setWait(false);
    if (seekBurst) {
        // Some drives move their heads only when they play: a short burst from the track start.
        IssueCommand(device, DeviceCommand::Play);
        IssueCommand(device, DeviceCommand::Stop);
    } else {
        device.setTo(track);
        IssueCommand(device, DeviceCommand::Seek);
        IssueCommand(device, DeviceCommand::Stop);
    }
    m_music.setCurrentTrack(QString::number(device.Track()));
    m_music.readouts().CurrentTrack_Change();
    return false;
}

void Transport::prevWhilePlaying(bool fromMenu)
{
    auto& device = m_music.device();
    auto& player = m_music.player();
    if (player.StopInProgress) {
        device.setTo(device.Start());
        player.StopInProgress = false;
        IssueCommand(device, DeviceCommand::Seek);
        IssueCommand(device, DeviceCommand::Stop);
    }
    const int track = PrevTrackWhenPlaying(device.Track());
    m_music.SetTransportButtons(kButtonsPlaying);
    device.setTrack(track);
    if (fromMenu) {
        if (m_music.options().SeekBurstOn) {
            device.setFrom(track + 1);
            IssueCommand(device, DeviceCommand::Play);
        } else {
            // The menu item does what the button's own action does.
            device.PrevAction();
        }
    }
}

void Transport::Next_Click(bool& cancel)
{
    const bool fromMenu = cancel;
    auto& device = m_music.device();
    auto& player = m_music.player();
    auto& programme = m_music.programme();
    m_music.showStatusNow(kStatusScanAhead);

    if (programme.ProgrammeActive) {
        cancel = true;
        IssueCommand(device, DeviceCommand::Stop);
        m_music.trackProgramming().sequencer().PlaySelection();
        return;
    }
    // Leaving track 1 by hand is a user's halt: the tick must not rewind it.
    if (device.Track() == 1)
        player.Paused = true;

    if (!player.Playing) {
        cancel = true;
        const int track = stepNextTrack();
        m_music.setCurrentTrack(QString::number(track));
        device.setFrom(track);
        device.setWait(false);
        IssueCommand(device, DeviceCommand::Play);
        IssueCommand(device, DeviceCommand::Stop);
        m_music.readouts().UpdateTimeReadout();
        m_music.readouts().UpdateTrackReadout();
    } else {
        m_music.setBusy(true); // the tick restores the pointer
        const int track = stepNextTrack();
        programme.ProgrammeIndex = -1;
        if (fromMenu) {
            if (m_music.options().SeekBurstOn) {
                device.setFrom(track);
                IssueCommand(device, DeviceCommand::Play);
            } else {
                device.NextAction();
            }
        }
    }
    player.TrackLengthSeconds = TrackLengthInSeconds(device.TrackLength());
}

int Transport::stepNextTrack()
{
    auto& device = m_music.device();
    const NextTrackStep step
        = PlanNextTrack(device.Track(), device.Tracks(), m_music.readOutNumber());
    if (step.nextEnabled) {
        m_music.Sound->setButtonEnabled(SoundBar::Button::Next, *step.nextEnabled);
        m_music.Sound->setButtonEnabled(SoundBar::Button::Prev, true);
    }
    device.setTrack(step.track);
    return step.track;
}

void Transport::Eject_Click(bool& /*cancel*/)
{
    auto& writes = m_music.writes();
    FullStop();
    m_music.SetTransportButtons(kButtonsOff);
    m_music.setScanPictures(false);
    writes.clear(m_music.Selected);
    writes.clear(m_music.RandomTracks);
    writes.clear(m_music.TrackList);
    m_music.EraseLocatorScale();
    m_music.player().PlayConfirmed = false;
    m_music.player().Paused = false;
    m_music.CloseLocator();
    m_music.setBusy(true);

    writes.setVisible(m_music.CDisk, false);
    m_music.setTitleName(QString());
    writes.setForeColor(m_music.TitleName, kWhite);
    writes.setText(m_music.ArtistName, QString());
    m_music.setStatus(kStatusEjecting);
    m_music.setReadOut(kNoTracks);
    m_music.setCurrentTrack(kNoTracks);
    writes.setText(m_music.Counter, kNoTime);
    writes.setText(m_music.SongTitle, QString());
    writes.setText(m_music.TotalTime, QString());
    m_music.repaint();
    m_music.player().Playing = false;
}

void Transport::Eject_Done()
{
    m_music.setBusy(false);
    m_music.device().setTrack(0);
    auto& disc = m_music.disc();
    disc.CurrentDiscId = {};
    disc.DiscTitle.clear();
    disc.DiscArtist.clear();
    disc.DiscRecordCompany.clear();
    disc.DiscCategory.clear();
    m_music.writes().clear(m_music.TrackList);
}

void Transport::DoPushScanBack_Click()
{
    bool fromMenu = true;
    Prev_Click(fromMenu);
}

void Transport::DoPushScanForward_Click()
{
    bool fromMenu = true;
    Next_Click(fromMenu);
}

void Transport::DoPushPlay_Click()
{
    IssueCommand(m_music.device(), DeviceCommand::Play);
    bool cancel = true;
    Play_Click(cancel);
}

void Transport::DoPushPause_Click()
{
    bool cancel = false;
    Pause_Click(cancel);
}

void Transport::DoPushStop_Click()
{
    bool cancel = false;
    Stop_Click(cancel);
}

void Transport::DoPushEject_Click()
{
    m_music.setBusy(true);
    bool cancel = false;
    Eject_Click(cancel);
    IssueCommand(m_music.device(), DeviceCommand::Eject);
    m_music.setBusy(false);
}

void Transport::DoPlayer_Click()
{
    if (const auto items = ClusterItemsFor(m_music.device().Mode(), m_music.player().Paused))
        SetClusterItems(*items);
}

void Transport::SetClusterItems(const TransportSet& items)
{
    auto& writes = m_music.writes();
    const auto& m = m_music.menus;
    writes.setEnabled(m.DoPushScanBack, items.prev);
    writes.setEnabled(m.DoPushScanForward, items.next);
    writes.setEnabled(m.DoPushPlay, items.play);
    writes.setEnabled(m.DoPushPause, items.pause);
    writes.setEnabled(m.DoPushStop, items.stop);
    writes.setEnabled(m.DoPushEject, items.eject);
}

} // namespace vantrak
