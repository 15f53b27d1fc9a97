/*
 * Drives the random-track criteria dialog through its own widgets and checks what it shows, asks
 * and reports back. Most tests build a RandDialog directly from two list lengths and act on its
 * buttons and count field; where the result matters they read outcome(). The last two go through
 * RandForm, which keeps one dialog between showings until it is unloaded and carries the outcome
 * over into its state. Message boxes, dialog runs and the busy pointer come from one
 * ScriptedServices object, so an answer or a dialog script has to be queued before the click, text
 * change or Show that uses it.
 */
#include "platform/ui/busypointer.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/messageboxes.h"
#include "programming/ui/randdialog.h"
#include "programming/ui/randform.h"
#include "support/accessible.h"
#include "support/scripted.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

// Compared in full with the text of the box, so a change of wording in the dialog has to be made
// here too.
const QString kDuplicatesWarning
    = "Even though you have selected 'No Duplicates,' your selected track list has more "
      "selections than the CD has tracks, so there will, in fact, be duplicates!\n\n"
      "Is this what you want to do?";

// The count is taken as text because the tests pass the same string they put into MaxCnt, such as
// "40".
QString resetQuestion(const QString& count)
{
    return "Vantrak can ony save 30 Selections and you have chosen " + count
        + " tracks.  If you try to save these, only the first 30 will be saved.\n\n"
          "Do you want me to reset the count to 30?";
}

// Tests keep their dialog in a local variable, so it is destroyed before the boxes and pointer in
// `s` that it was built with.
class RandDialogTest : public ::testing::Test {
protected:
    // Takes the random list's length first and the disc's track list second, the order RandLoad
    // expects; swapping them changes which option the dialog opens with.
    std::unique_ptr<RandDialog> make(std::size_t randomTracks, std::size_t trackList)
    {
        auto dialog = std::make_unique<RandDialog>(
            RandLoad { randomTracks, trackList }, s.boxes, s.pointer);
        // show() returns at once, unlike a modal run, so the test itself can click. Without it
        // isVisible() would be false for each control and the visibility checks would mean
        // nothing.
        dialog->show();
        return dialog;
    }

    ScriptedServices s;
};

TEST_F(RandDialogTest, ControlsCarryTheirNamesAndCaptions)
{
    // With no random list the count defaults to the 12 tracks of the disc, which is where the "12"
    // expected of MaxCnt comes from.
    const auto dialog = make(0, 12);
    EXPECT_EQ(dialog->objectName(), "Rand");
    EXPECT_EQ(dialog->windowTitle(), "Random Track Criteria");
    struct Case {
        QWidget* control;
        const char* name;
        QString caption;
    };
    const Case cases[] = {
        { dialog->Dups, "Dups", "&Allow Duplicate Tracks" },
        { dialog->Unique, "Unique", "&Unique Tracks with NO Duplicates" },
        { dialog->Desc, "Desc", "Number of Random Tracks Desired (Only 1st 30 Saved!):" },
        { dialog->MaxCnt, "MaxCnt", "12" },
        { dialog->OK, "OK", "&OK" },
        { dialog->Cancel, "Cancel", "&Cancel" },
        { dialog->Help, "Help", "&Help" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->objectName(), c.name);
        EXPECT_EQ(c.control->accessibleDescription(), c.name);
        // QWidget has no text() of its own; reading the "text" property lets one loop cover
        // buttons, label and edit field alike.
        EXPECT_EQ(c.control->property("text").toString(), c.caption);
    }
    EXPECT_TRUE(dialog->OK->isDefault());
}

// A random list that already has entries makes the dialog open on Dups with that list's length as
// the count: 7 entries give "7", and the 12 tracks are ignored. With an empty random list it opens
// on Unique, and the hidden count holds the track list's length, even when that is 0.
TEST_F(RandDialogTest, LoadDefaultsFollowTheLists)
{
    struct Case {
        const char* name;
        std::size_t randomTracks;
        std::size_t trackList;
        bool dups;
        QString count;
    };
    const Case cases[] = {
        { "no_random_list", 0, 12, false, "12" },
        { "no_disc", 0, 0, false, "0" },
        { "random_list", 7, 12, true, "7" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made busy beforehand so that the check at the end of the loop proves that opening the
        // dialog clears the busy state.
        s.pointer.setBusy(true);
        const auto dialog = make(c.randomTracks, c.trackList);
        EXPECT_EQ(dialog->Dups->isChecked(), c.dups);
        EXPECT_EQ(dialog->Unique->isChecked(), !c.dups);
        EXPECT_EQ(dialog->MaxCnt->isVisible(), c.dups);
        EXPECT_EQ(dialog->MaxCnt->text(), c.count);
        // The count is preselected only where it is shown, so that typing replaces it.
        if (c.dups) {
            EXPECT_EQ(dialog->MaxCnt->selectedText(), c.count);
        }
        EXPECT_FALSE(s.pointer.isBusy());
    }
}

TEST_F(RandDialogTest, OptionsShowAndHideTheCount)
{
    const auto dialog = make(0, 12);
    dialog->Dups->click();
    EXPECT_TRUE(dialog->MaxCnt->isVisible());
    EXPECT_EQ(dialog->MaxCnt->selectedText(), "12");
    EXPECT_EQ(dialog->focusWidget(), dialog->MaxCnt) << "typing goes straight into the count";
    // Going back to Unique hides the count again, which gives the click on the description below
    // something to change.
    dialog->Unique->click();
    EXPECT_FALSE(dialog->MaxCnt->isVisible());

    // A click on the count's description chooses duplicates.
    const QPointF inside(2, 2);
    // The button state differs between the two events as it does in Qt: a press lists the left
    // button among those held, a release no longer does.
    QMouseEvent press(QEvent::MouseButtonPress, inside, dialog->Desc->mapToGlobal(inside),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, dialog->Desc->mapToGlobal(inside),
        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(dialog->Desc, &press);
    QApplication::sendEvent(dialog->Desc, &release);
    EXPECT_TRUE(dialog->Dups->isChecked());
    EXPECT_TRUE(dialog->MaxCnt->isVisible());
}

// Screen readers and automation change an option through its accessibility toggle action,
// which clicks nothing: the count must come and go with the option all the same.
TEST_F(RandDialogTest, EachWayOfChoosingAnOptionShowsOrHidesTheCount)
{
    const auto dialog = make(0, 12);
    ASSERT_TRUE(dialog->Unique->isChecked());
    ASSERT_FALSE(dialog->MaxCnt->isVisible());
    struct Step {
        const char* name;
        QRadioButton* option;
        bool accessible; // else a click
        bool countShown;
    };
    // The steps share one dialog and build on each other: it starts on Unique, and each step picks
    // the option that is not checked at that moment. Reordering them could leave a step with
    // nothing to switch.
    const Step steps[] = {
        { "accessible Dups", dialog->Dups, true, true },
        { "accessible Unique", dialog->Unique, true, false },
        { "clicked Dups", dialog->Dups, false, true },
        { "accessible Unique after a click", dialog->Unique, true, false },
        { "accessible Dups again", dialog->Dups, true, true },
        { "clicked Unique", dialog->Unique, false, false },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Drops the selection left by an earlier step, so a selected "12" afterwards must come
        // from this one.
        dialog->MaxCnt->deselect();
        if (step.accessible)
            AccessibleToggle(step.option);
        else
            step.option->click();
        EXPECT_TRUE(step.option->isChecked());
        EXPECT_EQ(dialog->MaxCnt->isVisible(), step.countShown);
        if (step.countShown) {
            EXPECT_EQ(dialog->MaxCnt->selectedText(), "12");
            EXPECT_EQ(dialog->focusWidget(), dialog->MaxCnt);
        }
    }
}

// The limit acts as soon as the text changes, without waiting for OK.
TEST_F(RandDialogTest, MoreThanNinetyNineIsCutBackAtOnce)
{
    struct Case {
        QString typed;
        bool refused;
    };
    // "99.5" is refused although its whole part is 99, so the fraction takes part in the
    // comparison. "99" is the highest value accepted, and text that is no number passes here
    // without a box.
    const Case cases[]
        = { { "150", true }, { "100", true }, { "99.5", true }, { "99", false }, { "x", false } };
    const auto dialog = make(5, 12);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        s.boxes.clear();
        // The box opens inside setText, so its answer has to be waiting before that call.
        if (c.refused)
            s.boxes.answer(kIdOk);
        dialog->MaxCnt->setText(c.typed);
        if (!c.refused) {
            EXPECT_TRUE(s.boxes.shown().empty());
            EXPECT_EQ(dialog->MaxCnt->text(), c.typed);
            continue;
        }
        // Cutting the text back to "99" is itself a text change; exactly one box shows that it
        // does not ask a second time.
        ASSERT_EQ(s.boxes.shown().size(), 1u);
        EXPECT_EQ(
            s.boxes.shown()[0].text, "You can't have more than 99 Random Tracks! (Get Real!)");
        EXPECT_EQ(s.boxes.shown()[0].title, "Vantrak 2.0 says...NO CAN DO!");
        EXPECT_EQ(s.boxes.shown()[0].style, kMbIconCritical);
        EXPECT_EQ(dialog->MaxCnt->text(), "99");
        EXPECT_EQ(dialog->MaxCnt->selectedText(), "99");
    }
}

// One press of OK: the state of the dialog before it and the outcome after it. `answer` is used
// only when `question` is filled; an empty `newCount` means the outcome carries no count, and
// `hidden` is false where the dialog must stay open.
struct OkCase {
    const char* name;
    bool dups;
    QString count;
    RandOpening opening;
    QString question; // empty: none asked
    int answer;
    int result;
    std::optional<int> newCount;
    bool hidden;
};

// Each option has its own question. Unique asks only when drawing from a Selected list longer than
// the disc; Dups asks only for a count above 30.
TEST_F(RandDialogTest, OkAsksWhereNeededAndHidesWithTheOutcome)
{
    // The flag says whether the draw is from the Selected list, followed by that list's length and
    // the disc's track count. fromDisc has 20 selected against 12 tracks and still gives no
    // warning, because the flag is off. The other two sit on either side of the limit: 13 against
    // 12 warns, 12 against 12 does not.
    const RandOpening fromDisc { false, 20, 12 };
    const RandOpening jumbleLong { true, 13, 12 };
    const RandOpening jumbleFits { true, 12, 12 };
    // Typed counts become whole numbers: "7.5" gives 8 and "many" gives 0. For "40", Yes cuts the
    // count to 30, No keeps 40, and Cancel leaves the dialog open with no count in the outcome.
    const OkCase cases[] = {
        { "unique", false, "12", fromDisc, {}, 0, kCriteriaUnique, std::nullopt, true },
        { "unique_jumble_fits", false, "12", jumbleFits, {}, 0, kCriteriaUnique, std::nullopt,
            true },
        { "duplicates_warning_yes", false, "12", jumbleLong, kDuplicatesWarning, kIdYes,
            kCriteriaUnique, std::nullopt, true },
        { "duplicates_warning_no", false, "12", jumbleLong, kDuplicatesWarning, kIdNo,
            kCriteriaCancelled, std::nullopt, true },
        { "dups_20", true, "20", fromDisc, {}, 0, kCriteriaDuplicates, 20, true },
        { "dups_rounded", true, "7.5", fromDisc, {}, 0, kCriteriaDuplicates, 8, true },
        { "dups_not_a_number", true, "many", fromDisc, {}, 0, kCriteriaDuplicates, 0, true },
        { "dups_30_asks_nothing", true, "30", fromDisc, {}, 0, kCriteriaDuplicates, 30, true },
        { "dups_40_reset", true, "40", fromDisc, resetQuestion("40"), kIdYes, kCriteriaDuplicates,
            30, true },
        { "dups_40_keep", true, "40", fromDisc, resetQuestion("40"), kIdNo, kCriteriaDuplicates, 40,
            true },
        { "dups_40_cancel_stays_open", true, "40", fromDisc, resetQuestion("40"), kIdCancel,
            kCriteriaDuplicates, std::nullopt, false },
        // Duplicates allowed: a long Selected list is no reason to warn.
        { "dups_jumble_long", true, "13", jumbleLong, {}, 0, kCriteriaDuplicates, 13, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.boxes.clear();
        const auto dialog = make(0, 12);
        (c.dups ? dialog->Dups : dialog->Unique)->click();
        dialog->MaxCnt->setText(c.count);
        // The opening is separate from the load values given to make() and must be set before OK
        // is clicked, since OK decides from it whether to warn.
        dialog->setOpening(c.opening);
        if (!c.question.isEmpty())
            s.boxes.answer(c.answer);
        dialog->OK->click();

        if (c.question.isEmpty()) {
            EXPECT_TRUE(s.boxes.shown().empty());
        } else {
            ASSERT_EQ(s.boxes.shown().size(), 1u);
            EXPECT_EQ(s.boxes.shown()[0].text, c.question);
            // The reset question has a Cancel button that returns to the dialog; the duplicates
            // warning has only Yes and No, and there No cancels the criteria.
            EXPECT_EQ(s.boxes.shown()[0].style,
                c.dups ? kMbYesNoCancel + kMbIconQuestion : kMbYesNo + kMbIconQuestion);
            EXPECT_EQ(s.boxes.shown()[0].title, messageBoxTitle({}));
        }
        EXPECT_EQ(dialog->outcome().result, c.result);
        EXPECT_EQ(dialog->outcome().count, c.newCount);
        EXPECT_EQ(dialog->isHidden(), c.hidden);
    }
}

TEST_F(RandDialogTest, CancelEscapeAndTheCloseButtonAllCancel)
{
    struct Case {
        const char* name;
        std::function<void(RandDialog&)> act;
    };
    const Case cases[] = {
        { "cancel_button", [](RandDialog& d) { d.Cancel->click(); } },
        { "escape",
            [](RandDialog& d) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&d, &escape);
            } },
        { "close_button", [](RandDialog& d) { d.close(); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Three entries in the random list open the dialog on Dups, so the OK below reports
        // kCriteriaDuplicates with a count that the cancel then has to wipe.
        const auto dialog = make(3, 12);
        // An earlier OK must not shine through.
        dialog->OK->click();
        ASSERT_EQ(dialog->outcome().result, kCriteriaDuplicates);
        // OK has hidden the dialog. Showing it again makes the final isHidden() check speak for
        // the cancelling action.
        dialog->show();
        c.act(*dialog);
        EXPECT_EQ(dialog->outcome().result, kCriteriaCancelled);
        EXPECT_EQ(dialog->outcome().count, std::nullopt);
        EXPECT_TRUE(dialog->isHidden());
    }
}

TEST_F(RandDialogTest, HelpButtonAndF1AskForHelp)
{
    const auto dialog = make(0, 12);
    int asked = 0;
    QObject::connect(dialog.get(), &RandDialog::helpRequested, [&] { ++asked; });
    dialog->Help->click();
    EXPECT_EQ(asked, 1);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &f1);
    EXPECT_EQ(asked, 2);
    // Asking for help must leave the dialog open, unlike OK and Cancel.
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(RandDialogTest, OpensInTheMiddleOfTheMainWindow)
{
    QWidget main;
    main.setGeometry(200, 150, 800, 600);
    // Built without make() because it needs a parent, and never shown: the position has to be set
    // by the time the constructor returns.
    const RandDialog dialog(RandLoad { 0, 12 }, s.boxes, s.pointer, &main);
    const QRect outer = main.frameGeometry();
    const QRect box = dialog.frameGeometry();
    // The halves are integer divisions done separately. With the main window at left 200 and 800
    // wide, a box 301 wide belongs at 200 + 400 - 150 = 450.
    EXPECT_EQ(box.top(), outer.top() + outer.height() / 2 - box.height() / 2);
    EXPECT_EQ(box.left(), outer.left() + outer.width() / 2 - box.width() / 2);
}

// Rand kept between showings shows what it was left with; unloaded, it loads afresh.
TEST_F(RandDialogTest, AKeptDialogSkipsItsLoadStepsAndAnUnloadedOneRunsThem)
{
    QWidget main;
    RandForm form(s.boxes, s.dialogs, s.pointer, &main);
    // The script plays the user while Show runs the dialog, so it has to be queued first. It
    // receives a plain QDialog; the unchecked cast relies on RandForm showing a RandDialog.
    s.dialogs.script("Rand", [](QDialog& d) {
        auto& rand = static_cast<RandDialog&>(d);
        rand.Dups->click();
        rand.MaxCnt->setText("25");
        rand.OK->click();
    });
    // After the load values come the length of the Selected list, 3, and the disc's track count,
    // 12.
    form.Show(RandLoad { 0, 12 }, 3, 12);
    EXPECT_EQ(form.state().RandomCriteriaResult, kCriteriaDuplicates);
    EXPECT_EQ(form.state().RandomCount, 25);
    ASSERT_NE(form.dialog(), nullptr);

    // Copied out during the showing, so the checks can follow once Show has returned.
    QString countShown;
    bool dupsShown = false;
    s.dialogs.script("Rand", [&](QDialog& d) {
        auto& rand = static_cast<RandDialog&>(d);
        countShown = rand.MaxCnt->text();
        dupsShown = rand.Dups->isChecked();
        rand.Cancel->click();
    });
    // Fresh load values would give unique tracks and a count of 12.
    form.Show(RandLoad { 0, 12 }, 3, 12);
    EXPECT_EQ(countShown, "25");
    EXPECT_TRUE(dupsShown);
    // A cancelled showing replaces the result but leaves RandomCount at the 25 accepted before, so
    // the count is only meaningful together with the result.
    EXPECT_EQ(form.state().RandomCriteriaResult, kCriteriaCancelled);
    EXPECT_EQ(form.state().RandomCount, 25);

    // Unload drops the dialog together with the "25" and Dups left in it; the next Show has to
    // build a new one from its load values.
    form.Unload();
    EXPECT_EQ(form.dialog(), nullptr);
    s.dialogs.script("Rand", [&](QDialog& d) {
        auto& rand = static_cast<RandDialog&>(d);
        countShown = rand.MaxCnt->text();
        dupsShown = rand.Dups->isChecked();
        rand.OK->click();
    });
    form.Show(RandLoad { 0, 12 }, 3, 12);
    EXPECT_EQ(countShown, "12");
    EXPECT_FALSE(dupsShown);
    EXPECT_EQ(form.state().RandomCriteriaResult, kCriteriaUnique);
    EXPECT_TRUE(s.dialogs.allScriptsUsed());
}

TEST_F(RandDialogTest, OkReadsTheOpeningTheFormWasShownWith)
{
    // Both showings pass the same lengths, 15 selected against 12 tracks. Only RandomFromSelected
    // changes, so the warning in the second proves that the flag is read afresh for each Show and
    // not just when the dialog is built.
    QWidget main;
    RandForm form(s.boxes, s.dialogs, s.pointer, &main);
    const auto pressOk = [](QDialog& d) { static_cast<RandDialog&>(d).OK->click(); };

    // Completely Random: a Selected list longer than the disc is no concern.
    form.state().RandomFromSelected = false;
    s.dialogs.script("Rand", pressOk);
    form.Show(RandLoad { 0, 12 }, 15, 12);
    EXPECT_TRUE(s.boxes.shown().empty());
    EXPECT_EQ(form.state().RandomCriteriaResult, kCriteriaUnique);

    // Jumble Selected on the same, still loaded dialog: the warning, answered No.
    form.state().RandomFromSelected = true;
    s.dialogs.script("Rand", pressOk);
    s.boxes.answer(kIdNo);
    form.Show(RandLoad { 0, 12 }, 15, 12);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].text, kDuplicatesWarning);
    EXPECT_EQ(form.state().RandomCriteriaResult, kCriteriaCancelled);
}

} // namespace
} // namespace vantrak
