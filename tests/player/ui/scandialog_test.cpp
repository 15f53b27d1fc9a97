/*
 * Checks the scan lock interval dialog on its own, without the main window: the option it opens
 * on, when the free seconds field shows, and the interval it hands back. An interval counts 940
 * for each approximate second, so the 5 second preset is 4700. Tests that need an answer queue a
 * script in ScriptedServices, run the dialog through it and then read chosenInterval(); the others
 * work on a dialog that was constructed but not run.
 */
#include "player/ui/dialogchecks.h"
#include "player/ui/scandialog.h"
#include "support/accessible.h"
#include "support/scripted.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(Scan, ControlsAndCaptions)
{
    Scan dialog(9400);
    EXPECT_EQ(dialog.objectName(), "Scan");
    EXPECT_EQ(dialog.windowTitle(), "Scan Lock Interval");
    ExpectControls(dialog,
        { { "One", "Approx. 5 Seconds" }, { "Three", "Approx. 10 Seconds" },
            { "Five", "Approx. 15 Seconds" }, { "Other", "Other Interval" },
            { "Label1", "Approx. Secs:" }, { "OtherTime", nullptr }, { "OK", "&OK" },
            { "Cancel", "&Cancel" }, { "Help", "&Help" } });
}

// A saved interval equal to a preset checks that preset, and another one checks Other with the
// seconds worked back: 18800 / 940 gives "20". Under a preset the hidden field holds 30, ready for
// a switch to Other. A zero interval is no preset, so it opens on Other with "0".
TEST(Scan, OpensOnTheSavedInterval)
{
    struct Case {
        const char* name;
        std::int32_t interval;
        const char* checked;
        const char* otherTime;
    };
    constexpr Case kCases[] = {
        { "five", 4700, "One", "30" },
        { "ten", 9400, "Three", "30" },
        { "fifteen", 14100, "Five", "30" },
        { "twenty_seconds", 20 * 940, "Other", "20" },
        { "never_saved", 0, "Other", "0" },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Scan dialog(c.interval);
        const bool other = QLatin1String(c.checked) == QLatin1String("Other");
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(QLatin1String(c.checked))->isChecked());
        EXPECT_EQ(dialog.OtherTime->text(), QLatin1String(c.otherTime));
        // The dialog is not on screen here, so isVisible() would be false for its children in
        // either case. isHidden() tells whether the control itself was hidden.
        EXPECT_EQ(dialog.OtherTime->isHidden(), !other);
        EXPECT_EQ(dialog.Label1->isHidden(), !other);
    }
}

// By a click, and by the accessibility toggle action that screen readers and automation use,
// which changes the option without clicking it.
TEST(Scan, OptionsShowOtherTimeOnlyForOther)
{
    for (const bool accessible : { false, true }) {
        SCOPED_TRACE(accessible ? "accessible toggle" : "click");
        Scan dialog(9400);
        struct Step {
            QRadioButton* option;
            bool shown;
        };
        // The dialog starts on Three, and Other comes before each preset, so every preset has a
        // shown field to hide.
        for (const auto& s : { Step { dialog.Other, true }, Step { dialog.One, false },
                 Step { dialog.Other, true }, Step { dialog.Five, false },
                 Step { dialog.Other, true }, Step { dialog.Three, false } }) {
            SCOPED_TRACE(s.option->objectName().toStdString());
            if (accessible)
                AccessibleToggle(s.option);
            else
                s.option->click();
            EXPECT_TRUE(s.option->isChecked());
            EXPECT_EQ(!dialog.OtherTime->isHidden(), s.shown);
            EXPECT_EQ(!dialog.Label1->isHidden(), s.shown);
        }
    }
}

// Typed seconds are multiplied by 940: "7" gives 6580 and "12" gives 11280. Text without a number
// gives 0, and choosing Other without typing uses the 30 already in the field, 28200.
TEST(Scan, OkGivesTheChosenInterval)
{
    struct Case {
        const char* name;
        std::int32_t start;
        const char* option;
        const char* otherTime; // typed when not null
        std::optional<std::int32_t> chosen;
    };
    // "twenty_kept" touches no option, so it shows that OK alone returns the interval the dialog
    // opened with.
    const Case kCases[] = {
        { "twenty_kept", 20 * 940, nullptr, nullptr, 18800 },
        { "preset_five", 9400, "One", nullptr, 4700 },
        { "preset_ten", 0, "Three", nullptr, 9400 },
        { "preset_fifteen", 0, "Five", nullptr, 14100 },
        { "other_typed", 9400, "Other", "7", 6580 },
        { "letters_only", 9400, "Other", "abc", 0 },
        { "other_left_at_30", 9400, "Other", nullptr, 28200 },
        { "typed_twelve", 0, "Other", "12", 11280 },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ScriptedServices services;
        Scan dialog(c.start);
        services.dialogs.script(QStringLiteral("Scan"), [&](QDialog& d) {
            auto& scan = static_cast<Scan&>(d);
            // The option goes first because picking Other is what brings the field into view. A
            // null option or text leaves that control as the dialog opened.
            if (c.option)
                scan.findChild<QRadioButton*>(QLatin1String(c.option))->click();
            if (c.otherTime)
                scan.OtherTime->setText(QLatin1String(c.otherTime));
            scan.OK->click();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(services.dialogs.run(dialog), QDialog::Accepted);
        EXPECT_EQ(dialog.chosenInterval(), c.chosen);
    }
}

// The script changes both the option and the text before cancelling, so an empty result shows the
// edits were dropped; 3 seconds would otherwise have come back as 2820.
TEST(Scan, CancelChangesNothing)
{
    ScriptedServices services;
    Scan dialog(9400);
    services.dialogs.script(QStringLiteral("Scan"), [](QDialog& d) {
        auto& scan = static_cast<Scan&>(d);
        scan.Other->click();
        scan.OtherTime->setText(QStringLiteral("3"));
        scan.Cancel->click();
    });
    EXPECT_EQ(services.dialogs.run(dialog), QDialog::Rejected);
    EXPECT_EQ(dialog.chosenInterval(), std::nullopt);
}

// The existing selection is cleared first, so the one found at the end must come from the focus
// event. processEvents() runs anything that the focus handling has queued before the selection is
// read.
TEST(Scan, EnteringOtherTimeSelectsItsText)
{
    Scan dialog(20 * 940);
    dialog.OtherTime->deselect();
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(dialog.OtherTime, &focus);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.OtherTime->selectedText(), "20");
}

// Help gives the dialog an F1 key press instead of opening anything itself, so the spy has to be
// watching before the click.
TEST(Scan, HelpPressesF1InTheDialog)
{
    Scan dialog(9400);
    HelpKeySpy spy(&dialog);
    dialog.Help->click();
    EXPECT_EQ(spy.presses(), 1);
}

} // namespace
} // namespace vantrak
