/*
 * Drives the selection window with clicks and mouse events and checks what the lists, captions,
 * play mode and message boxes show afterwards. The fixture opens the window on a started disc with
 * twelve tracks, and the tests reach its widgets through music. Answers to message boxes are
 * scripted in s.boxes before the action that raises the box, and the boxes shown are read back
 * from there. The boxes pile up over a test, so loops clear them before each case to be able to
 * expect exactly one.
 */
#include "platform/ui/messageboxes.h"
#include "programmingwindow.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>

namespace vantrak::test {
namespace {

// Compared as a whole with the text of the box, so a change of spacing or capitals in the window
// has to be made here too.
const QString kSelectAllQuestion
    = "Are you sure you want to REPLACE all songs on the Selected Track List with ALL CD "
      "TRACKS, IN THEIR NORMAL ORDER?";
// The parts are added as numbers, which equals combining the flags as long as they share no bit.
constexpr int kQuestionYesNo = kMbYesNo + kMbIconQuestion;

class SelectionTest : public ProgrammingWindow {
protected:
    void SetUp() override
    {
        // The disc has to be in before the window opens. Clearing the commands in between drops
        // those of the start, so a test does not count them as its own.
        startWithDisc();
        commands.clear();
        music->OpenSelectionWindow();
    }

    // A double click on an entry, as the mouse gives it: the first click highlights it.
    static void doubleClick(QListWidget* list, int row)
    {
        QWidget* viewport = list->viewport();
        // visualItemRect answers in viewport coordinates, and item views take their mouse input
        // through the viewport, so the events go there and not to the list itself. The row has to
        // exist.
        const QPointF at = list->visualItemRect(list->item(row)).center();
        const QPointF global = viewport->mapToGlobal(at);
        const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        };
        // A full double click is press, release, double click, release. The buttons argument is
        // the state after the event, hence NoButton on both releases.
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }

    // Asks for the widget's own hidden flag. isVisible would also be false whenever a parent is
    // not on screen, which says nothing about the mode's layout.
    static bool shown(const QWidget* w) { return !w->isHidden(); }

    // The rows the list shows highlighted.
    static std::vector<int> highlightedRows(const QListWidget* list)
    {
        // The order of selectedItems does not matter here, because the expected lists hold one row
        // at most.
        std::vector<int> rows;
        for (const QListWidgetItem* item : list->selectedItems())
            rows.push_back(list->row(item));
        return rows;
    }
    // Puts an expected row into the form highlightedRows gives: 2 becomes { 2 }, and -1 becomes
    // the empty list for no highlight.
    static std::vector<int> highlightedList(int row)
    {
        return row < 0 ? std::vector<int> {} : std::vector<int> { row };
    }
};

TEST_F(SelectionTest, EachModeLaysOutTheArea)
{
    // One row for each mode, and a second one for Random with an empty Selected list, where the
    // two buttons that work on that list are shown but disabled. That is why shown and enabled are
    // separate columns for them.
    struct Case {
        const char* name;
        std::function<QRadioButton*(Music&)> option;
        int selectedEntries;
        int playMode;
        bool trackList, selected, listLabel;
        QString listCaption;
        bool randomTracks, discButtons, selectedButtonsShown, selectedButtonsEnabled, rangeBoxes;
        QString playCaption;
    };
    const Case cases[] = {
        { "specific", [](Music& m) { return m.Specific; }, 2, 1, true, true, true,
            "Specific Selected Tracks:", false, false, false, false, false,
            "&Play Specific Tracks" },
        { "range", [](Music& m) { return m.TrackRange; }, 2, 3, false, false, false, "", false,
            false, false, false, true, "&Play Track Range" },
        { "random", [](Music& m) { return m.Random; }, 2, 4, false, true, true,
            "Random Track Order:", true, true, true, true, false, "&Play Random Tracks" },
        { "random_without_selection", [](Music& m) { return m.Random; }, 0, 4, false, true, true,
            "Random Track Order:", true, true, true, false, false, "&Play Random Tracks" },
    };
    // Filled once, before the loop: no mode may touch this list, so it must still read 7, 1 after
    // every case.
    setRandomTracks({ 7, 1 });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case enters its mode from Specific, so the layout left by the case before has no
        // influence on the result.
        music->Specific->click();
        setSelected({ 3, 9 });
        if (c.selectedEntries == 0)
            music->Selected->clear();
        // Switched off by hand so that the check further down can tell a mode that enables the
        // button from one that leaves it alone.
        music->PlaySelected->setEnabled(false);
        // Forgets whatever the preparation sent, so that the final check covers the click on the
        // option alone.
        commands.clear();
        c.option(*music)->click();

        EXPECT_EQ(music->programme().PlayMode, c.playMode);
        EXPECT_EQ(shown(music->TrackList), c.trackList);
        EXPECT_EQ(shown(music->TL), c.trackList);
        EXPECT_EQ(shown(music->Selected), c.selected);
        EXPECT_EQ(shown(music->S), c.listLabel);
        // The caption matters only while the label is shown; Track Range hides it, and its empty
        // caption in the table is not compared.
        if (c.listLabel) {
            EXPECT_EQ(music->S->text(), c.listCaption);
        }
        EXPECT_EQ(shown(music->RandomTracks), c.randomTracks);
        EXPECT_EQ(music->RandomTracks->isEnabled(), c.randomTracks);
        for (QWidget* w :
            std::initializer_list<QWidget*> { music->CompletelyRandom, music->Reverse }) {
            EXPECT_EQ(shown(w), c.discButtons) << w->objectName().toStdString();
            EXPECT_EQ(w->isEnabled(), c.discButtons) << w->objectName().toStdString();
        }
        for (QWidget* w :
            std::initializer_list<QWidget*> { music->JumbleSelect, music->RevSelect }) {
            EXPECT_EQ(shown(w), c.selectedButtonsShown) << w->objectName().toStdString();
            EXPECT_EQ(w->isEnabled(), c.selectedButtonsEnabled) << w->objectName().toStdString();
        }
        for (QWidget* w : std::initializer_list<QWidget*> {
                 music->FromTrack, music->ToTrack, music->Label1, music->Label2 })
            EXPECT_EQ(shown(w), c.rangeBoxes) << w->objectName().toStdString();
        EXPECT_EQ(music->PlaySelected->text(), c.playCaption);
        // Specific leaves the button as it was; the other two enable it.
        EXPECT_EQ(music->PlaySelected->isEnabled(), c.playMode != 1);
        // A mode changes no list and neither starts nor stops play.
        EXPECT_EQ(tracksOf(music->RandomTracks), (std::vector<int> { 7, 1 }));
        EXPECT_EQ(music->Selected->count(), c.selectedEntries);
        EXPECT_TRUE(commands.empty());
    }
}

// Both lists occupy the same rectangle, so the stacking order decides which one the user sees and
// clicks in Random mode.
TEST_F(SelectionTest, TheRandomListLiesInFrontOfTheSelectedList)
{
    music->Random->click();
    EXPECT_EQ(music->RandomTracks->geometry(), music->Selected->geometry());
    // childAt takes Frame1's coordinates and returns the topmost visible child at that point.
    const QWidget* top = music->Frame1->childAt(music->Selected->geometry().center());
    ASSERT_NE(top, nullptr);
    // childAt goes down to the innermost widget, which for a list is normally its viewport, so a
    // descendant of RandomTracks counts as well.
    EXPECT_TRUE(top == music->RandomTracks || music->RandomTracks->isAncestorOf(top));
}

TEST_F(SelectionTest, SelectAllWithAnEmptyListAsksNothingUntilAnotherModeIsChosen)
{
    music->SelectAll->click();
    EXPECT_TRUE(s.boxes.shown().empty());
    EXPECT_EQ(
        tracksOf(music->Selected), (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }));
    EXPECT_EQ(music->Selected->item(4)->text(), line(5));
    // Select All does not stay checked: the option returns to Specific while the play mode says
    // all tracks. The checked button alone therefore does not tell the play mode.
    EXPECT_TRUE(music->Specific->isChecked());
    EXPECT_FALSE(music->SelectAll->isChecked());
    EXPECT_EQ(music->programme().PlayMode, kPlayModeAllTracks);
    EXPECT_EQ(music->PlaySelected->text(), "&Play Specific Tracks");

    // Right after it, and after an addition or removal, it asks nothing either.
    music->SelectAll->click();
    EXPECT_TRUE(s.boxes.shown().empty());
    s.boxes.answer(kIdYes); // track 3 is there already
    // Row 2 is track 3, which is already selected, so this raises the question answered above and
    // the list grows to 13. The removal that follows brings it back to 12.
    doubleClick(music->TrackList, 2);
    s.boxes.answer(kIdYes);
    doubleClick(music->Selected, 0);
    ASSERT_EQ(music->Selected->count(), 12);
    // Drops the two boxes of the addition and the removal, so that the next check sees nothing but
    // what Select All itself asks.
    s.boxes.clear();
    music->SelectAll->click();
    EXPECT_TRUE(s.boxes.shown().empty());
    EXPECT_EQ(music->Selected->count(), 12);

    // Once another mode has been chosen, it asks.
    music->Random->click();
    // Going to Random and straight back is enough: the mode is Specific again, as before, yet the
    // question now appears because the list is not empty.
    music->Specific->click();
    s.boxes.answer(kIdYes);
    music->SelectAll->click();
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].text, kSelectAllQuestion);
    EXPECT_EQ(s.boxes.shown()[0].style, kQuestionYesNo);
}

TEST_F(SelectionTest, SelectAllAnsweredNoGoesBackToTheModeBefore)
{
    // Each row gives the mode to start from, the answer, and the state expected after it. After a
    // no, list, option and play mode are those from before; after a yes, Specific is checked
    // whatever the mode was, with play mode 2 instead of the 1 that choosing Specific gives.
    struct Case {
        const char* name;
        std::function<QRadioButton*(Music&)> mode;
        int answer;
        std::vector<int> selected;
        std::function<QRadioButton*(Music&)> checked;
        int playMode;
        QString playCaption;
    };
    const auto specific = [](Music& m) { return m.Specific; };
    const auto range = [](Music& m) { return m.TrackRange; };
    const auto random = [](Music& m) { return m.Random; };
    const std::vector<int> all { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
    const Case cases[] = {
        { "specific_no", specific, kIdNo, { 8, 4 }, specific, 1, "&Play Specific Tracks" },
        { "range_no", range, kIdNo, { 8, 4 }, range, 3, "&Play Track Range" },
        { "random_no", random, kIdNo, { 8, 4 }, random, 4, "&Play Random Tracks" },
        { "random_yes", random, kIdYes, all, specific, 2, "&Play Specific Tracks" },
        { "range_yes", range, kIdYes, all, specific, 2, "&Play Specific Tracks" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.boxes.clear();
        // A pass through Random makes the question due again. Without it the rows that start from
        // Specific would depend on what the previous case left behind.
        music->Random->click();
        c.mode(*music)->click();
        // Two tracks out of their normal order, so that both a replaced and a reordered list would
        // show up after a no.
        setSelected({ 8, 4 });
        s.boxes.answer(c.answer);
        music->SelectAll->click();
        ASSERT_EQ(s.boxes.shown().size(), 1u);
        EXPECT_EQ(s.boxes.shown()[0].text, kSelectAllQuestion);
        EXPECT_EQ(tracksOf(music->Selected), c.selected);
        EXPECT_TRUE(c.checked(*music)->isChecked());
        // The keyboard focus has to go back together with the check mark, or the arrow keys would
        // carry on from the wrong option.
        EXPECT_EQ(music->focusWidget(), c.checked(*music));
        EXPECT_FALSE(music->SelectAll->isChecked());
        EXPECT_EQ(music->programme().PlayMode, c.playMode);
        EXPECT_EQ(music->PlaySelected->text(), c.playCaption);
    }
}

TEST_F(SelectionTest, AddingATrackTwiceAsksFirst)
{
    const QString question = "The Track you've selected...\n\n          " + line(5)
        + "\n\nis already on the Selected List!  Do you want to add it to the list again?";
    // Row 4 holds track 5, since rows count from 0 and tracks from 1.
    doubleClick(music->TrackList, 4);
    EXPECT_TRUE(s.boxes.shown().empty());
    EXPECT_EQ(tracksOf(music->Selected), (std::vector<int> { 5 }));
    EXPECT_EQ(music->Selected->currentRow(), 0);

    // A new entry goes to the end and takes the highlight with it, here from row 0 to row 1.
    doubleClick(music->TrackList, 1);
    EXPECT_EQ(music->Selected->currentRow(), 1);

    s.boxes.answer(kIdNo);
    doubleClick(music->TrackList, 4);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].text, question);
    EXPECT_EQ(s.boxes.shown()[0].style, kQuestionYesNo);
    // After a no the list is exactly as it was: 5, 2.
    EXPECT_EQ(tracksOf(music->Selected), (std::vector<int> { 5, 2 }));

    // A programme from the catalogue carries trailing blanks; it is the same track.
    music->Selected->item(0)->setText(line(5) + QString(41, ' '));
    s.boxes.answer(kIdYes);
    doubleClick(music->TrackList, 4);
    // The boxes are not cleared in between, so the count is two: the question answered no and this
    // one.
    EXPECT_EQ(s.boxes.shown().size(), 2u);
    EXPECT_EQ(tracksOf(music->Selected), (std::vector<int> { 5, 2, 5 }));
    EXPECT_EQ(music->Selected->currentRow(), 2);
}

// After a removal the highlight stays on the same row number, which now holds the next track:
// without track 2, row 1 is track 3. Removing the last row moves it to the new last one, from 3 to
// 2. Removing the first leaves no highlight, and a no leaves it on the row clicked.
TEST_F(SelectionTest, RemovingFromSelectedAsksAndMovesTheHighlight)
{
    struct Case {
        const char* name;
        int row;
        int answer;
        std::vector<int> left;
        int highlighted;
    };
    const Case cases[] = {
        { "first", 0, kIdYes, { 2, 3, 4 }, -1 },
        { "middle", 1, kIdYes, { 1, 3, 4 }, 1 },
        { "last", 3, kIdYes, { 1, 2, 3 }, 2 },
        { "answered_no", 2, kIdNo, { 1, 2, 3, 4 }, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.boxes.clear();
        // Refilled for every case, as the one before may have taken a track out. Tracks 1 to 4 in
        // order make the track number in the question the row plus one.
        setSelected({ 1, 2, 3, 4 });
        s.boxes.answer(c.answer);
        doubleClick(music->Selected, c.row);
        ASSERT_EQ(s.boxes.shown().size(), 1u);
        EXPECT_EQ(s.boxes.shown()[0].text,
            "Delete Track   " + line(c.row + 1) + "  from the Selected list?");
        EXPECT_EQ(s.boxes.shown()[0].title, "Vantrak 2.0 - Delete this Selected Track?");
        EXPECT_EQ(s.boxes.shown()[0].style, kQuestionYesNo);
        EXPECT_EQ(tracksOf(music->Selected), c.left);
        EXPECT_EQ(music->Selected->currentRow(), c.highlighted);
        // Qt keeps the current row and the selected items apart, so both are checked; one can be
        // right while the other is stale.
        EXPECT_EQ(highlightedRows(music->Selected), highlightedList(c.highlighted));
    }
}

TEST_F(SelectionTest, RemovingFromTheRandomListAsksAndLeavesNothingHighlighted)
{
    // The random list is hidden in the Specific and Track Range modes, so Random has to be chosen
    // before it can be clicked.
    music->Random->click();
    struct Case {
        int answer;
        std::vector<int> left;
    };
    const Case cases[] = { { kIdNo, { 6, 8, 10 } }, { kIdYes, { 6, 10 } } };
    for (const auto& c : cases) {
        s.boxes.clear();
        setRandomTracks({ 6, 8, 10 });
        s.boxes.answer(c.answer);
        // Row 1 is track 8, the middle one, so a yes leaves 6 and 10.
        doubleClick(music->RandomTracks, 1);
        ASSERT_EQ(s.boxes.shown().size(), 1u);
        EXPECT_EQ(s.boxes.shown()[0].text,
            "Delete Track  " + line(8) + "  from the 'Random Track' list?");
        EXPECT_EQ(s.boxes.shown()[0].title, "Vantrak 2.0 - Delete This Random Track?");
        EXPECT_EQ(tracksOf(music->RandomTracks), c.left);
        // The highlight is checked only after a removal. Unlike the Selected list, this one keeps
        // none, even though a track followed the removed one.
        if (c.answer == kIdYes) {
            EXPECT_EQ(music->RandomTracks->currentRow(), -1);
            EXPECT_EQ(highlightedRows(music->RandomTracks), std::vector<int> {});
        }
    }
}

TEST_F(SelectionTest, ARangeBoxSelectsItsWholeTextOnFocus)
{
    music->TrackRange->click();
    EXPECT_EQ(music->FromTrack->text(), "1");
    EXPECT_EQ(music->ToTrack->text(), "1");
    for (QLineEdit* box : { music->FromTrack, music->ToTrack }) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setText("12");
        // Starts without a selection, so that the selected text found afterwards comes from the
        // focus event.
        box->deselect();
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        // Sent straight to the box, so the result does not depend on the window being active on
        // the desktop.
        QApplication::sendEvent(box, &focus);
        EXPECT_EQ(box->selectedText(), "12");
    }
}

} // namespace
} // namespace vantrak::test
