/*
 * Clicks the random-order buttons of the player window and checks which tracks end up in the
 * RandomTracks list. CompletelyRandom and JumbleSelect go through the criteria dialog, whose
 * outcome decides whether the list is replaced and how long it gets, while Reverse and RevSelect
 * fill it directly. A test typically enters random mode with a chosen Selected list, queues the
 * dialog script and any message box answer, and then clicks. Since the draws are random, they are
 * judged by length, membership and line text instead of by a fixed order.
 */
#include "platform/ui/messageboxes.h"
#include "programming/ui/randdialog.h"
#include "programmingwindow.h"

#include <QLineEdit>
#include <algorithm>
#include <set>

namespace vantrak::test {
namespace {

const QString kNothingToJumble = "There are no specific selected tracks to jumble!";

class RandomTracksTest : public ProgrammingWindow {
protected:
    // Commands sent while the disc is started are dropped, so a later check for no commands covers
    // only what follows, including the opening of the selection window.
    void SetUp() override
    {
        startWithDisc();
        commands.clear();
        music->OpenSelectionWindow();
    }

    // Random mode with these selections; its layout enables the jumble buttons for them.
    void randomModeWith(std::initializer_list<int> selected)
    {
        // Leaving for Specific first makes the click on Random a change of mode even when the
        // window is in random mode already, so a test may call this repeatedly with new
        // selections.
        music->Specific->click();
        setSelected(selected);
        music->Random->click();
    }

    // Queues one showing of Rand: the option, the count, then OK or Cancel.
    void criteria(bool dups, const QString& count = {}, bool ok = true)
    {
        // Captures by value because the script runs later, at the button click, when this
        // function's arguments are gone.
        s.dialogs.script("Rand", [=](QDialog& d) {
            auto& rand = static_cast<RandDialog&>(d);
            (dups ? rand.Dups : rand.Unique)->click();
            // Without a count the field keeps the default that the dialog loaded.
            if (!count.isEmpty())
                rand.MaxCnt->setText(count);
            (ok ? rand.OK : rand.Cancel)->click();
        });
    }

    // Every entry must be a line of the disc, as TrackList shows it.
    void expectDiscLines(const QListWidget* list)
    {
        for (int row = 0; row < list->count(); ++row) {
            // The expected line is rebuilt from the track number alone. As each track has its own
            // length, 185 seconds for track 5, a line with the right number but another track's
            // time fails.
            const int track = TrackNumberOf(list->item(row)->text().toStdU16String());
            EXPECT_EQ(list->item(row)->text(), line(track)) << row;
        }
    }
};

TEST_F(RandomTracksTest, CompletelyRandomUniquePlacesEveryTrackOnce)
{
    randomModeWith({});
    criteria(false);
    music->CompletelyRandom->click();
    std::vector<int> tracks = tracksOf(music->RandomTracks);
    ASSERT_EQ(tracks.size(), 12u);
    expectDiscLines(music->RandomTracks);
    // A fair shuffle of 12 tracks comes out in ascending order once in 479,001,600 times, so a
    // sorted list means that nothing was shuffled.
    EXPECT_FALSE(std::is_sorted(tracks.begin(), tracks.end()));
    // Sorts a copy of the numbers; matching 1 to 12 then proves that no track is missing or
    // repeated.
    std::sort(tracks.begin(), tracks.end());
    EXPECT_EQ(tracks, (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }));
    EXPECT_FALSE(s.pointer.isBusy());
    // Filling the list must not send anything to the CD device.
    EXPECT_TRUE(commands.empty());
}

TEST_F(RandomTracksTest, CompletelyRandomWithRepeatsTakesTheCount)
{
    struct Case {
        const char* name;
        QString count;
        std::optional<int> resetAnswer;
        int entries;
    };
    // The rows run on one window, so each count also shows that the list is replaced and not added
    // to: 20 entries become 30, not 50. A count that is no number is taken as 0 and empties the 40
    // entries left by the row before.
    const Case cases[] = {
        { "twenty", "20", std::nullopt, 20 },
        { "forty_reset_to_thirty", "40", kIdYes, 30 },
        { "forty_kept", "40", kIdNo, 40 },
        { "not_a_number", "lots", std::nullopt, 0 },
    };
    randomModeWith({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.boxes.clear();
        criteria(true, c.count);
        if (c.resetAnswer)
            s.boxes.answer(*c.resetAnswer);
        music->CompletelyRandom->click();
        EXPECT_EQ(s.boxes.shown().size(), c.resetAnswer ? 1u : 0u);
        EXPECT_EQ(music->RandomTracks->count(), c.entries);
        expectDiscLines(music->RandomTracks);
    }
}

TEST_F(RandomTracksTest, JumbleSelectedDrawsOnlyTheSelectedTracks)
{
    // Six draws from three entries need repeats, and 3 stands twice in the list, so the result may
    // hold only 3 and 5, in whatever proportion.
    randomModeWith({ 3, 3, 5 });
    criteria(true, "6");
    music->JumbleSelect->click();
    const std::vector<int> tracks = tracksOf(music->RandomTracks);
    ASSERT_EQ(tracks.size(), 6u);
    for (int track : tracks)
        EXPECT_TRUE(track == 3 || track == 5) << track;
    EXPECT_TRUE(music->PlaySelected->isEnabled());
}

TEST_F(RandomTracksTest, JumbleUniqueOfAListLongerThanTheDiscWarnsOfDuplicates)
{
    // Thirteen selections on a disc of 12 tracks, with track 4 twice: one more than can be unique,
    // which is just enough for the warning.
    randomModeWith({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 4 });
    setRandomTracks({ 9 });
    struct Case {
        int answer;
        std::size_t entries;
    };
    // No has to come first: it must leave the single entry set above, whereas Yes replaces it with
    // 13 entries, as many as were selected.
    const Case cases[] = { { kIdNo, 1 }, { kIdYes, 13 } };
    for (const auto& c : cases) {
        s.boxes.clear();
        criteria(false);
        s.boxes.answer(c.answer);
        music->JumbleSelect->click();
        ASSERT_EQ(s.boxes.shown().size(), 1u);
        EXPECT_TRUE(
            s.boxes.shown()[0].text.startsWith("Even though you have selected 'No Duplicates,'"));
        EXPECT_EQ(static_cast<std::size_t>(music->RandomTracks->count()), c.entries);
    }
    expectDiscLines(music->RandomTracks);
}

// With no disc known there is nothing to draw from: the old random list goes all the same.
TEST_F(RandomTracksTest, CompletelyRandomWithNoTracksListedEmptiesTheRandomList)
{
    for (const bool dups : { false, true }) {
        SCOPED_TRACE(dups ? "dups" : "unique");
        randomModeWith({ 2, 4 });
        // Gives the list something to lose; otherwise a count of 0 at the end would prove nothing.
        setRandomTracks({ 9, 1 });
        music->TrackList->clear();
        // Twenty draws are asked for in the Dups round, but an empty TrackList has to yield none,
        // and the busy pointer must still be released.
        criteria(dups, "20");
        music->CompletelyRandom->click();
        EXPECT_EQ(music->RandomTracks->count(), 0);
        EXPECT_FALSE(s.pointer.isBusy());
        EXPECT_TRUE(commands.empty());
    }
}

TEST_F(RandomTracksTest, CancelLeavesTheRandomListAlone)
{
    randomModeWith({ 2, 4 });
    setRandomTracks({ 9, 1 });
    criteria(true, "20", false);
    music->CompletelyRandom->click();
    // A script serves one showing only, so the second button needs its own.
    criteria(true, "20", false);
    music->JumbleSelect->click();
    EXPECT_EQ(tracksOf(music->RandomTracks), (std::vector<int> { 9, 1 }));
}

// Rand is closed after Completely Random and after a cancelled Jumble Selected, so it opens
// with fresh defaults; after an accepted Jumble Selected it is only hidden and shows what was
// left there. Fresh defaults here are duplicates allowed with the random list's length.
TEST_F(RandomTracksTest, TheCriteriaDialogsSecondOpeningFollowsTheFirstButton)
{
    struct Case {
        const char* name;
        bool firstJumble; // else Completely Random
        bool firstOk;
        bool secondJumble;
        bool keptDups; // what the second opening shows
        QString keptCount;
    };
    // Fresh defaults show Dups and "3", the length of the random list set before each opening.
    // Only the two rows whose first step is an accepted Jumble Selected find the Unique option and
    // the "7" that were left behind.
    const Case cases[] = {
        { "completely_random_then_jumble", false, true, true, true, "3" },
        { "completely_random_then_itself", false, true, false, true, "3" },
        { "completely_random_cancelled", false, false, true, true, "3" },
        { "jumble_then_completely_random", true, true, false, false, "7" },
        { "jumble_then_itself", true, true, true, false, "7" },
        { "jumble_cancelled", true, false, false, true, "3" },
    };
    randomModeWith({ 2, 4, 6 });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setRandomTracks({ 9, 1, 5 });
        // Left with unique tracks and a count of 7 that the defaults would not give.
        s.dialogs.script("Rand", [&](QDialog& d) {
            auto& rand = static_cast<RandDialog&>(d);
            rand.MaxCnt->setText("7");
            rand.Unique->click();
            (c.firstOk ? rand.OK : rand.Cancel)->click();
        });
        (c.firstJumble ? music->JumbleSelect : music->CompletelyRandom)->click();
        // An accepted first showing has refilled the list, with 12 unique tracks after Completely
        // Random, for instance. Setting three entries again brings the fresh default count back to
        // "3".
        setRandomTracks({ 9, 1, 5 });

        bool dups = false;
        QString count;
        bool countShown = false;
        s.dialogs.script("Rand", [&](QDialog& d) {
            auto& rand = static_cast<RandDialog&>(d);
            dups = rand.Dups->isChecked();
            count = rand.MaxCnt->text();
            // isHidden() reports the field's own state, whereas isVisible() would also depend on
            // the dialog being on screen.
            countShown = !rand.MaxCnt->isHidden();
            rand.Cancel->click();
        });
        (c.secondJumble ? music->JumbleSelect : music->CompletelyRandom)->click();
        EXPECT_EQ(dups, c.keptDups);
        EXPECT_EQ(countShown, c.keptDups);
        EXPECT_EQ(count, c.keptCount);
        // The second opening was cancelled, so the next one is fresh again.
        EXPECT_EQ(music->trackProgramming().randomOrders().rand().dialog(), nullptr);
    }
}

TEST_F(RandomTracksTest, ReversedOrdersFillTheRandomListAndArmPlay)
{
    // The selection is out of numerical order on purpose: RevSelect must turn the list round to 2,
    // 9, 4, not sort it downwards. Reverse ignores the selection and runs through the whole disc
    // from 12 to 1.
    randomModeWith({ 4, 9, 2 });
    struct Case {
        const char* name;
        QPushButton* button;
        std::vector<int> tracks;
    };
    const Case cases[] = {
        { "reverse_track_order", music->Reverse, { 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 } },
        { "reverse_all_selected", music->RevSelect, { 2, 9, 4 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the play button in the opposite state, so the caption and enabling checked below
        // must come from this click and not from the row before.
        music->PlaySelected->setText("&Play Specific Tracks");
        music->PlaySelected->setEnabled(false);
        c.button->click();
        EXPECT_EQ(tracksOf(music->RandomTracks), c.tracks);
        expectDiscLines(music->RandomTracks);
        EXPECT_EQ(music->PlaySelected->text(), "&Play Random Tracks");
        EXPECT_TRUE(music->PlaySelected->isEnabled());
    }
}

TEST_F(RandomTracksTest, WithNothingSelectedTheSelectedOrdersRefuse)
{
    randomModeWith({});
    setRandomTracks({ 9, 1 });
    // click() does nothing on a disabled button, so the loop below calls the handlers directly to
    // reach their own check for an empty selection.
    EXPECT_FALSE(music->JumbleSelect->isEnabled());
    using Handler = void (RandomOrders::*)();
    for (const Handler handler :
        { &RandomOrders::JumbleSelect_Click, &RandomOrders::RevSelect_Click }) {
        s.boxes.clear();
        s.boxes.answer(kIdOk);
        (music->trackProgramming().randomOrders().*handler)();
        ASSERT_EQ(s.boxes.shown().size(), 1u);
        EXPECT_EQ(s.boxes.shown()[0].text, kNothingToJumble);
        EXPECT_EQ(s.boxes.shown()[0].style, kMbIconQuestion);
        // The refusal must come before the list is touched, so the old entries stay in their
        // order.
        EXPECT_EQ(tracksOf(music->RandomTracks), (std::vector<int> { 9, 1 }));
    }
}

TEST_F(RandomTracksTest, TheDialogOpensWithTheDefaultsOfTheLists)
{
    struct Case {
        const char* name;
        bool randomList;
        bool dups;
        QString count;
    };
    // An empty random list gives Unique and the disc's 12 tracks; a list of two gives Dups and
    // "2".
    const Case cases[] = {
        { "no_random_list", false, false, "12" },
        { "random_list", true, true, "2" },
    };
    randomModeWith({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        music->RandomTracks->clear();
        if (c.randomList)
            setRandomTracks({ 9, 1 });
        // Filled in by the script while the dialog is showing, because it is unloaded again after
        // Completely Random.
        bool dups = false;
        QString count, desc, title;
        s.dialogs.script("Rand", [&](QDialog& d) {
            auto& rand = static_cast<RandDialog&>(d);
            dups = rand.Dups->isChecked();
            count = rand.MaxCnt->text();
            desc = rand.Desc->text();
            title = rand.windowTitle();
            // Cancelling keeps the lists as this row set them, so what was read depends on the
            // defaults alone.
            rand.Cancel->click();
        });
        music->CompletelyRandom->click();
        EXPECT_EQ(dups, c.dups);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(desc, "Number of Random Tracks Desired (Only 1st 30 Saved!):");
        EXPECT_EQ(title, "Random Track Criteria");
    }
}

} // namespace
} // namespace vantrak::test
