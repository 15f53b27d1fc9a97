/*
 * Runs the player's periodic tick and the handlers for device status changes. The tick reads the
 * device once, gathers that reading, the model and some control states into a snapshot, has it
 * turned into a plan, and carries out the plan's steps in order. A plan can name a further phase,
 * so this repeats with a new snapshot until none is named. Handlers called by the steps may let
 * events run, and with them another tick; m_planning marks that case so the inner tick keeps to a
 * plan of its own. LastMode and the playing flags are shared between the tick and
 * Sound_StatusUpdate().
 */
#include "player/ui/mainloop.h"

#include "catalogue/ui/disccatalogue.h"
#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/colors.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/picturestrip.h"
#include "platform/ui/services.h"
#include "player/playermodel.h"
#include "player/readoutrules.h"
#include "player/tickplan.h"
#include "player/tickrules.h"
#include "player/ui/controlwrites.h"
#include "player/ui/locator.h"
#include "player/ui/pictures.h"
#include "player/ui/playerpanel.h"
#include "player/ui/readouts.h"
#include "player/ui/soundbar.h"
#include "player/ui/standby.h"
#include "player/ui/transport.h"
#include "programming/ui/trackprogramming.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

namespace vantrak {

namespace {


} // namespace

MainLoop::MainLoop(const MainLoopParts& parts)
    : m_host(parts.host)
    , m_panel(parts.panel)
    , m_model(parts.model)
    , m_device(parts.device)
    , m_writes(parts.writes)
    , m_services(parts.services)
    , m_controls(parts.controls)
    , m_readouts(parts.readouts)
    , m_transport(parts.transport)
    , m_standby(parts.standby)
    , m_locator(parts.locator)
    , m_discCatalogue(parts.discCatalogue)
    , m_trackProgramming(parts.trackProgramming)
{
}

// One tick: read the device, then snapshot, plan and apply, phase by phase. Position, mode and
// track length are read once and stay fixed for the whole tick, while model values are looked up
// again for each phase because earlier steps may have changed them.
void MainLoop::Timer1_Timer()
{
    // Every way out of the tick tells the watchers once it is over.
    const struct Ended {
        MainLoopHost& host;
        // As the first local this is destroyed last, so an outer tick has already cleared
        // m_planning when the host is told.
        ~Ended() { host.Timer1_Ended(); }
    } ended { m_host };

    // In standby the reading keeps its initial values, and the snapshot's standby flag tells the
    // plan so.
    TickReading reading;
    // A parked player leaves the drive alone; otherwise the tick works in TMSF.
    if (!m_model.player.StandbyActive) {
        // A disc that could no longer be read while it played (an image cut short under it):
        // the drive has let go of it, and the user hears why the music stopped, once. The next
        // tick finds no disc and stops the player as for any disc taken out.
        if (const std::string problem = m_device.drive().takeProblem(); !problem.empty()) {
            m_services.boxes.show(QString::fromStdString(problem), kMbOk | kMbIconExclamation);
            return;
        }
        // Set before the position is read, because the format decides how that number is to be
        // understood. Another handler, such as an automatic scan, may have left milliseconds
        // selected.
        if (m_device.TimeFormat() != kTimeFormatTmsf)
            m_device.setTimeFormat(kTimeFormatTmsf);
        reading.position = m_device.Position();
        reading.mode = m_device.Mode();
        reading.trackLength = m_device.TrackLength();
    }
    // Kept from before the first step, so that later phases can still compare with what the tick
    // started from.
    const QString titleAtStart = m_model.titleName();
    const int tracksAtStart = m_model.tracks();

    // A tick run from inside a handler of this one (by events it lets through) plans on its
    // own: the plans kept for the next tick are the ones this tick is carrying out.
    const bool outer = !m_planning;
    TickPlan nested;
    m_planning = true;
    const struct Planning {
        bool& planning;
        bool outer;
        ~Planning()
        {
            // Only the outer tick clears the mark. If an inner tick B cleared it while outer tick
            // A was still applying steps, a further tick C would count as outer and overwrite the
            // plan A is reading.
            if (outer)
                planning = false;
        }
    } planning { m_planning, outer };

    std::optional<TickPhase> phase = TickPhase::Start;
    while (phase) {
        // The hand-over may have changed what the drive is doing, so the mode is read afresh into
        // a field of its own; reading.mode keeps the value from the start of the tick.
        if (*phase == TickPhase::AfterHandOver)
            reading.modeNow = m_device.Mode();
        // The planner passes in the snapshot it keeps and gets back what kind of change there was.
        // An inner tick starts from an empty snapshot and ignores the answer.
        const auto fill = [&](TickSnapshot& kept) {
            return snapshot(kept, *phase, reading, titleAtStart, tracksAtStart);
        };
        if (!outer) {
            TickSnapshot now;
            fill(now);
            PlanTick(now, nested);
        }
        // For an outer tick this refers to a plan the planner owns, and it is still read after the
        // steps have run. Nothing called from apply() may therefore make m_planner plan again.
        const TickPlan& plan = outer ? m_planner.plan(*phase, fill) : nested;
        for (const auto& step : plan.steps)
            apply(step);
        phase = plan.next;
    }
    // Published once after the last phase, not after each step.
    m_model.publish();
}

namespace {

// Brings `kept` to `value`; says whether it was different.
template <typename T> inline bool update(T& kept, const T& value)
{
    if (kept == value)
        return false;
    kept = value;
    return true;
}

inline bool update(QString& kept, const QString& value)
{
    // The same buffer, the same characters: nothing to compare.
    if (kept.isSharedWith(value) && kept.constData() == value.constData()
        && kept.size() == value.size())
        return false;
    // Compared before the assignment, which would make the two equal.
    const bool changed = kept != value;
    // Equal text is shared from now on, and the next look at it costs nothing.
    kept = value;
    return changed;
}

} // namespace

// Brings the kept snapshot up to date and reports the strongest change. Position is tracked apart
// from the rest because it moves on nearly every tick while a disc plays: a new position alone
// gives Position, a new position together with a new status gives Other.
TickChange MainLoop::snapshot(TickSnapshot& s, TickPhase phase, const TickReading& reading,
    const QString& titleAtStart, int tracksAtStart) const
{
    const auto& model = m_model;
    // The results are joined with |=, which always runs the call on its right. With || the first
    // change found would leave the remaining fields out of date.
    bool changed = update(s.phase, phase);
    changed |= update(s.device.mode, reading.mode);
    changed |= update(s.device.trackLength, reading.trackLength);
    changed |= update(s.device.modeNow, reading.modeNow);
    const bool moved = update(s.device.position, reading.position);
    changed |= update(s.standby, model.player.StandbyActive);
    changed |= update(s.playing, model.player.Playing);
    changed |= update(s.paused, model.player.Paused);
    changed |= update(s.playConfirmed, model.player.PlayConfirmed);
    changed |= update(s.lastMode, model.player.LastMode);
    changed |= update(s.locatorDropped, model.player.LocatorDropped);
    changed |= update(s.programmeActive, model.programme.ProgrammeActive);
    changed |= update(s.randomProgramme, model.programme.RandomProgramme);
    changed |= update(s.iconClockOn, model.options.IconClockOn);
    changed |= update(s.status, model.status());
    changed |= update(s.currentTrack, model.currentTrack());
    changed |= update(s.discTitle, model.disc.DiscTitle);
    changed |= update(s.discArtist, model.disc.DiscArtist);
    changed |= update(s.titleAtStart, titleAtStart);
    changed |= update(s.tracksAtStart, tracksAtStart);
    // The window's controls are looked at only where the plan asks about them.
    const bool stopped = reading.mode == kModeStopped;
    changed |= update(s.minimised, model.options.IconClockOn && m_panel.isMinimised());
    // This field and the two after it are false outside their own mode, whatever the controls
    // show, so a plan can rely on them only in that mode.
    changed |= update(s.anyTransportEnabled,
        reading.mode == kModeOpen && m_controls.Sound->anyTransportEnabled());
    changed |= update(s.playSelectedEnabled, stopped && m_controls.PlaySelected->isEnabled());
    changed |= update(s.specificChecked, stopped && m_controls.Specific->isChecked());
    if (changed)
        return TickChange::Other;
    return moved ? TickChange::Position : TickChange::None;
}

// There is no default label, so a compiler that checks enum switches can point out a control added
// later. The null at the end is reached only by a value outside the enumeration.
QWidget* MainLoop::controlOf(TickControl control) const
{
    switch (control) {
    case TickControl::PlaySelected:
        return m_controls.PlaySelected;
    case TickControl::ScanLock:
        return m_controls.ScanLock;
    case TickControl::Save:
        return m_controls.Save;
    case TickControl::SongTitle:
        return m_controls.SongTitle;
    case TickControl::TotalTime:
        return m_controls.TotalTime;
    case TickControl::CDisk:
        return m_controls.CDisk;
    }
    return nullptr;
}

// Carries out one planned step. The kind decides which of the step's fields count, such as flag,
// number, text or position. Decisions belong in the plan; the few checks here concern live state,
// such as an empty list or a pointer that is not busy.
void MainLoop::apply(const TickStep& step)
{
    auto& player = m_model.player;
    auto& programme = m_model.programme;
    auto& disc = m_model.disc;
    using Kind = TickStep::Kind;

    switch (step.kind) {
    case Kind::SetPlaying:
        player.Playing = step.flag;
        break;
    case Kind::SetProgrammeActive:
        programme.ProgrammeActive = step.flag;
        break;
    case Kind::SetRandomProgramme:
        programme.RandomProgramme = step.flag;
        break;
    case Kind::ResetProgrammeIndex:
        programme.ProgrammeIndex = -1;
        break;
    case Kind::SetPlayConfirmed:
        player.PlayConfirmed = step.flag;
        break;
    case Kind::SetLastMode:
        player.LastMode = step.number;
        break;
    case Kind::SetLastModeToDevice:
        // Asks the device again instead of using the tick's reading, since earlier steps may have
        // changed the mode.
        player.LastMode = m_device.Mode();
        break;
    case Kind::ClearDiscTitle:
        disc.DiscTitle.clear();
        break;
    case Kind::SetShowOnIdentify:
        disc.ShowOnIdentify = true;
        break;
    case Kind::ReadDiscIdentity:
        // Reads the disc through the device at this moment, so the step has to come before any
        // that need the new identity.
        disc.CurrentDiscId = ReadDiscIdentity(m_device);
        break;
    case Kind::SetStatus:
        m_panel.setStatus(step.text);
        break;
    case Kind::ShowDeviceTrackCount:
        m_panel.setReadOut(QString::number(m_device.Tracks()));
        break;
    case Kind::SetCurrentTrack:
        m_panel.setCurrentTrack(step.text);
        break;
    case Kind::SetCounter:
        m_panel.setCounter(step.text);
        break;
    case Kind::Enable:
        m_writes.setEnabled(controlOf(step.control), step.flag);
        break;
    case Kind::Show:
        m_writes.setVisible(controlOf(step.control), step.flag);
        break;
    case Kind::SetTransportButtons:
        m_panel.SetTransportButtons(step.buttons);
        break;
    case Kind::ScanPictures:
        m_panel.setScanPictures(step.flag);
        break;
    case Kind::PaintLocatorButton:
        m_locator.PaintLocatorButton(step.flag ? kDarkGrey : kLightGrey);
        break;
    case Kind::ClearTrackList:
        m_writes.clear(m_controls.TrackList);
        break;
    case Kind::ClearTitleLines:
        m_panel.setTitleName(QString());
        // White goes with blank title lines and yellow with a disc title, so the colour is set
        // each time along with the text.
        m_writes.setForeColor(m_controls.TitleName, kWhite);
        m_panel.setArtistLine(QString());
        break;
    case Kind::ShowDiscTitle:
        m_panel.setTitleName(step.text);
        m_writes.setForeColor(m_controls.TitleName, kYellow);
        m_panel.setArtistLine(step.text2);
        break;
    case Kind::HighlightFirstProgrammeEntry:
        // An empty list has no row 0 to select.
        if (m_controls.Selected->count() > 0)
            m_writes.setCurrentRow(m_controls.Selected, 0);
        break;
    case Kind::EndBusy:
        if (m_services.pointer.isBusy())
            m_panel.setBusy(false);
        break;
    case Kind::SetDeviceTrack:
        m_device.setTrack(step.number);
        break;
    case Kind::BlinkStandby:
        m_standby.blinkStandby();
        break;
    case Kind::CaptionReadout:
        m_readouts.CaptionReadout();
        break;
    case Kind::UpdateTimeReadout:
        m_readouts.UpdateTimeReadout();
        break;
    case Kind::UpdateTrackReadout:
        m_readouts.UpdateTrackReadout();
        break;
    case Kind::ShowTrackTitle:
        m_readouts.ShowTrackTitle(step.number);
        break;
    case Kind::FullStop:
        m_transport.FullStop();
        break;
    case Kind::IdentifyDisc:
        m_discCatalogue.IdentifyDisc();
        break;
    case Kind::CloseLocator:
        m_locator.CloseLocator();
        break;
    case Kind::DrawLocatorScale:
        m_locator.DrawLocatorScale();
        break;
    case Kind::PlaceNeedle:
        // Uses the position stored in the step, not a new reading, so the needle agrees with the
        // rest of the plan.
        m_locator.PlaceNeedle(step.position);
        break;
    case Kind::HandOver:
        // Length and position come from the plan as well. A plan that goes on to AfterHandOver
        // then gets the new device mode from the tick's loop.
        m_trackProgramming.sequencer().HandOver(step.length, step.position);
        break;
    }
}

// Brings status and flags into line with the device at once, without going through the planner. A
// mode other than playing, open or stopped changes only LastMode. In standby nothing is touched.
void MainLoop::Sound_StatusUpdate()
{
    auto& player = m_model.player;
    if (player.StandbyActive)
        return;
    const int mode = m_device.Mode();
    if (mode == kModePlaying) {
        m_readouts.ShowPlayingStatus();
        // The device itself reports that it plays, so the playing state is set and confirmed
        // together.
        player.Playing = true;
        player.PlayConfirmed = true;
    } else if (mode == kModeOpen) {
        m_panel.setStatus(kStatusInsertCd);
        m_panel.setTitleName(QString());
        m_panel.setArtistLine(QString());
        player.PlayConfirmed = false;
        m_panel.setCounter(kNoTime);
        // Written only if the text is not already "0"; the same goes for the current track below.
        if (m_model.readOut() != QLatin1String("0"))
            m_panel.setReadOut(kNoTracks);
        if (m_model.currentTrack() != QLatin1String("0"))
            m_panel.setCurrentTrack(kNoTracks);
        // Track and start go back to 1, so the next disc does not begin from a place chosen on the
        // last one.
        m_device.setTrack(1);
        m_device.setFrom(1);
        player.Playing = false;
        m_model.programme.ProgrammeActive = false;
    } else if (mode == kModeStopped) {
        // The device reports the same mode for a paused and a stopped player here; the Paused flag
        // decides which text is shown.
        m_panel.setStatus(HaltedStatusText(player.Paused));
    }
    // Stores the mode read at the top, the one the branches acted on. The next tick finds it in
    // its snapshot as the last mode seen.
    player.LastMode = mode;
    m_model.publish();
}

// Records the mode the device is in now, so the next tick plans with it as the last mode.
void MainLoop::Sound_Done()
{
    m_model.player.LastMode = m_device.Mode();
}

// Puts the normal caption back when the window is not minimised; the caption of a minimised window
// is left alone.
void MainLoop::Form_Resize()
{
    if (!m_panel.isMinimised())
        m_writes.setCaption(m_controls.window, kWindowCaption);
}

} // namespace vantrak
