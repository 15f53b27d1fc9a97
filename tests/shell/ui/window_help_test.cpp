/*
 * Checks which help pages the main window and its dialogs ask for. One table lists the dialogs
 * with the action that opens each, and two tests walk it: one presses F1 inside the dialog, the
 * other clicks its Help button where there is one. Both read the requests from a recording engine
 * that is emptied before each round. The last test uses the program's own engine and looks at the
 * page its window shows.
 */
#include "shell/ui/aboutbox.h"
#include "shell/ui/controllerdialog.h"
#include "shell/ui/helpwindow.h"
#include "shellcommandsfixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace vantrak {
namespace {

using Request = RecordingHelpEngine::Request;
using Requests = std::vector<Request>;

class WindowHelpTest : public ShellCommandsTest { };

struct MainKeyCase {
    const char* name;
    Qt::Key key;
    Request request;
};

TEST_F(WindowHelpTest, TheHelpKeysOfTheMainWindowAskForTheirPages)
{
    const MainKeyCase cases[] = {
        { "F1_contents", Qt::Key_F1, contents() },
        { "F2_help_on_help", Qt::Key_F2, helpOnHelp() },
    };
    openWithDisc();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied in each round, since the comparison expects exactly one request.
        help.clear();
        pressKey(music.get(), c.key);
        EXPECT_EQ(help.requests(), Requests { c.request });
    }
}

// How each dialog the main window can open is opened.
struct DialogCase {
    const char* name;
    // The name the handler is scripted under, which must also match what the dialog service
    // reports as opened.
    const char* objectName;
    bool hasHelpButton;
    // Receives the window as an argument because the table is built before any test has one.
    std::function<void(Music&)> open;
};

const DialogCase kDialogs[] = {
    { "random_criteria", "Rand", true,
        [](Music& m) { m.trackProgramming().randomOrders().CompletelyRandom_Click(); } },
    { "tape_length", "Tapes", false,
        [](Music& m) { m.trackProgramming().tapeFit().TapeLength_Click(); } },
    { "change_track", "ChgTrack", false, [](Music& m) { m.menus.DoGoToIt->trigger(); } },
    { "seek_burst", "SeekSet", false, [](Music& m) { m.menus.DoSeekBurst->trigger(); } },
    { "scan_lock_interval", "Scan", true, [](Music& m) { m.menus.DoScanLockInt->trigger(); } },
    { "sensitivity", "Sens", true, [](Music& m) { m.menus.DoSensitivity->trigger(); } },
    { "controller_setup", "CONTROL", false, [](Music& m) { m.menus.DoControl->trigger(); } },
    { "about", "ABOUT", false, [](Music& m) { m.menus.DoAbout->trigger(); } },
};

TEST_F(WindowHelpTest, F1InEveryDialogOpensTheContents)
{
    openWithDisc();
    for (const auto& c : kDialogs) {
        SCOPED_TRACE(c.name);
        help.clear();
        Requests seen;
        s.dialogs.script(c.objectName, [&](QDialog& dialog) {
            pressKey(&dialog, Qt::Key_F1);
            // Copied while the dialog is open, so that only requests made by then count. If the
            // dialog never opens, the list stays empty and the comparison below fails.
            seen = help.requests();
            // The dialog is still there to go on with.
            EXPECT_TRUE(dialog.isVisible());
        });
        c.open(*music);
        // Dialogs and main window send the same command, 3, with file names that differ only in
        // letter case, so the two helpers aren't interchangeable.
        EXPECT_EQ(seen, Requests { dialogContents() });
        // The list of opened dialogs grows over the rounds; the last entry is this round's.
        EXPECT_EQ(s.dialogs.opened().back(), c.objectName);
    }
}

// The dialogs with a Help button: it does what F1 does there.
TEST_F(WindowHelpTest, HelpButtonsOpenTheContents)
{
    openWithDisc();
    for (const auto& c : kDialogs) {
        if (!c.hasHelpButton)
            continue;
        SCOPED_TRACE(c.name);
        help.clear();
        Requests seen;
        s.dialogs.script(c.objectName, [&](QDialog& dialog) {
            // findChild() matches the object name, not the caption on the button.
            auto* button = dialog.findChild<QPushButton*>("Help");
            ASSERT_NE(button, nullptr);
            button->click();
            seen = help.requests();
        });
        c.open(*music);
        EXPECT_EQ(seen, Requests { dialogContents() });
    }
}

TEST_F(WindowHelpTest, TheProgramsOwnHelpWindowShowsThePagesAsked)
{
    // Without scripted help: the window's own engine and its help window.
    startWithDisc();
    auto* engine = dynamic_cast<QtHelpEngine*>(&music->shellCommands().help());
    ASSERT_NE(engine, nullptr);
    // The help window is made on demand: there is none until the first help key is pressed.
    EXPECT_EQ(engine->window(), nullptr);

    pressKey(music.get(), Qt::Key_F1);
    ASSERT_NE(engine->window(), nullptr);
    EXPECT_TRUE(engine->window()->isVisible());
    EXPECT_EQ(engine->window()->page().toString(), "qrc:/help/TRAKVANs.html");

    pressKey(music.get(), Qt::Key_F2);
    EXPECT_EQ(engine->window()->page().toString(), "qrc:/help/helponhelp.html");
}

} // namespace
} // namespace vantrak
