/*
 * Decides what one timer tick does, as a list of steps for the caller to carry out, without
 * touching the device or the window itself. A tick is cut into phases: planning runs until later
 * choices depend on steps already carried out, then names the phase to go on with, or none when
 * the tick is over. Planner goes from rewinding and disc removal through hand-over and arrival to
 * the work for each mode. TickPlanner reuses an earlier plan and, when only the position moved
 * within a track, patches it.
 */
#include "player/tickplan.h"

#include "platform/cddevice.h"
#include "player/readoutrules.h"
#include "player/tickrules.h"
#include "player/transportrules.h"

namespace vantrak {

namespace {

using Kind = TickStep::Kind;

TickStep stepOf(Kind kind)
{
    TickStep step;
    step.kind = kind;
    return step;
}

// Builds one phase's steps.
class Planner final {
public:
    // Where the tick goes on; none when it is over.
    using Next = std::optional<TickPhase>;

    // The position reaches the plan only through trackAt() and the steps that carry it (the
    // needle and the hand-over); TickPlanner::movePlan relies on that.
    Planner(const TickSnapshot& s, TickPlan& plan)
        : m_s(s)
        , m_plan(plan)
        , m_mode(s.device.mode)
        , m_track(trackAt(s.device))
    {
    }

    // An open drive counts as track 0 whatever its position reads. movePlan uses the same
    // function, so both agree on when the track has changed.
    static int trackAt(const TickReading& device)
    {
        return device.mode == kModeOpen ? 0 : TrackOf(device.position);
    }

    Next run()
    {
        switch (m_s.phase) {
        case TickPhase::Start:
            return start();
        case TickPhase::AfterHaltedRewind:
            return afterHaltedRewind();
        case TickPhase::AfterDiscRemoved:
            return afterDiscRemoved();
        case TickPhase::AfterHandOver:
            return afterHandOver();
        case TickPhase::AfterArrivalStop:
            return afterArrivalStop();
        case TickPhase::AfterArrivalIdentify:
            return afterArrivalIdentify();
        case TickPhase::Modes:
            return modes();
        case TickPhase::StoppedAfterReadOut:
            return stoppedAfterReadOut();
        case TickPhase::StoppedAfterIdentify:
            return stoppedAfterIdentify();
        }
        // Each phase returns from the switch, so this is reached only by a value outside the
        // enumeration.
        return done();
    }

private:
    void add(Kind kind) { m_plan.steps.push_back(stepOf(kind)); }
    void addFlag(Kind kind, bool flag)
    {
        TickStep step = stepOf(kind);
        step.flag = flag;
        m_plan.steps.push_back(step);
    }
    void addNumber(Kind kind, int number)
    {
        TickStep step = stepOf(kind);
        step.number = number;
        m_plan.steps.push_back(step);
    }
    void addText(Kind kind, const QString& text)
    {
        TickStep step = stepOf(kind);
        step.text = text;
        m_plan.steps.push_back(step);
    }
    void control(Kind kind, TickControl which, bool flag)
    {
        TickStep step = stepOf(kind);
        step.control = which;
        step.flag = flag;
        m_plan.steps.push_back(step);
    }
    void buttons(const TransportSet& set)
    {
        TickStep step = stepOf(Kind::SetTransportButtons);
        step.buttons = set;
        m_plan.steps.push_back(step);
    }
    Next done() { return std::nullopt; }
    // Ends the current plan and names where to resume. Calling the phase's method directly instead
    // carries on in the same plan, which is done where nothing has to be carried out first.
    Next goOn(TickPhase phase) { return phase; }
    long trackLengthSeconds() const { return TrackLengthInSeconds(m_s.device.trackLength); }

    Next start()
    {
        // In standby the blink is the whole tick; the last mode is not recorded either.
        if (m_s.standby) {
            add(Kind::BlinkStandby);
            return done();
        }
        // The SetStatus step is only planned at this point, so the snapshot still holds the old
        // text. The test below needs the new one and works on this copy.
        QString status = m_s.status;
        if (m_mode == kModeStopped) {
            status = HaltedStatusText(m_s.paused);
            addText(Kind::SetStatus, status);
        }
        if (HaltedByItself(status, m_s.currentTrack)) {
            // Halted at a track above 1 and nobody paused it: it ran off the end of the disc or
            // of a range, so rewind to track 1.
            addFlag(Kind::SetPlaying, false);
            addFlag(Kind::SetProgrammeActive, false);
            addFlag(Kind::SetRandomProgramme, false);
            add(Kind::ResetProgrammeIndex);
            control(Kind::Enable, TickControl::PlaySelected, true);
            add(Kind::UpdateTimeReadout);
            add(Kind::UpdateTrackReadout);
            add(Kind::FullStop);
            return goOn(TickPhase::AfterHaltedRewind);
        }
        return afterHaltedRewind();
    }

    Next afterHaltedRewind()
    {
        // Scan lock is unavailable while a programme plays. The rewind clears these two flags,
        // which is why this part is a phase of its own after it.
        control(Kind::Enable, TickControl::ScanLock, !m_s.programmeActive && !m_s.randomProgramme);
        if (m_mode != kModeOpen)
            control(Kind::Show, TickControl::SongTitle, true);
        if (m_s.minimised && m_s.iconClockOn)
            add(Kind::CaptionReadout);
        if (DiscRemoved(m_s.lastMode, m_mode)) {
            if (m_s.locatorDropped)
                add(Kind::CloseLocator);
            addNumber(Kind::SetLastMode, kModeOpen);
            add(Kind::ClearDiscTitle);
            control(Kind::Show, TickControl::SongTitle, false);
            control(Kind::Show, TickControl::TotalTime, false);
            addNumber(Kind::SetDeviceTrack, 0);
            addFlag(Kind::SetPlaying, false);
            addFlag(Kind::SetProgrammeActive, false);
            add(Kind::ResetProgrammeIndex);
            // The removal steps have to be carried out before the rest is planned, since they
            // change state it reads, such as the last mode.
            return goOn(TickPhase::AfterDiscRemoved);
        }
        return afterDiscRemoved();
    }

    Next afterDiscRemoved()
    {
        if (m_s.locatorDropped && m_mode == kModePlaying && m_s.tracksAtStart > 0) {
            if (trackLengthSeconds() == 0) {
                // The drive does not know the track's length yet: draw the scale again next
                // time.
                add(Kind::DrawLocatorScale);
                // This path skips finish(), so it records the mode itself.
                addNumber(Kind::SetLastMode, m_mode);
                return done();
            }
            TickStep needle = stepOf(Kind::PlaceNeedle);
            needle.position = m_s.device.position;
            m_plan.steps.push_back(needle);
        }

        if (m_mode == kModeOpen) {
            // The buttons are switched off only if one is still enabled, while the two steps below
            // are planned on each pass with the drive open.
            if (m_s.anyTransportEnabled)
                buttons(kButtonsOff);
            addFlag(Kind::PaintLocatorButton, true);
            add(Kind::ClearTrackList);
        } else if (!m_s.locatorDropped) {
            addFlag(Kind::PaintLocatorButton, false);
        }

        // A drive that reports playing is not enough: the hand-over waits until the status update
        // has confirmed the play.
        if (m_s.playConfirmed && m_mode == kModePlaying) {
            TickStep handOver = stepOf(Kind::HandOver);
            handOver.length = trackLengthSeconds();
            handOver.position = m_s.device.position;
            m_plan.steps.push_back(handOver);
            return goOn(TickPhase::AfterHandOver);
        }
        if (m_mode == kModeOpen)
            addText(Kind::SetCounter, kNoTime);
        return arrival();
    }

    Next afterHandOver()
    {
        // After the last entry the hand-over has stopped and rewound the drive; the rest of
        // this tick would show the playing values it read before that again.
        if (m_s.device.modeNow != kModePlaying)
            return done();
        add(Kind::UpdateTimeReadout);
        return arrival();
    }

    Next arrival()
    {
        // A confirmation holds for one mode only. After a change the status update has to see the
        // drive playing again before a hand-over is planned.
        if (m_s.lastMode != m_mode)
            addFlag(Kind::SetPlayConfirmed, false);
        if (DiscArrivedOrHalted(m_s.lastMode, m_mode)) {
            // An empty title means the disc has not been identified. The drive is stopped and the
            // identity read first, because IdentifyDisc follows in the next phase.
            if (m_s.discTitle.isEmpty()) {
                add(Kind::FullStop);
                add(Kind::ReadDiscIdentity);
                return goOn(TickPhase::AfterArrivalStop);
            }
            return afterArrivalStop();
        }
        return modes();
    }

    Next afterArrivalStop()
    {
        const bool halted = m_mode == kModeStopped || m_mode == kModeNotReady;
        if (halted && m_s.discTitle.isEmpty()) {
            add(Kind::SetShowOnIdentify);
            add(Kind::IdentifyDisc);
            return goOn(TickPhase::AfterArrivalIdentify);
        }
        // This lookup goes straight on to Modes, so unlike a first identification it leaves the
        // programme flag, the buttons and PlaySelected alone.
        if (m_mode != kModeNotReady && m_mode != kModePlaying && m_s.discTitle == kNotCatalogued) {
            // A disc catalogued since it came in is recognised now.
            add(Kind::SetShowOnIdentify);
            add(Kind::IdentifyDisc);
            return goOn(TickPhase::Modes);
        }
        return modes();
    }

    // Prepares the player for a disc just identified: no programme active, the transport buttons
    // set, and the first programme entry highlighted.
    Next afterArrivalIdentify()
    {
        addFlag(Kind::SetProgrammeActive, false);
        buttons(kButtonsIdentified);
        control(Kind::Enable, TickControl::PlaySelected, true);
        add(Kind::SetLastModeToDevice);
        add(Kind::HighlightFirstProgrammeEntry);
        return goOn(TickPhase::Modes);
    }

    Next modes()
    {
        switch (m_mode) {
        case kModeOpen:
            addText(Kind::SetStatus, kStatusInsertCd);
            // Tests the title from the start of the tick, as ClearDiscTitle may have been carried
            // out since. Once that title is empty, later ticks no longer clear the lines.
            if (!m_s.titleAtStart.isEmpty())
                add(Kind::ClearTitleLines);
            control(Kind::Show, TickControl::CDisk, false);
            addFlag(Kind::ScanPictures, false);
            break;
        case kModeStopped:
            addFlag(Kind::ScanPictures, true);
            // No set means the buttons stay as they are.
            if (const auto set = HaltedButtonsAt(m_track, m_s.tracksAtStart))
                buttons(*set);
            add(Kind::ShowDeviceTrackCount);
            return goOn(TickPhase::StoppedAfterReadOut);
        case kModePlaying:
            playing();
            break;
        // Modes such as not ready get no display steps here; finish() still records them.
        default:
            break;
        }
        return finish();
    }

    void playing()
    {
        const bool programmePlays = m_s.programmeActive || m_s.randomProgramme;
        addNumber(Kind::SetDeviceTrack, m_track);
        // The title follows the drive's track only while the player itself counts as playing; the
        // track number is shown either way.
        if (m_s.playing)
            addNumber(Kind::ShowTrackTitle, m_track);
        control(Kind::Show, TickControl::TotalTime, true);
        addText(Kind::SetCurrentTrack, QString::number(m_track));
        // At the last track Next stays as the Next handler left it, unless a programme plays.
        if (m_track < m_s.tracksAtStart || programmePlays)
            buttons(kButtonsPlaying);
        add(Kind::EndBusy);
    }

    Next stoppedAfterReadOut()
    {
        addText(Kind::SetStatus, HaltedStatusText(m_s.paused));
        control(Kind::Show, TickControl::CDisk, true);
        control(Kind::Show, TickControl::TotalTime, true);
        addFlag(Kind::SetPlaying, false);
        // PlaySelected is given back only if it is disabled, no programme is active and the
        // specific selection is checked. Otherwise it is left as it stands.
        if (!m_s.playSelectedEnabled && !m_s.programmeActive && m_s.specificChecked)
            control(Kind::Enable, TickControl::PlaySelected, true);
        control(Kind::Enable, TickControl::Save, true);
        // A disc that stays uncatalogued is read and looked up again on each stopped tick that
        // gets this far, so a new catalogue entry shows up without reinserting it.
        if (m_s.titleAtStart == kNotCatalogued || m_s.titleAtStart.isEmpty()) {
            add(Kind::ReadDiscIdentity);
            add(Kind::IdentifyDisc);
            return goOn(TickPhase::StoppedAfterIdentify);
        }
        return finish();
    }

    Next stoppedAfterIdentify()
    {
        // Uses discTitle, not titleAtStart, because the identification in the phase before may
        // have replaced the title.
        TickStep title = stepOf(Kind::ShowDiscTitle);
        title.text = m_s.discTitle;
        title.text2 = ArtistLine(m_s.discTitle, m_s.discArtist);
        m_plan.steps.push_back(title);
        addNumber(Kind::ShowTrackTitle, m_track);
        return finish();
    }

    // Recording the mode comes last, and the next tick detects changes against it. Standby and a
    // hand-over after which the drive no longer plays end the tick without this step.
    Next finish()
    {
        addNumber(Kind::SetLastMode, m_mode);
        return done();
    }

    // Held by reference, so a Planner must not outlive the call that made it; PlanTick uses it as
    // a temporary.
    const TickSnapshot& m_s;
    TickPlan& m_plan;
    int m_mode;
    int m_track;
};

} // namespace

TickPlan PlanTick(const TickSnapshot& snapshot)
{
    TickPlan plan;
    PlanTick(snapshot, plan);
    return plan;
}

void PlanTick(const TickSnapshot& snapshot, TickPlan& plan)
{
    // Lets one plan object serve many ticks without keeping steps from the one before.
    plan.steps.clear();
    plan.next = Planner(snapshot, plan).run();
}

const TickPlan& TickPlanner::plan(const TickSnapshot& snapshot)
{
    return plan(snapshot.phase, [&snapshot](TickSnapshot& kept) {
        if (kept == snapshot)
            return TickChange::None;
        // Gives the old snapshot the new position and compares again: if they are now equal,
        // nothing but the position differed. The comparison has to precede the assignment to kept,
        // which overwrites the old values.
        TickSnapshot moved = kept;
        moved.device.position = snapshot.device.position;
        const bool onlyMoved = moved == snapshot;
        kept = snapshot;
        return onlyMoved ? TickChange::Position : TickChange::Other;
    });
}

void TickPlanner::replan(Last& last)
{
    PlanTick(last.snapshot, last.plan);
    last.made = true;
    // Remembers the indexes of the steps that carry a position, so that movePlan can update them
    // without searching. A new kind of step with a position has to be added to this test, or it
    // would keep a stale one.
    last.carriers.clear();
    for (std::size_t i = 0; i < last.plan.steps.size(); ++i) {
        const Kind kind = last.plan.steps[i].kind;
        if (kind == Kind::PlaceNeedle || kind == Kind::HandOver)
            last.carriers.push_back(i);
    }
}

// Brings a kept plan up to a new position, which last.snapshot already holds; was is the one
// before. If the track differs, say 3 before and 4 now, it returns false and changes nothing,
// because track numbers, titles and button choices in the plan depend on the track. Within one
// track only the needle and hand-over positions need replacing.
bool TickPlanner::movePlan(Last& last, std::int32_t was)
{
    TickReading before = last.snapshot.device;
    before.position = was;
    if (Planner::trackAt(before) != Planner::trackAt(last.snapshot.device))
        return false;
    for (const std::size_t i : last.carriers)
        last.plan.steps[i].position = last.snapshot.device.position;
    return true;
}

} // namespace vantrak
