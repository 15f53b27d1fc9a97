/*
 * Drives the Change Track dialog with scripts in place of a user: run() opens it, lets the script
 * type and click, and returns the chosen track. The dialog gets the track count as the text of the
 * readout, not as a number, so it has to cope with "- - " too. Answers to message boxes are queued
 * beforehand in services.boxes, which also records what was shown. A refusal leaves the dialog
 * open, so a script that enters a wrong track must go on to cancel or correct it.
 */
#include "platform/ui/twips.h"
#include "player/ui/chgtrackdialog.h"
#include "player/ui/dialogchecks.h"
#include "support/scripted.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

struct ChgTrackTest : testing::Test {
    ScriptedServices services;

    // Runs the dialog with the script and returns the chosen track.
    std::optional<int> run(int goTo, const char* readOut, std::function<void(ChgTrack&)> script)
    {
        ChgTrack dialog(goTo, QString::fromLatin1(readOut), services.boxes);
        // Registered before the run, under the dialog's object name. The cast holds because the
        // dialog run below is a ChgTrack.
        services.dialogs.script(
            QStringLiteral("ChgTrack"), [&](QDialog& d) { script(static_cast<ChgTrack&>(d)); });
        const int result = services.dialogs.run(dialog);
        // Checked on each run: there is a chosen track exactly when the dialog was accepted, so
        // Cancel gives nullopt.
        EXPECT_EQ(result == QDialog::Accepted, dialog.chosenTrack().has_value());
        return dialog.chosenTrack();
    }
};

TEST_F(ChgTrackTest, ControlsAndCaptions)
{
    ChgTrack dialog(1, QStringLiteral("10"), services.boxes);
    EXPECT_EQ(dialog.objectName(), "ChgTrack");
    EXPECT_EQ(dialog.windowTitle(), "Change Track");
    ExpectControls(dialog,
        { { "Label1", "Go to the Beginning of Track:" }, { "Where", nullptr }, { "OK", "&OK" },
            { "Cancel", "&Cancel" } });
}

TEST_F(ChgTrackTest, OpensWithTheLastTrackSelected)
{
    run(7, "10", [](ChgTrack& d) {
        EXPECT_EQ(d.Where->text(), "7");
        EXPECT_EQ(d.Where->selectedText(), "7");
        d.Cancel->click();
    });
}

TEST_F(ChgTrackTest, OkAcceptsATrackOfTheDisc)
{
    struct Case {
        const char* name;
        const char* where;
        int track;
    };
    constexpr Case kCases[] = { { "first", "1", 1 }, { "fourth", "4", 4 }, { "last", "10", 10 } };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto track = run(1, "10", [&](ChgTrack& d) {
            d.Where->setText(QString::fromLatin1(c.where));
            d.OK->click();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(track, c.track);
    }
    // No answer was queued above, since a track of the disc is accepted without a message box.
    EXPECT_TRUE(services.boxes.shown().empty());
}

TEST_F(ChgTrackTest, OkRefusesOtherNumbersAndStaysOpen)
{
    struct Case {
        const char* name;
        const char* where;
        const char* readOut;
        const char* message;
    };
    // The upper bound in the message is the readout text as it stands. Without a disc that is "- -
    // ", and then even track 1 is refused.
    constexpr Case kCases[] = {
        { "beyond_the_disc", "12", "10", "You must pick a track from between 1 and 10!" },
        { "zero", "0", "10", "You must pick a track from between 1 and 10!" },
        { "letters", "abc", "10", "You must pick a track from between 1 and 10!" },
        { "no_disc", "1", "- - ", "You must pick a track from between 1 and - - !" },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the boxes of the row before are dropped; otherwise the
        // count of 1 below would be wrong from the second row on.
        services.boxes.clear();
        services.boxes.answer(kIdOk);
        // Opened at 3, so the "1" found after the refusal is put there by the dialog and is not
        // the opening value.
        const auto track = run(3, c.readOut, [&](ChgTrack& d) {
            d.Where->setText(QString::fromLatin1(c.where));
            d.OK->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.Where->text(), "1");
            EXPECT_EQ(d.Where->selectedText(), "1");
            d.Cancel->click();
        });
        EXPECT_EQ(track, std::nullopt);
        ASSERT_EQ(services.boxes.shown().size(), 1u);
        EXPECT_EQ(services.boxes.shown()[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(services.boxes.shown()[0].style, kMbIconCritical);
    }
}

TEST_F(ChgTrackTest, RefusedThenCorrected)
{
    // One answer is enough: 12 brings a message box, 9 does not.
    services.boxes.answer(kIdOk);
    const auto track = run(1, "10", [](ChgTrack& d) {
        d.Where->setText(QStringLiteral("12"));
        d.OK->click();
        d.Where->setText(QStringLiteral("9"));
        d.OK->click();
    });
    EXPECT_EQ(track, 9);
}

TEST_F(ChgTrackTest, OpensBelowTheMainWindowsTopLeft)
{
    // Fixes the scale so that the offsets are known. At 96 dpi a pixel is 1440 / 96 = 15 twips, so
    // 125 gives 8.3, rounded to 8, and 670 gives 44.7, rounded to 45.
    setLogicalDpiForTests(96);
    QWidget main;
    main.setGeometry(100, 50, 800, 600);
    ChgTrack dialog(1, QStringLiteral("10"), services.boxes, &main);
    // 125 and 670 twips at 96 dpi.
    EXPECT_EQ(dialog.pos(), main.frameGeometry().topLeft() + QPoint(8, 45));
    // The setting outlives this test, so it is put back for those that follow.
    setLogicalDpiForTests(0);
}

} // namespace
} // namespace vantrak
