/*
 * Plans ticks from hand-built snapshots and checks the steps and the next phase that come back,
 * with no window or drive involved. A snapshot starts as playingTrack2() or haltedAtTrack1(), and
 * a test then changes the fields its case is about. Where a tick has several phases, the test
 * plays the window's part: it sets the phase the last plan named, edits the fields that the steps
 * would have changed, and plans again. The TickPlanner tests at the end run a kept planner beside
 * PlanTick and require equal plans, so PlanTick is the reference there.
 */
#include "platform/cddevice.h"
#include "player/readoutrules.h"
#include "player/tickplan.h"
#include "player/tickrules.h"
#include "player/transportrules.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace vantrak {
namespace {

using Kind = TickStep::Kind;
using Kinds = std::vector<Kind>;

// Reduces a plan to its step kinds in order, so a test can compare the sequence without the values
// the steps carry.
Kinds kindsOf(const TickPlan& plan)
{
    Kinds kinds;
    for (const auto& step : plan.steps)
        kinds.push_back(step.kind);
    return kinds;
}

// Returns the first step of the kind, or null if the plan has none. The pointer goes into
// plan.steps, so it holds only while that plan lives and its steps are not changed.
const TickStep* find(const TickPlan& plan, Kind kind)
{
    const auto it = std::find_if(plan.steps.begin(), plan.steps.end(),
        [kind](const TickStep& step) { return step.kind == kind; });
    return it == plan.steps.end() ? nullptr : &*it;
}

bool has(const TickPlan& plan, Kind kind)
{
    return find(plan, kind) != nullptr;
}

// A disc of five tracks playing track 2, seen playing on the last tick too.
TickSnapshot playingTrack2()
{
    TickSnapshot s;
    s.device.mode = kModePlaying;
    // One minute thirty into track 2, which is four minutes long. The hand-over test expects the
    // same 4:00 back as a number of seconds.
    s.device.position = PackTmsf(2, 1, 30, 0);
    s.device.trackLength = PackMsf(4, 0, 0);
    // Equal to the device mode, so a plan made from this snapshot sees no mode change unless the
    // test alters one of the two.
    s.lastMode = kModePlaying;
    s.playing = true;
    s.status = kStatusPlaying;
    s.currentTrack = QStringLiteral("2");
    s.discTitle = QStringLiteral("Blue Train");
    // The title as it stood when the tick began. It is kept apart from discTitle because an
    // earlier phase of the same tick can change that one, as the removal and arrival tests show.
    s.titleAtStart = s.discTitle;
    s.tracksAtStart = 5;
    s.anyTransportEnabled = true;
    return s;
}

// The same disc halted at track 1, with the window showing it halted.
TickSnapshot haltedAtTrack1()
{
    // Starts from the playing snapshot so that the title, track count and track length stay the
    // same, and only what a halt changes is overwritten.
    TickSnapshot s = playingTrack2();
    s.device.mode = kModeStopped;
    s.device.position = PackTmsf(1, 0, 0, 0);
    s.lastMode = kModeStopped;
    s.playing = false;
    // Marks the halt as the user's. Without it a halt reads as STOPPED, which above track 1 leads
    // to a rewind.
    s.paused = true;
    s.status = kStatusPaused;
    s.currentTrack = QStringLiteral("1");
    return s;
}

TEST(TickPlan, StandbyOnlyBlinksTheLamp)
{
    // A playing disc would otherwise bring track and button steps, so the exact list below shows
    // that standby shuts them out.
    TickSnapshot s = playingTrack2();
    s.standby = true;
    const TickPlan plan = PlanTick(s);
    EXPECT_EQ(kindsOf(plan), Kinds { Kind::BlinkStandby });
    EXPECT_FALSE(plan.next);
}

TEST(TickPlan, PlayingShowsTheTrackAndKeepsTheButtons)
{
    struct Case {
        const char* name;
        int track;
        bool programme;
        // Whether the plan should carry a SetTransportButtons step. At track 5 of 5 it does so
        // only while a programme is active.
        bool buttonsSet;
    };
    const Case cases[] = {
        { "inside the disc", 2, false, true },
        { "at the last track", 5, false, false },
        { "at the last track of a programme", 5, true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TickSnapshot s = playingTrack2();
        s.device.position = PackTmsf(c.track, 0, 10, 0);
        s.programmeActive = c.programme;
        const TickPlan plan = PlanTick(s);
        EXPECT_FALSE(plan.next);
        // Asserted, not just expected, because the next line dereferences the step it finds.
        ASSERT_TRUE(has(plan, Kind::SetCurrentTrack));
        EXPECT_EQ(find(plan, Kind::SetCurrentTrack)->text, QString::number(c.track));
        EXPECT_EQ(find(plan, Kind::SetDeviceTrack)->number, c.track);
        EXPECT_EQ(find(plan, Kind::ShowTrackTitle)->number, c.track);
        EXPECT_EQ(has(plan, Kind::SetTransportButtons), c.buttonsSet);
        if (c.buttonsSet) {
            EXPECT_EQ(find(plan, Kind::SetTransportButtons)->buttons, kButtonsPlaying);
        }
        // A programme disables scan lock.
        EXPECT_EQ(find(plan, Kind::Enable)->control, TickControl::ScanLock);
        // find() gives the first Enable step, so these two checks also require scan lock to be the
        // first control that the plan enables or disables.
        EXPECT_EQ(find(plan, Kind::Enable)->flag, !c.programme);
        EXPECT_FALSE(has(plan, Kind::FullStop));
        EXPECT_FALSE(has(plan, Kind::IdentifyDisc));
        // The device mode is recorded by the last step, ready to be the lastMode of the next tick.
        EXPECT_EQ(plan.steps.back().kind, Kind::SetLastMode);
        EXPECT_EQ(plan.steps.back().number, kModePlaying);
    }
}

// The plan works out the halted status first and then decides on the rewind from that status and
// the track. STOPPED at track 3 rewinds, while PAUSED at track 3 and STOPPED at track 1 do not.
TEST(TickPlan, AHaltAtATrackAboveOneRewindsUnlessPaused)
{
    struct Case {
        const char* name;
        bool paused;
        const char* currentTrack;
        const char* status;
        bool rewinds;
    };
    const Case cases[] = {
        { "ran off the end", false, "3", "STOPPED", true },
        { "paused by the user", true, "3", "PAUSED", false },
        { "halted at track 1", false, "1", "STOPPED", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TickSnapshot s = haltedAtTrack1();
        s.paused = c.paused;
        s.status = kStatusPlaying; // the tick writes the halted status before it decides
        s.currentTrack = QString::fromLatin1(c.currentTrack);
        const TickPlan plan = PlanTick(s);
        // front() and back() need at least one step, so the test ends here if the plan is empty.
        ASSERT_FALSE(plan.steps.empty());
        EXPECT_EQ(plan.steps.front().kind, Kind::SetStatus);
        EXPECT_EQ(plan.steps.front().text, QString::fromLatin1(c.status));
        EXPECT_EQ(has(plan, Kind::FullStop), c.rewinds);
        if (c.rewinds) {
            // The rewind has to close its phase. The rest of the tick is planned from a snapshot
            // taken once the full stop has run, which is what the AfterHaltedRewind phase is for.
            EXPECT_EQ(plan.steps.back().kind, Kind::FullStop);
            EXPECT_EQ(plan.next, TickPhase::AfterHaltedRewind);
        }
    }
}

TEST(TickPlan, ARemovedDiscClosesTheLocatorAndForgetsTheDisc)
{
    TickSnapshot s = playingTrack2();
    s.device.mode = kModeOpen;
    s.device.position = 0;
    // An open locator makes the plan close it. The second snapshot then has this false, as the
    // CloseLocator step would leave it.
    s.locatorDropped = true;
    const TickPlan removed = PlanTick(s);
    EXPECT_EQ(removed.next, TickPhase::AfterDiscRemoved);
    EXPECT_TRUE(has(removed, Kind::CloseLocator));
    EXPECT_TRUE(has(removed, Kind::ClearDiscTitle));
    EXPECT_EQ(find(removed, Kind::SetLastMode)->number, kModeOpen);
    EXPECT_EQ(find(removed, Kind::SetDeviceTrack)->number, 0);

    // The tick goes on from what the handlers left.
    s.phase = TickPhase::AfterDiscRemoved;
    s.locatorDropped = false;
    s.lastMode = kModeOpen;
    // Only discTitle is cleared. titleAtStart belongs to the whole tick and not to one phase, and
    // the ClearTitleLines check below depends on it still holding a title.
    s.discTitle.clear();
    s.playing = false;
    const TickPlan open = PlanTick(s);
    EXPECT_FALSE(open.next);
    EXPECT_EQ(find(open, Kind::SetTransportButtons)->buttons, kButtonsOff);
    EXPECT_TRUE(find(open, Kind::PaintLocatorButton)->flag); // dark grey
    EXPECT_TRUE(has(open, Kind::ClearTrackList));
    EXPECT_EQ(find(open, Kind::SetCounter)->text, QString(kNoTime));
    EXPECT_EQ(find(open, Kind::SetStatus)->text, QString(kStatusInsertCd));
    // The title line showed a title when the tick began.
    EXPECT_TRUE(has(open, Kind::ClearTitleLines));
    EXPECT_FALSE(has(open, Kind::FullStop));
}

TEST(TickPlan, TheLocatorWaitsForATrackLength)
{
    TickSnapshot s = playingTrack2();
    s.locatorDropped = true;
    // A zero track length cuts the plan short: the scale is drawn and the mode recorded, but the
    // steps that show the track are not reached.
    s.device.trackLength = 0;
    const TickPlan waiting = PlanTick(s);
    EXPECT_EQ(kindsOf(waiting).back(), Kind::SetLastMode);
    EXPECT_TRUE(has(waiting, Kind::DrawLocatorScale));
    EXPECT_FALSE(has(waiting, Kind::SetCurrentTrack));

    s.device.trackLength = PackMsf(4, 0, 0);
    const TickPlan placed = PlanTick(s);
    ASSERT_TRUE(has(placed, Kind::PlaceNeedle));
    EXPECT_EQ(find(placed, Kind::PlaceNeedle)->position, s.device.position);
    EXPECT_FALSE(has(placed, Kind::PaintLocatorButton));
}

TEST(TickPlan, TheHandOverEndsTheTickWhenItStoppedTheDrive)
{
    TickSnapshot s = playingTrack2();
    // A confirmed play brings in the HandOver step. The phase ends there, because what follows
    // depends on whether the hand-over left the drive running.
    s.playConfirmed = true;
    s.programmeActive = true;
    const TickPlan handOver = PlanTick(s);
    EXPECT_EQ(handOver.next, TickPhase::AfterHandOver);
    ASSERT_TRUE(has(handOver, Kind::HandOver));
    // The length is handed over in seconds: 4:00 is 4 * 60 + 0 = 240.
    EXPECT_EQ(find(handOver, Kind::HandOver)->length, 240);
    EXPECT_EQ(find(handOver, Kind::HandOver)->position, s.device.position);

    s.phase = TickPhase::AfterHandOver;
    // modeNow is the drive's mode after the hand-over, while mode still says playing from earlier
    // in the tick. Stopped gives an empty plan with no next phase; playing takes the tick on from
    // the time readout.
    s.device.modeNow = kModeStopped;
    const TickPlan stopped = PlanTick(s);
    EXPECT_TRUE(stopped.steps.empty());
    EXPECT_FALSE(stopped.next);

    s.device.modeNow = kModePlaying;
    const TickPlan goesOn = PlanTick(s);
    ASSERT_FALSE(goesOn.steps.empty());
    EXPECT_EQ(goesOn.steps.front().kind, Kind::UpdateTimeReadout);
    EXPECT_TRUE(has(goesOn, Kind::SetCurrentTrack));
}

// A disc comes in and is recognised: each phase is planned from what the one before left.
TEST(TickPlan, AnArrivingDiscIsStoppedIdentifiedAndShown)
{
    TickSnapshot s = haltedAtTrack1();
    // Open on the last tick and stopped on this one is what makes an arrival. Stopped on both is
    // the steady halt tested further down.
    s.lastMode = kModeOpen;
    s.discTitle.clear();
    s.titleAtStart.clear();
    s.currentTrack = kNoTracks;
    s.tracksAtStart = 0;

    TickPlan plan = PlanTick(s);
    EXPECT_EQ(plan.next, TickPhase::AfterArrivalStop);
    EXPECT_TRUE(has(plan, Kind::FullStop));
    // The identity is read last, after the full stop, so that the next phase can be planned from
    // what was read.
    EXPECT_EQ(kindsOf(plan).back(), Kind::ReadDiscIdentity);

    s.phase = *plan.next;
    s.lastMode = kModeStopped; // the full stop read the mode
    plan = PlanTick(s);
    EXPECT_EQ(kindsOf(plan), (Kinds { Kind::SetShowOnIdentify, Kind::IdentifyDisc }));
    EXPECT_EQ(plan.next, TickPhase::AfterArrivalIdentify);

    s.phase = *plan.next;
    // Written by hand in place of the IdentifyDisc step. titleAtStart stays empty through the
    // remaining phases, which is what brings the second IdentifyDisc below.
    s.discTitle = QStringLiteral("Blue Train");
    s.discArtist = QStringLiteral("John Coltrane");
    plan = PlanTick(s);
    EXPECT_EQ(find(plan, Kind::SetTransportButtons)->buttons, kButtonsIdentified);
    EXPECT_TRUE(has(plan, Kind::SetLastModeToDevice));
    EXPECT_TRUE(has(plan, Kind::HighlightFirstProgrammeEntry));
    EXPECT_EQ(plan.next, TickPhase::Modes);

    s.phase = *plan.next;
    plan = PlanTick(s);
    EXPECT_EQ(kindsOf(plan).back(), Kind::ShowDeviceTrackCount);
    EXPECT_EQ(plan.next, TickPhase::StoppedAfterReadOut);

    s.phase = *plan.next;
    s.specificChecked = true;
    plan = PlanTick(s);
    EXPECT_EQ(find(plan, Kind::SetStatus)->text, QString(kStatusPaused));
    EXPECT_TRUE(has(plan, Kind::IdentifyDisc)); // the title line was empty when the tick began
    EXPECT_EQ(plan.next, TickPhase::StoppedAfterIdentify);
    // find() would give only the first Enable step, so the steps of that kind are counted instead.
    const auto enabled = std::count_if(plan.steps.begin(), plan.steps.end(),
        [](const TickStep& step) { return step.kind == Kind::Enable; });
    EXPECT_EQ(enabled, 2); // PlaySelected for a specific selection, and Save

    s.phase = *plan.next;
    plan = PlanTick(s);
    ASSERT_TRUE(has(plan, Kind::ShowDiscTitle));
    EXPECT_EQ(find(plan, Kind::ShowDiscTitle)->text, "Blue Train");
    // The text made by ArtistLine for a catalogued title, with "by " put before the artist.
    EXPECT_EQ(find(plan, Kind::ShowDiscTitle)->text2, "by John Coltrane");
    EXPECT_EQ(find(plan, Kind::ShowTrackTitle)->number, 1);
    EXPECT_EQ(plan.steps.back().number, kModeStopped);
    EXPECT_FALSE(plan.next);
}

TEST(TickPlan, ADiscCataloguedSinceItCameInIsRecognised)
{
    // The disc was there on the last tick too, so nothing is stopped. The title that still reads
    // as not catalogued is what brings another IdentifyDisc.
    TickSnapshot s = haltedAtTrack1();
    s.discTitle = kNotCatalogued;
    s.titleAtStart = kNotCatalogued;
    const TickPlan plan = PlanTick(s);
    EXPECT_FALSE(has(plan, Kind::FullStop));
    // Identifying ends the phase, so that Modes is planned from whatever title it leaves.
    EXPECT_EQ(kindsOf(plan).back(), Kind::IdentifyDisc);
    EXPECT_EQ(plan.next, TickPhase::Modes);

    // Playing, it waits for a halt.
    TickSnapshot playing = playingTrack2();
    playing.discTitle = kNotCatalogued;
    EXPECT_FALSE(has(PlanTick(playing), Kind::IdentifyDisc));
}

TEST(TickPlan, ASteadyHaltChangesNothingButRestatesIt)
{
    // Every phase of the tick, planned from the same snapshot.
    TickSnapshot s = haltedAtTrack1();
    // Gathers the steps of the whole tick into one plan, so that has() and find() can search
    // across its phases.
    TickPlan all;
    for (std::optional<TickPhase> phase = TickPhase::Start; phase;) {
        s.phase = *phase;
        TickPlan plan = PlanTick(s);
        all.steps.insert(all.steps.end(), plan.steps.begin(), plan.steps.end());
        phase = plan.next;
        // Ends the test if the phases lead back to one another. Nothing but the phase changes
        // between rounds, so such a circle would otherwise go on without end while its steps pile
        // up.
        ASSERT_LT(all.steps.size(), 100u);
    }
    EXPECT_FALSE(has(all, Kind::FullStop));
    EXPECT_FALSE(has(all, Kind::IdentifyDisc));
    EXPECT_FALSE(has(all, Kind::SetPlayConfirmed)); // the mode did not change
    EXPECT_EQ(find(all, Kind::SetTransportButtons)->buttons, kButtonsHalted);
    EXPECT_TRUE(has(all, Kind::ShowDeviceTrackCount));
    EXPECT_EQ(all.steps.back().kind, Kind::SetLastMode);
}

// The planner the window keeps gives the plan of its snapshot on every tick: a repeat of the
// last snapshot of a phase and any one field changed alike.
TEST(TickPlanner, GivesThePlanOfEachSnapshotWhetherRepeatedOrChanged)
{
    const TickSnapshot playing = playingTrack2();
    TickSnapshot minimised = playing;
    minimised.minimised = true;
    minimised.iconClockOn = true;
    TickSnapshot otherTrack = playing;
    otherTrack.device.position = PackTmsf(3, 0, 2, 0);
    TickSnapshot untitled = haltedAtTrack1();
    // Changes titleAtStart alone. discTitle still reads "Blue Train", so a planner that compared
    // only the latter would wrongly take this for a repeat.
    untitled.titleAtStart = QString::fromLatin1(kNotCatalogued);
    TickSnapshot selectable = haltedAtTrack1();
    selectable.specificChecked = true;
    TickSnapshot afterHandOver = playing;
    afterHandOver.phase = TickPhase::AfterHandOver;
    afterHandOver.device.modeNow = kModePlaying;
    TickSnapshot handOverStopped = afterHandOver;
    handOverStopped.device.modeNow = kModeStopped;
    TickSnapshot open = playing;
    open.device.mode = kModeOpen;
    TickSnapshot openIdle = open;
    openIdle.anyTransportEnabled = false;

    // The order matters. Equal neighbours test the repeat, and a change followed by the way back,
    // such as playing, minimised, playing, tests that nothing of the changed plan lingers. The
    // three open snapshots at the end differ in anyTransportEnabled only.
    const TickSnapshot ticks[] = { playing, playing, minimised, playing, otherTrack, otherTrack,
        haltedAtTrack1(), haltedAtTrack1(), untitled, selectable, afterHandOver, handOverStopped,
        afterHandOver, playing, open, openIdle, open };
    // One planner serves the whole row, since what it keeps from earlier ticks is the thing under
    // test.
    TickPlanner planner;
    for (std::size_t i = 0; i < std::size(ticks); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(planner.plan(ticks[i]), PlanTick(ticks[i]));
    }
}

// A player playing on differs from tick to tick in its position only: the planner brings its
// last plan along within a track and plans anew when the position leaves it or anything else
// changes with it. Either way the plan is the plan of the snapshot.
TEST(TickPlanner, FollowsThePositionWithinATrackAndIntoTheNext)
{
    // The open locator and the confirmed play bring in PlaceNeedle and HandOver, the two steps
    // whose position has to be renewed when a kept plan is carried over.
    TickSnapshot located = playingTrack2();
    located.locatorDropped = true;
    located.playConfirmed = true;
    TickSnapshot afterHandOver = located;
    afterHandOver.phase = TickPhase::AfterHandOver;
    afterHandOver.device.modeNow = kModePlaying;
    TickSnapshot halted = haltedAtTrack1();
    halted.phase = TickPhase::Modes;
    TickSnapshot open = playingTrack2();
    open.device.mode = kModeOpen;
    const TickSnapshot bases[] = { located, afterHandOver, halted, open };

    struct Move {
        int track, minute, second;
        bool paused; // changes along with the position
    };
    // The first four moves stay in track 2, with 1:31 given twice for a position that stands
    // still, and the fifth enters track 3. At { 3, 0, 2 } paused changes together with the
    // position, and the last three go back to track 2 and then track 1.
    constexpr Move kMoves[] = { { 2, 1, 30, false }, { 2, 1, 31, false }, { 2, 1, 31, false },
        { 2, 3, 59, false }, { 3, 0, 0, false }, { 3, 0, 1, false }, { 3, 0, 2, true },
        { 3, 0, 3, true }, { 2, 0, 5, true }, { 1, 0, 0, true }, { 1, 0, 1, true } };
    for (std::size_t b = 0; b < std::size(bases); ++b) {
        // A new planner for each base, so that the first move is planned with nothing kept from
        // another base.
        TickPlanner planner;
        for (std::size_t m = 0; m < std::size(kMoves); ++m) {
            SCOPED_TRACE(testing::Message() << "base " << b << ", move " << m);
            TickSnapshot s = bases[b];
            s.device.position = PackTmsf(kMoves[m].track, kMoves[m].minute, kMoves[m].second, 0);
            // Replaces the base's own value, so the halted base starts these moves with paused
            // false.
            s.paused = kMoves[m].paused;
            EXPECT_EQ(planner.plan(s), PlanTick(s));
        }
    }
    // The steps that carry the position have it.
    TickPlanner planner;
    // Fills the planner at 1:30, so that the call for 1:45 in the same track has a plan to bring
    // along. Its result is not needed.
    planner.plan(located);
    TickSnapshot later = located;
    later.device.position = PackTmsf(2, 1, 45, 0);
    const TickPlan& plan = planner.plan(later);
    ASSERT_TRUE(find(plan, Kind::PlaceNeedle));
    ASSERT_TRUE(find(plan, Kind::HandOver));
    EXPECT_EQ(find(plan, Kind::PlaceNeedle)->position, later.device.position);
    EXPECT_EQ(find(plan, Kind::HandOver)->position, later.device.position);
}

} // namespace
} // namespace vantrak
