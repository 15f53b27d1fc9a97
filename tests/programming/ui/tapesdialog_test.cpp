/*
 * Tests the tape length dialog by itself, without the main window's logic. It is built from the
 * current length, the selection option, the total in seconds and a busy pointer; from these come
 * the checked button and the heading. A test then acts on the controls and reads chosenLength and
 * the dialog's result, which have to agree: a length with Accepted, none with Rejected.
 */
#include "platform/ui/busypointer.h"
#include "platform/ui/dialogsupport.h"
#include "programming/fittotape.h"
#include "programming/ui/tapesdialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

class TapesDialogTest : public ::testing::Test {
protected:
    // Shows the dialog with show() and not exec(), so the test goes on with the dialog open and
    // can work its controls directly.
    std::unique_ptr<TapesDialog> make(std::optional<TapeLength> current,
        SelectionOption option = SelectionOption::Specific, long total = 0)
    {
        auto dialog = std::make_unique<TapesDialog>(current, option, total, pointer);
        dialog->show();
        return dialog;
    }

    // Lives in the fixture, so it outlasts the dialogs that are handed a reference to it.
    RecordingBusyPointer pointer;
};

TEST_F(TapesDialogTest, ControlsCarryTheirNamesAndCaptions)
{
    const auto dialog = make(TapeLength::Thirty);
    EXPECT_EQ(dialog->objectName(), "Tapes");
    EXPECT_EQ(dialog->windowTitle(), "Tape Lengths");
    struct Case {
        QWidget* control;
        const char* name;
        QString caption;
    };
    // The heading's text depends on the option and the total, so this table takes it from the
    // dialog itself; its wording is compared in the heading test below.
    const Case cases[] = {
        { dialog->Thirty, "Thirty", "&30 Minutes" },
        { dialog->FortyFive, "FortyFive", "&45 Minutes" },
        { dialog->Sixty, "Sixty", "&60 Minutes" },
        { dialog->OK, "OK", "&OK" },
        { dialog->Cancel, "Cancel", "&Cancel" },
        { dialog->Heading, "Heading", dialog->Heading->text() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->objectName(), c.name);
        EXPECT_EQ(c.control->accessibleDescription(), c.name);
        // Read as a property, because labels and buttons have no common class with a text()
        // method.
        EXPECT_EQ(c.control->property("text").toString(), c.caption);
    }
    // The default button is the one Enter presses, so Enter accepts the length shown.
    EXPECT_TRUE(dialog->OK->isDefault());
}

TEST_F(TapesDialogTest, StartsFromTheLengthChosenBefore)
{
    struct Case {
        const char* name;
        // Without a value no length has been chosen yet, and then none of the three buttons may be
        // checked.
        std::optional<TapeLength> current;
        bool thirty, fortyFive, sixty;
    };
    const Case cases[] = {
        { "thirty", TapeLength::Thirty, true, false, false },
        { "forty_five", TapeLength::FortyFive, false, true, false },
        { "sixty", TapeLength::Sixty, false, false, true },
        { "none", std::nullopt, false, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made busy anew for every case, so that the idle pointer found at the end is the work of
        // this dialog and not of the one before.
        pointer.setBusy(true);
        const auto dialog = make(c.current);
        EXPECT_EQ(dialog->Thirty->isChecked(), c.thirty);
        EXPECT_EQ(dialog->FortyFive->isChecked(), c.fortyFive);
        EXPECT_EQ(dialog->Sixty->isChecked(), c.sixty);
        EXPECT_FALSE(pointer.isBusy());
    }
}

TEST_F(TapesDialogTest, HeadingNamesTheListAndItsTotal)
{
    struct Case {
        SelectionOption option;
        long total;
        QString heading;
    };
    // The total is split into whole minutes and the rest: 1870 = 31 * 60 + 10, and 2700 = 45 * 60
    // + 0. Zero parts are written out, and the words stay in the plural.
    const Case cases[] = {
        { SelectionOption::Specific, 1870,
            "Your Selected Tracks now total approximately: \n31 Minutes, 10 Seconds!\n\n"
            "Choose a tape length:" },
        { SelectionOption::Random, 2700,
            "Your Random Tracks now total approximately: \n45 Minutes, 0 Seconds!\n\n"
            "Choose a tape length:" },
        { SelectionOption::TrackRange, 0,
            "Your Range of Tracks now total approximately: \n0 Minutes, 0 Seconds!\n\n"
            "Choose a tape length:" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading.toStdString());
        const auto dialog = make(TapeLength::Thirty, c.option, c.total);
        EXPECT_EQ(dialog->Heading->text(), c.heading);
    }
}

TEST_F(TapesDialogTest, OkGivesTheChosenLengthAndCancelNone)
{
    struct Case {
        const char* name;
        std::function<void(TapesDialog&)> act;
        std::optional<TapeLength> chosen;
        int result;
    };
    // All cases start at 30 minutes. OK without a change gives that length back; Cancel and Escape
    // give none, even after another button was clicked, so the caller can tell a cancelled dialog
    // from one that confirmed the old length.
    const Case cases[] = {
        { "ok_unchanged", [](TapesDialog& d) { d.OK->click(); }, TapeLength::Thirty,
            QDialog::Accepted },
        { "ok_sixty",
            [](TapesDialog& d) {
                d.Sixty->click();
                d.OK->click();
            },
            TapeLength::Sixty, QDialog::Accepted },
        { "cancel_after_choosing",
            [](TapesDialog& d) {
                d.Sixty->click();
                d.Cancel->click();
            },
            std::nullopt, QDialog::Rejected },
        { "escape",
            [](TapesDialog& d) {
                d.FortyFive->click();
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                // Sent to the dialog itself, since QDialog turns Escape into a rejection.
                QApplication::sendEvent(&d, &escape);
            },
            std::nullopt, QDialog::Rejected },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dialog = make(TapeLength::Thirty);
        c.act(*dialog);
        EXPECT_EQ(dialog->chosenLength(), c.chosen);
        EXPECT_EQ(dialog->result(), c.result);
        EXPECT_TRUE(dialog->isHidden());
    }
}

TEST_F(TapesDialogTest, OpensInTheMiddleOfTheMainWindow)
{
    // Never shown, so it has no window frame yet and its frame geometry is the rectangle set here.
    // The dialog is not shown either: it takes its place on construction.
    QWidget main;
    main.setGeometry(300, 100, 640, 900);
    const TapesDialog dialog(TapeLength::Sixty, SelectionOption::Specific, 0, pointer, &main);
    const QRect outer = main.frameGeometry();
    const QRect box = dialog.frameGeometry();
    // Each half is rounded down by itself, which can differ by one from halving the difference.
    // For a box 301 high: 100 + 450 - 150 = 400, whereas 100 + (900 - 301) / 2 gives 399.
    EXPECT_EQ(box.top(), outer.top() + outer.height() / 2 - box.height() / 2);
    EXPECT_EQ(box.left(), outer.left() + outer.width() / 2 - box.width() / 2);
}

} // namespace
} // namespace vantrak
