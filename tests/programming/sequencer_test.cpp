/*
 * Plays programmes and ranges through the planning functions alone, with no window. The fixture
 * builds a context from its lists, range texts and index, asks for a plan and writes the plan's
 * changes back to its state. PlanPlaySelection moves on to the entry after the current index,
 * while PlanHandOver tells near the end of a track whether to move on and which track to seek.
 * Tests that walk a programme alternate the two, because the hand-over reads the flags and index
 * that the last play left. Table cases therefore set the parts of the state they depend on before
 * each row.
 */
#include "fixtures.h"
#include "platform/cddevice.h"
#include "programming/selectionmodes.h"
#include "programming/sequencer.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

using test::DiscOfTracks;

// The programme flags of the window, changed as a plan says.
struct ProgrammeState {
    bool programmeActive = false;
    bool playing = false;
    bool randomProgramme = false;
    bool rangeActive = false;
    int programmeIndex = -1;

    // An empty field in the plan means no change, so the old value stays. False and -1 are real
    // values here: the end of a programme writes -1 to the index, which could not be told from no
    // change without the optional.
    void apply(const SequencerPlan& plan)
    {
        programmeActive = plan.programmeActive.value_or(programmeActive);
        playing = plan.playing.value_or(playing);
        randomProgramme = plan.randomProgramme.value_or(randomProgramme);
        rangeActive = plan.rangeActive.value_or(rangeActive);
        programmeIndex = plan.programmeIndex.value_or(programmeIndex);
    }
};

class Sequencer : public ::testing::Test {
protected:
    // The device counts as stopped unless a test overwrites the mode in the returned context. The
    // random flag is not passed in: the list to play comes from playButton, and the plan sets the
    // flag afterwards.
    SequencerContext context(std::optional<SelectionOption> playButton) const
    {
        SequencerContext c;
        c.playButton = playButton;
        c.deviceMode = kModeStopped;
        c.discTracks = static_cast<int>(disc.size());
        c.programmeIndex = state.programmeIndex;
        c.selected = selected;
        c.randomTracks = randomTracks;
        c.fromTrackText = fromText;
        c.toTrackText = toText;
        return c;
    }
    // Applying the plan at once lets repeated calls walk the programme, with the index going from
    // -1 to 0, then 1 and so on. Tests that must alter the context first call PlanPlaySelection
    // themselves.
    SequencerPlan play(std::optional<SelectionOption> playButton)
    {
        const SequencerPlan plan = PlanPlaySelection(context(playButton));
        state.apply(plan);
        return plan;
    }
    // Turns the time left into a position in a 200-second track: 2 left gives second 198, and -1
    // gives 201, past the end. Nothing is applied to the state, since the index moves on only with
    // the play that follows.
    HandOverPlan handOver(long remaining) const
    {
        HandOverContext c;
        c.trackLengthSeconds = 200;
        c.secondsIntoTrack = 200 - remaining;
        c.programmeActive = state.programmeActive;
        c.randomProgramme = state.randomProgramme;
        c.programmeIndex = state.programmeIndex;
        c.selected = selected;
        c.randomTracks = randomTracks;
        return PlanHandOver(c);
    }

    // Twelve tracks, with disc[n] holding track n + 1, so track 12 is the one after which no
    // further track starts.
    TrackLines disc = DiscOfTracks(12);
    TrackLines selected;
    TrackLines randomTracks;
    std::u16string fromText = u"1";
    std::u16string toText = u"1";
    ProgrammeState state;
};

// Only the first two flags depend on the place in the programme: the first is off on the first
// entry, the second is off on the last, and a single entry has both off.
constexpr TransportSet kFirstOfSeveral { false, true, false, true, true, true };
constexpr TransportSet kMiddle { true, true, false, true, true, true };
constexpr TransportSet kLastOfSeveral { true, false, false, true, true, true };
constexpr TransportSet kOnlyEntry { false, false, false, true, true, true };

TEST_F(Sequencer, PlaysFiveTwoNineEntryByEntryThenStops)
{
    // The third line is written out with a title so that songTitle has something to show when its
    // turn comes.
    selected = { disc[4], disc[1], u"9   (09:00) Nine" };

    SequencerPlan plan = play(SelectionOption::Specific);
    EXPECT_EQ(plan.step, SequencerStep::PlayEntry);
    EXPECT_EQ(plan.from, 5);
    // The end is the start of the following track, so playing track 5 alone means from 5 to 6.
    EXPECT_EQ(plan.to, 6);
    EXPECT_EQ(plan.selectTrack, 5);
    EXPECT_EQ(plan.highlight, 0);
    EXPECT_EQ(plan.buttons, kFirstOfSeveral);
    EXPECT_EQ(plan.currentTrack, u"5 ");
    EXPECT_TRUE(plan.play);
    EXPECT_TRUE(plan.enablePlaySelected);
    EXPECT_TRUE(state.programmeActive);
    EXPECT_TRUE(state.playing);
    EXPECT_FALSE(state.randomProgramme);

    // Three seconds left is still too early and gives the default plan; at two the plan names
    // track 2, although the index still points at the first entry.
    EXPECT_EQ(handOver(3), HandOverPlan {});
    EXPECT_EQ(handOver(2), (HandOverPlan { true, 2 }));
    plan = play(SelectionOption::Specific);
    EXPECT_EQ(plan.from, 2);
    EXPECT_EQ(plan.to, 3);
    EXPECT_EQ(plan.highlight, 1);
    EXPECT_EQ(plan.buttons, kMiddle);

    EXPECT_EQ(handOver(1), (HandOverPlan { true, 9 }));
    plan = play(SelectionOption::Specific);
    EXPECT_EQ(plan.from, 9);
    EXPECT_EQ(plan.to, std::nullopt); // the last entry plays to the end of the disc
    EXPECT_EQ(plan.buttons, kLastOfSeveral);
    EXPECT_EQ(plan.songTitle, u"Nine");

    // No next entry: nothing to seek, and PlaySelection ends the programme.
    EXPECT_EQ(handOver(2), (HandOverPlan { true, std::nullopt }));
    // The index is 2, the last of three entries, so the step to 3 runs past the list. The plan
    // then resets the index to -1, from where another play would begin with the first entry.
    plan = play(SelectionOption::Specific);
    EXPECT_EQ(plan.step, SequencerStep::EndOfProgramme);
    EXPECT_TRUE(plan.fullStop);
    EXPECT_FALSE(plan.play);
    EXPECT_FALSE(state.programmeActive);
    EXPECT_FALSE(state.playing);
    EXPECT_EQ(state.programmeIndex, -1);
    // The programme is no longer active, so even a track with no time left asks for no hand-over.
    EXPECT_EQ(handOver(0), HandOverPlan {});
}

TEST_F(Sequencer, TransportButtonsFollowThePlaceOfTheEntry)
{
    struct Case {
        int index;
        int count;
        TransportSet buttons;
    };
    const Case cases[] = {
        { 0, 3, kFirstOfSeveral },
        { 1, 3, kMiddle },
        { 2, 3, kLastOfSeveral },
        { 0, 1, kOnlyEntry },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.index << " of " << c.count);
        selected.assign(disc.begin(), disc.begin() + c.count);
        // Play adds one before it picks the entry, so the index starts one below the wanted place;
        // for entry 0 that is -1.
        state.programmeIndex = c.index - 1;
        EXPECT_EQ(play(SelectionOption::Specific).buttons, c.buttons);
        EXPECT_EQ(state.programmeIndex, c.index);
    }
}

TEST_F(Sequencer, LastTrackOfTheDiscPlaysToTheEnd)
{
    selected = { disc[11], disc[0] };
    const SequencerPlan plan = play(SelectionOption::Specific);
    EXPECT_EQ(plan.from, 12);
    // The end is open although another entry follows in the programme: track 12 is the last on the
    // disc, so there is no next track whose start could serve as the end.
    EXPECT_EQ(plan.to, std::nullopt);
}

TEST_F(Sequencer, SameTrackTwiceIsSoughtAndPlayedAgain)
{
    selected = { disc[3], disc[3], disc[6] };
    play(SelectionOption::Specific);
    // The seek names the track that is already playing. Entries are told apart by their index and
    // not by track number, otherwise the repeat would be skipped.
    EXPECT_EQ(handOver(2), (HandOverPlan { true, 4 }));
    const SequencerPlan plan = play(SelectionOption::Specific);
    EXPECT_EQ(plan.from, 4);
    EXPECT_EQ(plan.to, 5);
    EXPECT_EQ(plan.highlight, 1);
}

TEST_F(Sequencer, NextOnTheLastEntryEndsAndPrevOnTheFirstRestarts)
{
    selected = { disc[4], disc[1] };
    state.programmeActive = true;
    state.programmeIndex = 1;
    EXPECT_EQ(play(SelectionOption::Specific).step, SequencerStep::EndOfProgramme);

    // The end of the programme has just cleared this flag, so it is set again before Prev is
    // tried.
    state.programmeActive = true;
    // Prev from index 0 gives -1, and the step in play brings it back to 0, which is track 5
    // again.
    state.programmeIndex = ProgrammeIndexForPrev(0);
    const SequencerPlan plan = play(SelectionOption::Specific);
    EXPECT_EQ(plan.from, 5);
    EXPECT_EQ(state.programmeIndex, 0);
}

TEST_F(Sequencer, PrevStepsBackOneEntry)
{
    struct Case {
        int index;
        int before;
    };
    // PlaySelection adds one, so the index is lowered by two.
    const Case cases[] = { { -1, -1 }, { 0, -1 }, { 1, -1 }, { 2, 0 }, { 5, 3 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(ProgrammeIndexForPrev(c.index), c.before);
    }
}

TEST_F(Sequencer, RandomPlayButtonPlaysTheRandomList)
{
    // The lists hold different tracks, so a plan made from the wrong one would show track 1
    // instead of 8.
    selected = { disc[0] };
    randomTracks = { disc[7], disc[2] };
    const SequencerPlan plan = play(SelectionOption::Random);
    EXPECT_EQ(plan.list, ProgrammeList::RandomTracks);
    EXPECT_EQ(plan.from, 8);
    EXPECT_EQ(plan.to, 9);
    EXPECT_TRUE(state.randomProgramme);
    EXPECT_EQ(handOver(2), (HandOverPlan { true, 3 }));
}

TEST_F(Sequencer, ChoosingSpecificDuringARandomProgrammeContinuesInSelected)
{
    selected = { disc[0], disc[1], disc[2] };
    randomTracks = { disc[9], disc[10], disc[11] };
    play(SelectionOption::Random);
    ASSERT_TRUE(state.randomProgramme);

    // The Specific layout clears RandomProgramme at once and renames PlaySelected.
    const ModeLayout layout = LayoutFor(SelectionOption::Specific, selected.size());
    ASSERT_TRUE(layout.clearRandomProgramme);
    state.randomProgramme = false;

    // The index stays at 0 through the switch, so the next entry is the second in Selected, track
    // 2. With the random flag still set it would have been track 11.
    EXPECT_EQ(handOver(2), (HandOverPlan { true, 2 }));
    const SequencerPlan plan = play(layout.playButton);
    EXPECT_EQ(plan.list, ProgrammeList::Selected);
    EXPECT_EQ(plan.from, 2);
    EXPECT_FALSE(state.randomProgramme);
}

TEST_F(Sequencer, EachModePlayButtonSelectsItsPath)
{
    // Each path begins at a different track, 1, 2 or 3, so the start alone tells which one was
    // taken.
    selected = { disc[0] };
    randomTracks = { disc[1] };
    fromText = u"3";
    toText = u"4";
    struct Case {
        SelectionOption option;
        std::int32_t from;
    };
    const Case cases[] = {
        { SelectionOption::Specific, 1 },
        { SelectionOption::Random, 2 },
        { SelectionOption::TrackRange, 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.option));
        state = {};
        // The button value comes from the layout itself, so this checks that LayoutFor arms the
        // same path that PlanPlaySelection then follows.
        EXPECT_EQ(play(LayoutFor(c.option, 1).playButton).from, c.from);
    }
    EXPECT_EQ(play(std::nullopt).step, SequencerStep::Nothing);
}

TEST_F(Sequencer, EmptyProgrammeOrNoDiscPlaysNothing)
{
    struct Case {
        const char* name;
        std::optional<SelectionOption> playButton;
        bool withEntries;
        int mode;
        SequencerStep step;
        std::u16string_view message;
    };
    // The disc is checked before the list: with both missing, the step is NoDisc and there is no
    // message. The random_empty row uses a playing device to show that the empty list is reported
    // in that mode too.
    const Case cases[] = {
        { "specific_empty", SelectionOption::Specific, false, kModeStopped,
            SequencerStep::EmptyProgramme,
            u"You have not selected any tracks from the Track List to play!" },
        { "random_empty", SelectionOption::Random, false, kModePlaying,
            SequencerStep::EmptyProgramme, u"You have not selected any random tracks to play!" },
        { "specific_no_disc", SelectionOption::Specific, true, kModeOpen, SequencerStep::NoDisc,
            u"" },
        { "empty_no_disc", SelectionOption::Random, false, kModeOpen, SequencerStep::NoDisc, u"" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        selected = c.withEntries ? TrackLines { disc[0] } : TrackLines {};
        randomTracks = selected;
        state = {};
        // Set beforehand to tell the two refusals apart: a missing disc clears the flag, while an
        // empty list leaves it as it was.
        state.programmeActive = true;
        SequencerContext in = context(c.playButton);
        in.deviceMode = c.mode;
        const SequencerPlan plan = PlanPlaySelection(in);
        state.apply(plan);
        EXPECT_EQ(plan.step, c.step);
        EXPECT_FALSE(plan.play);
        EXPECT_FALSE(plan.fullStop);
        EXPECT_EQ(plan.programmeIndex, std::nullopt);
        if (c.message.empty()) {
            EXPECT_FALSE(plan.message);
            EXPECT_FALSE(state.programmeActive);
        } else {
            ASSERT_TRUE(plan.message);
            EXPECT_EQ(plan.message->text, c.message);
            EXPECT_EQ(plan.message->style, kMbOk | kMbIconExclamation);
            EXPECT_TRUE(state.programmeActive);
        }
    }
}

TEST_F(Sequencer, RangesPlayFromTheFirstToTheStartOfTheTrackAfterTheLast)
{
    struct Case {
        const char* name;
        std::u16string_view from;
        std::u16string_view to;
        std::optional<std::int32_t> deviceFrom;
        std::optional<std::int32_t> deviceTo;
    };
    // One is added to the upper value before rounding, not after: 4.5 + 1 = 5.5 goes to the even
    // 6, whereas rounding first would give 4 + 1 = 5. The lower value 2.5 goes to the even 2. An
    // upper value of 12 or more leaves the end open, since no track starts after the twelfth.
    const Case cases[] = {
        { "three_to_five", u"3", u"5", 3, 6 },
        { "to_the_last_track", u"3", u"12", 3, std::nullopt },
        { "beyond_the_last_track", u"3", u"40", 3, std::nullopt },
        { "typed_with_blanks", u" 3", u"5 ", 3, 6 },
        { "halves_to_even", u"2.5", u"4.5", 2, 6 },
        { "single_track", u"7", u"7", 7, 8 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state = {};
        // Both flags are switched on so that the checks below prove that a range clears them,
        // rather than finding them off by default.
        state.programmeActive = true;
        state.randomProgramme = true;
        fromText = std::u16string(c.from);
        toText = std::u16string(c.to);
        const SequencerPlan plan = play(SelectionOption::TrackRange);
        EXPECT_EQ(plan.step, SequencerStep::PlayRange);
        EXPECT_EQ(plan.from, c.deviceFrom);
        EXPECT_EQ(plan.to, c.deviceTo);
        EXPECT_EQ(plan.selectTrack, c.deviceFrom);
        EXPECT_EQ(plan.currentTrack, c.from); // as typed
        EXPECT_TRUE(plan.play);
        EXPECT_TRUE(state.playing);
        EXPECT_TRUE(state.rangeActive);
        EXPECT_FALSE(state.programmeActive);
        EXPECT_FALSE(state.randomProgramme);
    }
}

TEST_F(Sequencer, ReversedRangeIsRefusedWithoutACommand)
{
    struct Case {
        const char* name;
        std::u16string_view from;
        std::u16string_view to;
    };
    // 3.4 and 3.2 both round to 3, but the typed values are compared.
    const Case cases[]
        = { { "seven_to_four", u"7", u"4" }, { "same_whole_number", u"3.4", u"3.2" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state = {};
        fromText = std::u16string(c.from);
        toText = std::u16string(c.to);
        const SequencerPlan plan = play(SelectionOption::TrackRange);
        EXPECT_EQ(plan.step, SequencerStep::RangeRejected);
        ASSERT_TRUE(plan.message);
        EXPECT_EQ(plan.message->text,
            u"The 'From Track' value cannot be higher than the 'To Track' value!");
        EXPECT_EQ(plan.message->style, kMbOk | kMbIconExclamation);
        EXPECT_TRUE(plan.focusFromTrack);
        EXPECT_FALSE(plan.play);
        // A refused range leaves both bounds empty, so its numbers cannot reach a device command.
        EXPECT_EQ(plan.from, std::nullopt);
        EXPECT_EQ(plan.to, std::nullopt);
        EXPECT_FALSE(state.playing);
        EXPECT_FALSE(state.rangeActive);
    }
}

TEST_F(Sequencer, AutoCloseHidesTheSelectionAreaOnEveryRun)
{
    selected = { disc[0] };
    fromText = u"7";
    toText = u"4";
    struct Case {
        const char* name;
        std::optional<SelectionOption> playButton;
        int index;
    };
    // The rows reach different outcomes with the same lists: index 0 is the last of one entry and
    // so ends the programme, the random list is empty, 7 to 4 is reversed, and the last row has no
    // list armed.
    const Case cases[] = {
        { "entry", SelectionOption::Specific, -1 },
        { "end_of_programme", SelectionOption::Specific, 0 },
        { "empty_programme", SelectionOption::Random, -1 },
        { "rejected_range", SelectionOption::TrackRange, -1 },
        { "no_list", std::nullopt, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool autoClose : { false, true }) {
            state.programmeIndex = c.index;
            SequencerContext in = context(c.playButton);
            in.autoCloseOnPlay = autoClose;
            // The plan is read but not applied, so one row cannot move the index or flags for the
            // next. Hiding follows the option alone, whatever the step turns out to be.
            EXPECT_EQ(PlanPlaySelection(in).hideSelectionWindow, autoClose);
        }
    }
}

TEST_F(Sequencer, HandOverWaitsForAnActiveProgrammeInItsLastTwoSeconds)
{
    selected = { disc[0], disc[1] };
    randomTracks = { disc[5] };
    struct Case {
        const char* name;
        long remaining;
        bool active;
        bool random;
        int index;
        HandOverPlan plan;
    };
    // The last entry, index 1 of two, still hands over with nothing to seek, so that the next play
    // can end the programme. Index 2 lies beyond the list and gives no hand-over at all. The
    // random list has a single entry, so index 0 is already its last, while index -1 looks ahead
    // to the first entry, track 1.
    const Case cases[] = {
        { "three_seconds_left", 3, true, false, 0, {} },
        { "two_seconds_left", 2, true, false, 0, { true, 2 } },
        { "past_the_end", -1, true, false, 0, { true, 2 } },
        { "no_programme", 1, false, false, 0, {} },
        { "last_entry", 1, true, false, 1, { true, std::nullopt } },
        { "list_shrank_under_it", 1, true, false, 2, {} },
        { "random_list", 1, true, true, 0, { true, std::nullopt } },
        { "before_first_entry", 1, true, false, -1, { true, 1 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state.programmeActive = c.active;
        state.randomProgramme = c.random;
        state.programmeIndex = c.index;
        EXPECT_EQ(handOver(c.remaining), c.plan);
    }
}

} // namespace
} // namespace vantrak
