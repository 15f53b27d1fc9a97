/*
 * Puts the controller selection dialog through its paces with the fixture's scripted services,
 * checking what it shows, what it writes to the settings and what it leaves in m_result. The
 * dialog is shown without a modal loop, so a test picks a file or types into AppName, calls a
 * click handler directly and looks at the outcome straight after. Load App merely records an
 * action for the caller to carry out, while Load and Save starts the program itself, waits for its
 * window and stores what it found. Where a message box is expected, its answer is queued before
 * the handler runs.
 */
#include "controller_fixture.h"
#include "shell/controllerfiles.h"
#include "shell/help.h"
#include "shell/ui/controllerdialog.h"
#include "shell/ui/controllerlists.h"
#include "shell/ui/helpkeys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantrak {
namespace {

class ControllerDialogTest : public ControllerFixture {
protected:
    // The search path is handed in, so what the dialog offers does not hang on the programs
    // installed on the machine. Using show() returns at once, which lets a test call handlers and
    // then ask isVisible() whether they closed the dialog.
    std::unique_ptr<ControllerDialog> open(const QString& searchPath = "")
    {
        auto dialog = std::make_unique<ControllerDialog>(m_services, m_result, nullptr, searchPath);
        dialog->show();
        return dialog;
    }
    // A file that is not listed gives row -1 and stops here, before the selection is touched. The
    // assertion leaves just this helper, so the calling test runs on with the failure recorded.
    void choose(ControllerDialog& dialog, const QString& file)
    {
        const int row = dialog.Files->entries().indexOf(file);
        ASSERT_GE(row, 0) << file.toStdString();
        dialog.Files->setCurrentRow(row);
    }
};

// The geometry holds at the 96 dpi the fixture sets. The expected place over the player works out
// in twips: x is 1000 + 60 + (8880 - 6210) / 2 = 2395, where 6210 is the dialog's width, and y is
// 2000 + 60 + 600 + 50 = 2710.
TEST_F(ControllerDialogTest, IsLaidOutAsDesigned)
{
    const auto dialog = open();
    EXPECT_EQ(dialog->objectName(), "CONTROL");
    EXPECT_EQ(dialog->windowTitle(), "Vantrak - CD Controller Selection");
    EXPECT_EQ(dialog->size(), QSize(414, 153)); // 6210 x 2295 twips at 15 twips a pixel
    EXPECT_EQ(dialog->Caption->text(), "Path and Name of CD Controller:");
    EXPECT_EQ(dialog->Caption->pos(), QPoint(11, 8));

    struct Control {
        QWidget* widget;
        const char* name;
        QRect pixels;
        const char* caption;
    };
    const Control controls[] = {
        { dialog->AppName, "AppName", { 11, 26, 268, 21 }, nullptr },
        { dialog->OK, "OK", { 288, 24, 118, 39 }, "&Load App" },
        { dialog->Files, "Files", { 11, 51, 124, 93 }, nullptr },
        { dialog->Dirs, "Dirs", { 143, 78, 134, 66 }, nullptr },
        { dialog->Save, "Save", { 289, 68, 117, 34 }, "Load and &Save" },
        { dialog->Cancel, "Cancel", { 289, 109, 117, 35 }, "&Cancel" },
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.widget->objectName(), c.name);
        EXPECT_EQ(c.widget->accessibleDescription(), c.name);
        EXPECT_EQ(c.widget->geometry(), c.pixels);
        // A null caption marks the controls that are not buttons. It also guards the cast, which
        // is valid for a QPushButton alone.
        if (c.caption) {
            EXPECT_EQ(static_cast<QPushButton*>(c.widget)->text(), c.caption);
        }
    }
    EXPECT_EQ(dialog->Drives->pos(), QPoint(142, 52));
    EXPECT_EQ(dialog->Drives->width(), 136);

    // Centred over the player's client area, just below its menu bar, as the player places it.
    EXPECT_EQ(ControllerDialog::positionOver({ 1000, 2000, 9000, 6000 }, { 8880, 5400 }),
        QPoint(1000 + 60 + 1335, 2000 + 60 + 600 + 50));
}

// The fixture has made its programs folder the current one. Of the three files in it, notes.txt is
// left out because it is not executable, and "mixer" comes before "Volume Tool" because the order
// ignores case; by character code the capital V would come first.
TEST_F(ControllerDialogTest, OpensOnAFreshSettingsFileInTheCurrentDirectory)
{
    const auto dialog = open();
    EXPECT_EQ(dialog->AppName->text(), "");
    EXPECT_EQ(dialog->Dirs->path(), QDir::currentPath());
    EXPECT_EQ(dialog->Drives->drive(), driveOf(QDir::currentPath()));
    EXPECT_EQ(dialog->Files->entries(), QStringList({ "mixer", "Volume Tool" }));
    EXPECT_EQ(dialog->Files->fileName(), "");
}

TEST_F(ControllerDialogTest, OffersAMixerFoundOnThePathWhenNothingIsSet)
{
    // An empty file is enough, since the search goes by name and execute permission and does not
    // run what it finds. The folder that does not exist comes first on the path and has to be
    // passed over.
    QTemporaryDir bin;
    QFile mixer(QDir(bin.path()).filePath("pavucontrol"));
    ASSERT_TRUE(mixer.open(QIODevice::WriteOnly));
    mixer.close();
    mixer.setPermissions(mixer.permissions() | QFileDevice::ExeOwner);

    const auto dialog = open("/nonexistent:" + bin.path());
    // The temporary folder may be reached through a symbolic link, so the expected path is the
    // canonical one.
    EXPECT_EQ(dialog->Dirs->path(), QDir(bin.path()).canonicalPath());
    EXPECT_EQ(dialog->Files->fileName(), "pavucontrol");
    EXPECT_EQ(dialog->AppName->text(), QDir(bin.path()).canonicalPath() + "/pavucontrol");

    // Once a controller is set, the stored one is shown instead.
    ASSERT_TRUE(m_settings.write("Mixer", "Drive", driveOf(m_programs)));
    ASSERT_TRUE(m_settings.write("Mixer", "Dir", m_programs));
    ASSERT_TRUE(m_settings.write("Mixer", "File", "mixer"));
    ASSERT_TRUE(m_settings.write("Mixer", "AppName", program("mixer")));
    // The search path still leads to pavucontrol, so seeing "mixer" proves that the stored
    // controller takes precedence over the search.
    const auto again = open(bin.path());
    EXPECT_EQ(again->Files->fileName(), "mixer");
}

// AppName is stored with a path that does not match Dir and File, so the test shows that the
// stored text is displayed as it is and not rebuilt from the lists. The blank before the drive and
// those after the name must not get in the way.
TEST_F(ControllerDialogTest, ShowsTheStoredController)
{
    ASSERT_TRUE(m_settings.write("Mixer", "Drive", " " + driveOf(m_programs)));
    ASSERT_TRUE(m_settings.write("Mixer", "Dir", m_programs));
    ASSERT_TRUE(m_settings.write("Mixer", "File", "Volume Tool"));
    ASSERT_TRUE(m_settings.write("Mixer", "AppName", "/usr/local/bin/typed by hand  "));
    // Moves away from the programs folder, so that Dirs can show it only by reading the settings.
    ASSERT_TRUE(QDir::setCurrent(m_home.path()));

    const auto dialog = open();
    EXPECT_EQ(dialog->Dirs->path(), m_programs);
    EXPECT_EQ(dialog->Files->fileName(), "Volume Tool");
    EXPECT_EQ(dialog->AppName->text(), "/usr/local/bin/typed by hand");
}

TEST_F(ControllerDialogTest, ListsFollowEachOther)
{
    const auto dialog = open();
    // The home folder contains the programs folder but no executable file, and folders do not
    // count as entries of Files.
    ASSERT_TRUE(dialog->Dirs->setPath(m_home.path()));
    EXPECT_TRUE(dialog->Files->entries().isEmpty());
    ASSERT_TRUE(dialog->Dirs->setPath(m_programs));
    EXPECT_EQ(dialog->Files->path(), m_programs);
    choose(*dialog, "Volume Tool");
    EXPECT_EQ(dialog->AppName->text(), m_programs + "/Volume Tool");

    // The drive opens its root folder.
    ASSERT_TRUE(dialog->Drives->setDrive(dialog->Drives->drive()));
    EXPECT_EQ(dialog->Dirs->path(), QDir::cleanPath(dialog->Drives->drive()));
    // A folder that does not exist is refused through the return value.
    EXPECT_FALSE(dialog->Dirs->setPath(m_home.filePath("absent")));
}

TEST_F(ControllerDialogTest, LoadAppWithNothingChosenSaysSo)
{
    const auto dialog = open();
    // Blanks count as nothing chosen. The dialog must then stay open with the action still
    // kControllerNothing, so that the caller has nothing to carry out.
    dialog->AppName->setText("   ");
    m_boxes.answer(kIdOk);
    dialog->OK_Click();
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text, "You have not chosen a program to execute!");
    EXPECT_EQ(m_boxes.shown()[0].style, 48);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(m_result.ControllerAction, kControllerNothing);
}

TEST_F(ControllerDialogTest, LoadAppStartsAProgramThatIsNotRunning)
{
    const auto dialog = open();
    choose(*dialog, "mixer");
    // Replaces the text that choosing the file put there. The blanks on both sides must be gone
    // from ControllerTarget, which is used as a program path.
    dialog->AppName->setText(" " + program("mixer") + "  ");
    dialog->OK_Click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(m_result.ControllerAction, kControllerStart);
    EXPECT_EQ(m_result.ControllerTarget, program("mixer"));
}

// Two windows share the stored class, and the wrong one was added first, so the title has to
// decide between them. For a running program ControllerTarget holds the window title instead of
// the program path.
TEST_F(ControllerDialogTest, LoadAppBringsBackARunningProgramByItsStoredWindow)
{
    storeController(m_programs, "mixer", "Pavucontrol", "Volume Control");
    m_windows.add("Pavucontrol", "Preferences");
    const WindowId main = m_windows.add("Pavucontrol", "Volume Control");
    m_windows.add("vantrak", "Vantrak 2.0");
    m_processes.setRunning(program("mixer"), true);

    const auto dialog = open();
    choose(*dialog, "mixer");
    dialog->OK_Click();
    EXPECT_EQ(m_result.ControllerAction, kControllerActivate);
    EXPECT_EQ(m_result.ControllerWindow, main);
    EXPECT_EQ(m_result.ControllerTarget, "Volume Control");
    EXPECT_TRUE(m_processes.started().empty());
}

// Saving learns the class and title from the window that opens after a start, so a program that
// already runs has to be closed first. The refusal must come before anything is started or
// written, and must leave the pointer normal.
TEST_F(ControllerDialogTest, LoadAndSaveRefusesWhileTheProgramRuns)
{
    m_processes.setRunning(program("mixer"), true);
    const auto dialog = open();
    choose(*dialog, "mixer");
    m_boxes.answer(kIdOk);
    dialog->Save_Click();
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text,
        "For the Save to be complete and correct, it cannot be running.  Please close the "
        "selected program, and try this procedure again!");
    EXPECT_EQ(m_boxes.shown()[0].style, 16);
    EXPECT_FALSE(m_pointer.isBusy());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(m_processes.started().empty());
    EXPECT_EQ(setting("AppName"), "<missing>");
}

// Unlike Load App, Save stays silent here: no answer is queued, and the fixture turns an
// unexpected box into a failure. No pointer change at all means the handler left before it began
// any work.
TEST_F(ControllerDialogTest, LoadAndSaveWithNothingChosenDoesNothing)
{
    const auto dialog = open();
    dialog->AppName->setText("  ");
    dialog->Save_Click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(m_processes.started().empty());
    EXPECT_EQ(m_pointer.changes(), 0);
}

// The first two flags steer the scripted desktop, while windowClass and title are the values
// expected in the settings afterwards. When opens is false, activates has no effect.
struct CaptureCase {
    const char* name;
    bool opens; // the program opens its window in time
    bool activates; // and the window manager makes it the active one
    const char* windowClass;
    const char* title;
};

class LoadAndSave : public ControllerDialogTest,
                    public testing::WithParamInterface<CaptureCase> { };

// "Load and &Save" starts the program, waits for its window and keeps what it learnt.
TEST_P(LoadAndSave, StoresTheWindowThatOpens)
{
    const CaptureCase& c = GetParam();
    // The player's window is active from the start, which makes it the one recorded when no other
    // turns up in time.
    const WindowId player = m_windows.add("vantrak", "Vantrak - CD Controller Selection");
    m_windows.setActive(player);
    // The start installs the wait hook, so the window appears during the wait and not before it. A
    // dialog that looked just once, right after starting the program, would miss it.
    m_processes.onStart = [&](const ScriptedProcesses::Started&) {
        if (!c.opens)
            return;
        // The window turns up a moment later, while the dialog waits.
        m_windows.onWait = [&](int) {
            const WindowId mixer = m_windows.add("Volume-tool", " Volume Tool 2.1");
            if (c.activates)
                m_windows.setActive(mixer);
            m_windows.onWait = nullptr;
        };
    };
    // The manual clock moves only when told to. Charging each wait to it lets the time limit run
    // out without any real delay.
    if (!c.opens)
        m_windows.onWait = [&](int timeout) { m_clock.advance(timeout); };

    const auto dialog = open();
    choose(*dialog, "Volume Tool");
    dialog->AppName->setText(program("Volume Tool") + "   ");
    const std::int64_t began = m_clock.nowMs();
    dialog->Save_Click();

    ASSERT_EQ(m_processes.started().size(), 1u);
    EXPECT_EQ(m_processes.started()[0].program, program("Volume Tool"));
    EXPECT_TRUE(m_processes.started()[0].arguments.isEmpty());
    EXPECT_GE(m_events.calls(), 1);
    EXPECT_LE(m_clock.nowMs() - began, kControllerWindowWaitMs);
    EXPECT_EQ(setting("AppName"), program("Volume Tool"));
    EXPECT_EQ(setting("File"), "Volume Tool");
    EXPECT_EQ(setting("Dir"), m_programs);
    EXPECT_EQ(setting("Drive"), driveOf(m_programs));
    // The scripted title begins with a blank that the expected one lacks, so the title has to be
    // trimmed on its way into the settings.
    EXPECT_EQ(setting("Class"), c.windowClass);
    EXPECT_EQ(setting("Title"), c.title);
    EXPECT_FALSE(m_pointer.isBusy());
    EXPECT_FALSE(dialog->isVisible());
    // The dialog has already started the program, so an action left here would make the caller
    // start it again.
    EXPECT_EQ(m_result.ControllerAction, kControllerNothing);
}

// The lambda turns the case names into test name suffixes, which may hold letters, digits and
// underscores but no blanks.
INSTANTIATE_TEST_SUITE_P(Windows, LoadAndSave,
    testing::Values(CaptureCase { "active", true, true, "Volume-tool", "Volume Tool 2.1" },
        CaptureCase { "opened_without_focus", true, false, "Volume-tool", "Volume Tool 2.1" },
        // Too slow: whatever is active when the wait runs out, here the dialog itself.
        CaptureCase { "too_slow", false, false, "vantrak", "Vantrak - CD Controller Selection" }),
    [](const auto& info) { return std::string(info.param.name); });

// The key goes to a child control, so the help has to work wherever the focus is, not just on the
// dialog itself. The engine is declared before the dialog and therefore outlives it.
TEST_F(ControllerDialogTest, F1OpensTheHelpContents)
{
    RecordingHelpEngine help;
    const auto dialog = open();
    installDialogHelp(*dialog, help);
    dialog->AppName->setFocus();
    pressF1(*dialog->AppName);
    ASSERT_EQ(help.requests().size(), 1u);
    EXPECT_EQ(help.requests()[0], (RecordingHelpEngine::Request { "TRAKVANS.hlp", 3 }));
}

} // namespace
} // namespace vantrak
