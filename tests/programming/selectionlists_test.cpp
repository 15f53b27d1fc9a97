/*
 * Checks edits to the selected and random track lists, and the questions that go before them. The
 * question functions return a message when the user must confirm, and nothing when the edit may go
 * ahead or has no target. The editing functions then change the list in place, and AddTrack and
 * RemoveSelected also return the entry to highlight. The play mode is kept by the caller, and the
 * select-all question depends on it. Length tables are built from the times shown in the lines.
 */
#include "fixtures.h"
#include "programming/selectionlists.h"
#include "programming/selectionmodes.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

using test::DiscLines;

std::u16string padded(std::u16string line)
{
    // resize pads a short line with spaces but would cut a longer one, so the lines given here
    // must stay within the width.
    line.resize(kTrackLineWidth, u' ');
    return line;
}

TEST(AddTrack, AsksOnlyWhenTheLineIsAlreadySelected)
{
    const std::u16string nine = u"9   (04:05) Nine";
    struct Case {
        const char* name;
        TrackLines selected;
        bool asks;
    };
    // Lines are compared as text without trailing spaces, not by track number: a padded line still
    // matches, but track 9 without its title counts as another entry.
    const Case cases[] = {
        { "empty_list", {}, false },
        { "other_tracks", { u"1   (03:00)", u"10  (10:30)" }, false },
        { "same_line", { u"1   (03:00)", nine }, true },
        // A programme restored from the catalogue is padded to the stored width.
        { "same_line_padded", { padded(nine) }, true },
        { "same_track_untitled", { u"9   (04:05)" }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AddTrackQuestion(c.selected, nine).has_value(), c.asks);
    }
}

TEST(AddTrack, RepeatQuestionNamesTheTrack)
{
    // The blanks behind the new line must neither hide the repeat nor appear in the question.
    const auto question = AddTrackQuestion({ u"9   (04:05)" }, u"9   (04:05)   ");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text,
        u"The Track you've selected...\n\n          9   (04:05)\n\nis already on the Selected "
        u"List!  Do you want to add it to the list again?");
    EXPECT_EQ(question->style, kMbYesNo | kMbIconQuestion);
    EXPECT_EQ(question->title, u"");
}

TEST(AddTrack, AppendsAndHighlightsTheNewLastEntry)
{
    TrackLines selected;
    // The result is the zero-based index of the new entry. Adding the same line twice works, since
    // asking is left to AddTrackQuestion.
    EXPECT_EQ(AddTrack(selected, u"3   (04:05)"), 0);
    EXPECT_EQ(AddTrack(selected, u"3   (04:05)"), 1);
    EXPECT_EQ(selected, (TrackLines { u"3   (04:05)", u"3   (04:05)" }));
}

TEST(RemoveSelected, HighlightsTheEntryThatTookItsPlace)
{
    struct Case {
        const char* name;
        int removed;
        TrackLines left;
        std::optional<int> highlight;
    };
    // Removing entry 1 moves the third line up, so 1 stays highlighted; removing entry 2 falls
    // back to the new last entry, again 1. Removing entry 0 gives no highlight although two
    // entries remain. An index of -1 or 3 changes nothing.
    const Case cases[] = {
        { "first_leaves_none", 0, { u"2", u"3" }, std::nullopt },
        { "middle_gives_the_next", 1, { u"1", u"3" }, 1 },
        { "last_gives_the_new_last", 2, { u"1", u"2" }, 1 },
        { "nothing_highlighted", -1, { u"1", u"2", u"3" }, std::nullopt },
        { "beyond_the_end", 3, { u"1", u"2", u"3" }, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is rebuilt for each case because RemoveSelected changes it.
        TrackLines selected { u"1", u"2", u"3" };
        EXPECT_EQ(RemoveSelected(selected, c.removed), c.highlight);
        EXPECT_EQ(selected, c.left);
    }
    TrackLines single { u"1" };
    EXPECT_EQ(RemoveSelected(single, 0), std::nullopt);
    EXPECT_TRUE(single.empty());
}

TEST(RemoveSelected, AsksWithTheTrimmedEntry)
{
    const TrackLines selected { padded(u"4   (02:10) Four") };
    const auto question = RemoveSelectedQuestion(selected, 0);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text, u"Delete Track   4   (02:10) Four  from the Selected list?");
    EXPECT_EQ(question->title, u"Vantrak 2.0 - Delete this Selected Track?");
    EXPECT_EQ(question->style, kMbYesNo | kMbIconQuestion);
    // With no entry highlighted, or an empty list, there is nothing to ask about.
    EXPECT_FALSE(RemoveSelectedQuestion(selected, -1));
    EXPECT_FALSE(RemoveSelectedQuestion({}, 0));
}

TEST(RemoveRandom, AsksThenRemoves)
{
    TrackLines random { u"7   (01:00)", u"  2   (03:00)  " };
    const auto question = RemoveRandomQuestion(random, 1);
    ASSERT_TRUE(question);
    // The entry's own blanks are trimmed at both ends; the spaces still around it belong to the
    // message.
    EXPECT_EQ(question->text, u"Delete Track  2   (03:00)  from the 'Random Track' list?");
    EXPECT_EQ(question->title, u"Vantrak 2.0 - Delete This Random Track?");
    EXPECT_EQ(question->style, kMbYesNo | kMbIconQuestion);
    RemoveRandom(random, 1);
    EXPECT_EQ(random, (TrackLines { u"7   (01:00)" }));
    // One entry is left, so index 1 is now past the end.
    EXPECT_FALSE(RemoveRandomQuestion(random, 1));
}

TEST(SelectAll, AsksBeforeReplacingExceptRightAfterItself)
{
    const TrackLines some { u"5   (01:00)" };
    struct Case {
        const char* name;
        TrackLines selected;
        int playMode;
        bool asks;
    };
    // For a list that is not empty, only the all-tracks mode of the four silences the question.
    const Case cases[] = {
        { "empty_list", {}, kPlayModeSpecific, false },
        { "specific", some, kPlayModeSpecific, true },
        { "range", some, kPlayModeRange, true },
        { "random", some, kPlayModeRandom, true },
        { "after_select_all", some, kPlayModeAllTracks, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto question = SelectAllQuestion(c.selected, c.playMode);
        ASSERT_EQ(question.has_value(), c.asks);
        if (question) {
            EXPECT_EQ(question->text,
                u"Are you sure you want to REPLACE all songs on the Selected Track List with ALL "
                u"CD TRACKS, IN THEIR NORMAL ORDER?");
            EXPECT_EQ(question->style, kMbYesNo | kMbIconQuestion);
        }
    }
}

TEST(SelectAll, StaysQuietUntilAnotherModeIsChosen)
{
    const TrackLines disc = DiscLines({ 200, 180, 240 });
    TrackLines selected;
    int playMode = kPlayModeSpecific;

    ASSERT_FALSE(SelectAllQuestion(selected, playMode));
    SelectAll(selected, disc);
    // SelectAll receives just the two lists, so the caller must set the mode itself, or the next
    // question would appear again.
    playMode = kPlayModeAllTracks;
    EXPECT_EQ(selected, disc);

    // Editing the list keeps PlayMode 2.
    AddTrack(selected, disc[1]);
    EXPECT_FALSE(SelectAllQuestion(selected, playMode));
    RemoveSelected(selected, 0);
    EXPECT_FALSE(SelectAllQuestion(selected, playMode));

    // Switching to random brings the question back, although the list itself has not changed.
    playMode = LayoutFor(SelectionOption::Random, selected.size()).playMode;
    EXPECT_TRUE(SelectAllQuestion(selected, playMode));
}

TEST(LengthTable, HoldsTheShownLengthsAndTheirSum)
{
    const LengthTable table
        = BuildLengthTable({ u"1   (03:20)", u"2   (04:05) Two", u"10  (10:30)" });
    // 3:20 is 200 seconds, 4:05 is 245 and 10:30 is 630, which add up to 1075; a title after the
    // time makes no difference.
    EXPECT_EQ(table.trackSeconds, (std::vector<long> { 200, 245, 630 }));
    EXPECT_EQ(table.discTotalSeconds, 1075);

    const LengthTable empty = BuildLengthTable({});
    EXPECT_TRUE(empty.trackSeconds.empty());
    EXPECT_EQ(empty.discTotalSeconds, 0);
}

} // namespace
} // namespace vantrak
