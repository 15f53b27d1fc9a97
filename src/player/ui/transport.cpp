/*
 * Turns button presses and menu picks into CD device commands and keeps the model's flags, the
 * buttons, the status and the counter in step with them. Prev_Click and Next_Click branch on the
 * programme and on whether the disc is playing, and end early for cases that need no plain track
 * step. FullStop rewinds by calling Prev_Click, with StopInProgress as the signal between them,
 * and Eject_Click starts with FullStop and then blanks what it wrote. The DoPush handlers reuse
 * the click handlers, but the device command must then come from this code, as no action of the
 * bar follows a menu pick.
 */
#include "player/ui/transport.h"

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/colors.h"
#include "platform/ui/picturestrip.h"
#include "player/playermodel.h"
#include "player/readoutrules.h"
#include "player/ui/controlwrites.h"
#include "player/ui/fastscan.h"
#include "player/ui/locator.h"
#include "player/ui/musicmenus.h"
#include "player/ui/playerpanel.h"
#include "player/ui/readouts.h"
#include "player/ui/soundbar.h"
#include "programming/formatmmss.h"
#include "programming/sequencer.h"
#include "programming/tracklines.h"
#include "programming/ui/trackprogramming.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace vantrak {

// Only references are stored, so everything named in parts must outlive this object. The window
// fills in the controls later, so nothing may be read through them here.
Transport::Transport(const TransportParts& parts)
    : m_locator(parts.locator)
    , m_panel(parts.panel)
    , m_model(parts.model)
    , m_device(parts.device)
    , m_writes(parts.writes)
    , m_controls(parts.controls)
    , m_menus(parts.menus)
    , m_readouts(parts.readouts)
    , m_fastScan(parts.fastScan)
    , m_trackProgramming(parts.trackProgramming)
{
}

void Transport::Play_Click(bool& cancel)
{
    // The bar's own play is vetoed because this handler issues Play itself, once the flags,
    // buttons and status already show playing.
    cancel = true;
    auto& player = m_model.player;
    if (player.LocatorDropped)
        m_locator.DrawLocatorScale();
    m_panel.setBusy(true);
    player.Paused = false;
    m_fastScan.SwitchScanLockOff();
    m_readouts.ShowPlayingStatus();
    m_panel.SetTransportButtons(kButtonsPlaying);
    player.Playing = true;
    player.LastMode = kModePlaying;
    IssueCommand(m_device, DeviceCommand::Play);
    m_panel.setBusy(false);
}

void Transport::Pause_Click(bool& cancel)
{
    cancel = true;
    m_panel.setBusy(true);
    // Pausing is a stop that keeps the position; Play resumes from there.
    IssueCommand(m_device, DeviceCommand::Stop);
    // With Playing false, Prev_Click and Next_Click take their halted branches. Paused feeds the
    // choice of the previous track, the halted status text and the menu items.
    m_model.player.Playing = false;
    m_model.player.Paused = true;
    m_panel.setBusy(false);
}

void Transport::Stop_Click(bool& /*cancel*/)
{
    FullStop();
}

// Releases the scan lock and drops the programme, rewinds through Prev_Click, then stops the
// device and resets the lists, needle and counter. The order matters: Prev_Click returns early for
// a held scan lock or an active programme, and would then neither rewind nor clear StopInProgress.
void Transport::FullStop()
{
    auto& player = m_model.player;
    auto& programme = m_model.programme;
    m_panel.setBusy(true);
    m_fastScan.SwitchScanLockOff();

    m_panel.setCurrentTrack(QStringLiteral("1"));
    m_device.setFrom(m_device.Start());
    m_device.setTo(m_device.Tracks() > 1 ? 2 : 1);

    programme.ProgrammeIndex = -1;
    // An empty list has no row 0 to select, and a list already on row 0 is not written again.
    if (m_controls.Selected->count() > 0 && m_controls.Selected->currentRow() != 0)
        m_writes.setCurrentRow(m_controls.Selected, 0);
    programme.ProgrammeActive = false;
    m_device.setTrack(1);

    // The helpers of Prev_Click read this flag and clear it. Playing keeps its old value until
    // after the call, since it decides whether prevWhilePlaying or prevWhileHalted does the
    // rewind.
    player.StopInProgress = true;
    // False marks this as no menu call, so prevWhilePlaying adds no step back of its own after the
    // rewind.
    bool fromFullStop = false;
    Prev_Click(fromFullStop);

    IssueCommand(m_device, DeviceCommand::Stop);
    m_readouts.CurrentTrack_Change();

    if (m_controls.TrackList->count() > 0) {
        m_writes.setCurrentRow(m_controls.TrackList, 0);
        const auto line = m_controls.TrackList->item(0)->text().toStdU16String();
        m_writes.setText(m_controls.SongTitle, QString::fromStdU16String(TitleOf(line)));
    }

    m_locator.PlaceNeedleAtLeft();
    if (player.LocatorDropped)
        m_locator.DrawLocatorScale();
    showStoppedCounter();

    m_writes.setEnabled(m_controls.PlaySelected, true);
    if (programme.RandomProgramme) {
        programme.RandomProgramme = false;
        if (m_controls.RandomTracks->count() > 0)
            m_writes.setCurrentRow(m_controls.RandomTracks, 0);
    }
    player.LastMode = m_device.Mode();
    m_panel.setBusy(false);

    programme.RangeActive = false;
    // Paused must be set before showHaltedStatus, which builds its text from it.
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
    const int mode = m_device.Mode();
    if (mode == kModeOpen)
        m_panel.setStatus(kStatusInsertCd);
    else if (mode != kModeNotReady)
        m_panel.setStatus(HaltedStatusText(m_model.player.Paused));
}

// After a full stop nothing has elapsed, so the remaining modes show the whole disc or the whole
// track, and other modes show zero. A disc of 4500 seconds in kRemainingOverall gives "75:00"; the
// default case gives "00:00".
void Transport::showStoppedCounter()
{
    auto& player = m_model.player;
    long seconds = 0;
    switch (player.TimeDisplayMode) {
    case kRemainingOverall:
        seconds = m_model.disc.DiscTotalSeconds;
        break;
    case kRemainingTrack:
        player.TrackLengthSeconds = TrackLengthInSeconds(m_device.TrackLength());
        seconds = player.TrackLengthSeconds;
        break;
    default:
        break;
    }
    m_panel.setCounter(QString::fromStdU16String(FormatMMSS(seconds)));
}

// The scan lock wins over the programme, and the programme over a plain track step. Those two
// branches and the halted one veto the bar's own action. During plain play cancel keeps its
// incoming value, so after a press the bar still makes the move.
void Transport::Prev_Click(bool& cancel)
{
    // Read before a branch overwrites it, because the playing branch needs to know who called.
    const bool fromMenu = cancel;
    auto& player = m_model.player;
    auto& programme = m_model.programme;
    // Called by the full stop, nothing scans: the full stop shows the state it leaves instead.
    if (!player.StopInProgress)
        m_panel.showStatusNow(kStatusScanBack);

    if (player.ScanLockOn) {
        cancel = true;
        m_fastScan.AutoScanBack();
        // Put back after the scan, so that positions are again in tracks, minutes, seconds and
        // frames. The plain track numbers given to setFrom and setTo in this class rely on that
        // format.
        m_device.setTimeFormat(kTimeFormatTmsf);
        return;
    }
    if (programme.ProgrammeActive) {
        cancel = true;
        // PlaySelection steps one entry on, so going back two lands on the previous entry.
        programme.ProgrammeIndex = ProgrammeIndexForPrev(programme.ProgrammeIndex);
        m_trackProgramming.sequencer().PlaySelection();
        return;
    }
    m_panel.setBusy(true);
    if (!player.Playing) {
        cancel = true;
        // Returning here skips the reset of the pointer, which FullStop does itself at its end.
        if (prevWhileHalted())
            return; // the full stop carries on from its rewind
    } else {
        prevWhilePlaying(fromMenu);
    }
    player.TrackLengthSeconds = TrackLengthInSeconds(m_device.TrackLength());
    m_panel.setBusy(false);
}

// Moves to another track and leaves the device stopped there. Every path ends with a Stop command,
// after either a seek or a short burst of play.
bool Transport::prevWhileHalted()
{
    auto& player = m_model.player;
    const bool seekBurst = m_model.options.SeekBurstOn;
    // Position and track are read before setTrack changes the device, since the choice depends on
    // where the disc stands now.
    const int intoTrack = SecondsIntoTrack(m_device.Position());
    const int track = PrevTrackWhenHalted(m_device.Track(), player.Paused, intoTrack);
    m_panel.SetTransportButtons(kButtonsHalted);
    m_device.setTrack(track);
    // The end at track + 1 serves the burst below; for track 4 it runs from 4 towards 5. The seek
    // branch replaces it with the track itself, as Seek goes to the To position.
    m_device.setTo(track + 1);
    m_device.setFrom(track);

    if (player.StopInProgress) {
        // Called by the full stop: rewind to the start of the disc.
        player.StopInProgress = false;
        m_device.setTo(m_device.Start());
        IssueCommand(m_device, DeviceCommand::Seek);
        if (seekBurst) {
            m_device.setFrom(m_device.Start());
            IssueCommand(m_device, DeviceCommand::Play);
        }
        m_device.setWait(false);
        IssueCommand(m_device, DeviceCommand::Stop);
        return true;
    }
    m_device.setWait(false);
    if (seekBurst) {
        // Some drives move their heads only when they play: a short burst from the track start.
        IssueCommand(m_device, DeviceCommand::Play);
        IssueCommand(m_device, DeviceCommand::Stop);
    } else {
        m_device.setTo(track);
        IssueCommand(m_device, DeviceCommand::Seek);
        IssueCommand(m_device, DeviceCommand::Stop);
    }
    m_panel.setCurrentTrack(QString::number(m_device.Track()));
    m_readouts.CurrentTrack_Change();
    return false;
}

// After a button press only the buttons and the track number are set here, because the bar's own
// action follows. A menu call has no such follow-up and issues the move itself.
void Transport::prevWhilePlaying(bool fromMenu)
{
    auto& player = m_model.player;
    // A full stop comes this way when the disc was still playing. The flag is cleared here so that
    // a later Prev_Click is not taken for a rewind.
    if (player.StopInProgress) {
        m_device.setTo(m_device.Start());
        player.StopInProgress = false;
        IssueCommand(m_device, DeviceCommand::Seek);
        IssueCommand(m_device, DeviceCommand::Stop);
    }
    const int track = PrevTrackWhenPlaying(m_device.Track());
    m_panel.SetTransportButtons(kButtonsPlaying);
    m_device.setTrack(track);
    if (fromMenu) {
        if (m_model.options.SeekBurstOn) {
            m_device.setFrom(track + 1);
            IssueCommand(m_device, DeviceCommand::Play);
        } else {
            // The menu item does what the button's own action does.
            m_device.PrevAction();
        }
    }
}

// Splits like Prev_Click but has no scan branch. Halted and programme steps veto the bar's action,
// while during plain play a press leaves the move to the bar.
void Transport::Next_Click(bool& cancel)
{
    const bool fromMenu = cancel;
    auto& player = m_model.player;
    auto& programme = m_model.programme;
    m_panel.showStatusNow(kStatusScanAhead);

    if (programme.ProgrammeActive) {
        cancel = true;
        IssueCommand(m_device, DeviceCommand::Stop);
        // The index needs no change first, as PlaySelection steps one entry on by itself: from
        // entry 3 it goes to 4.
        m_trackProgramming.sequencer().PlaySelection();
        return;
    }
    // Leaving track 1 by hand is a user's halt: the tick must not rewind it.
    if (m_device.Track() == 1)
        player.Paused = true;

    if (!player.Playing) {
        cancel = true;
        const int track = stepNextTrack();
        m_panel.setCurrentTrack(QString::number(track));
        m_device.setFrom(track);
        m_device.setWait(false);
        // Play followed at once by Stop takes the drive to the new track and leaves it halted, so
        // Playing stays false.
        IssueCommand(m_device, DeviceCommand::Play);
        IssueCommand(m_device, DeviceCommand::Stop);
        m_readouts.UpdateTimeReadout();
        m_readouts.UpdateTrackReadout();
    } else {
        m_panel.setBusy(true); // the tick restores the pointer
        const int track = stepNextTrack();
        programme.ProgrammeIndex = -1;
        if (fromMenu) {
            if (m_model.options.SeekBurstOn) {
                m_device.setFrom(track);
                IssueCommand(m_device, DeviceCommand::Play);
            } else {
                m_device.NextAction();
            }
        }
    }
    player.TrackLengthSeconds = TrackLengthInSeconds(m_device.TrackLength());
}

int Transport::stepNextTrack()
{
    const NextTrackStep step
        = PlanNextTrack(m_device.Track(), m_device.Tracks(), m_panel.readOutNumber());
    // The rule may give no value, and then both buttons stay as they are. With a value, Next
    // follows it and Prev is enabled.
    if (step.nextEnabled) {
        m_controls.Sound->setButtonEnabled(SoundBar::Button::Next, *step.nextEnabled);
        m_controls.Sound->setButtonEnabled(SoundBar::Button::Prev, true);
    }
    m_device.setTrack(step.track);
    return step.track;
}

// The cancel flag is left alone, so the bar's own eject follows a press; DoPushEject_Click issues
// the command itself.
void Transport::Eject_Click(bool& /*cancel*/)
{
    // Must come first: the full stop writes the song title, counter and status and sets Paused,
    // all of which are replaced below.
    FullStop();
    m_panel.SetTransportButtons(kButtonsOff);
    m_panel.setScanPictures(false);
    m_writes.clear(m_controls.Selected);
    m_writes.clear(m_controls.RandomTracks);
    m_writes.clear(m_controls.TrackList);
    m_locator.EraseLocatorScale();
    m_model.player.PlayConfirmed = false;
    m_model.player.Paused = false;
    m_locator.CloseLocator();
    m_panel.setBusy(true);

    m_writes.setVisible(m_controls.CDisk, false);
    m_panel.setTitleName(QString());
    m_writes.setForeColor(m_controls.TitleName, kWhite);
    m_panel.setArtistLine(QString());
    m_panel.setStatus(kStatusEjecting);
    m_panel.setReadOut(kNoTracks);
    m_panel.setCurrentTrack(kNoTracks);
    m_panel.setCounter(kNoTime);
    m_writes.setText(m_controls.SongTitle, QString());
    m_panel.setTotalTime(QString());
    // repaint draws at once instead of waiting for the event loop, so the blanked window is on
    // screen before the eject command goes out.
    m_controls.window->repaint();
    m_model.player.Playing = false;
}

// Ends the busy pointer that Eject_Click left on and empties the disc's identity and texts in the
// model, so nothing of the removed disc stays there.
void Transport::Eject_Done()
{
    m_panel.setBusy(false);
    m_device.setTrack(0);
    auto& disc = m_model.disc;
    disc.CurrentDiscId = {};
    disc.DiscTitle.clear();
    disc.DiscArtist.clear();
    disc.DiscRecordCompany.clear();
    disc.DiscCategory.clear();
    m_writes.clear(m_controls.TrackList);
}

void Transport::DoPushScanBack_Click()
{
    // True on entry tells Prev_Click to move the device itself while the disc is playing.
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
    IssueCommand(m_device, DeviceCommand::Play);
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
    // Stop_Click does not touch this flag, and no bar action follows here; FullStop has already
    // issued Stop.
    bool cancel = false;
    Stop_Click(cancel);
}

void Transport::DoPushEject_Click()
{
    m_panel.setBusy(true);
    bool cancel = false;
    Eject_Click(cancel);
    IssueCommand(m_device, DeviceCommand::Eject);
    m_panel.setBusy(false);
}

void Transport::DoPlayer_Click()
{
    // For some states there may be no answer, and the menu items then keep the enabled state they
    // had.
    if (const auto items = ClusterItemsFor(m_device.Mode(), m_model.player.Paused))
        SetClusterItems(*items);
}

void Transport::SetClusterItems(const TransportSet& items)
{
    const auto& m = m_menus;
    m_writes.setEnabled(m.DoPushScanBack, items.prev);
    m_writes.setEnabled(m.DoPushScanForward, items.next);
    m_writes.setEnabled(m.DoPushPlay, items.play);
    m_writes.setEnabled(m.DoPushPause, items.pause);
    m_writes.setEnabled(m.DoPushStop, items.stop);
    m_writes.setEnabled(m.DoPushEject, items.eject);
}

} // namespace vantrak
