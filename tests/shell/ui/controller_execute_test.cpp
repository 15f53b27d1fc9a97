/*
 * Checks the two commands behind the stored controller: ExecuteController, which goes by the
 * settings, and DoControl_Click, which opens the CONTROL dialog and then carries out the action
 * left in m_result. A test stores a class and title, puts windows on the scripted desktop and says
 * whether the program runs, and after that calls the command. The outcome shows as a restored
 * window, a recorded start or a message box. The last group has a real shell script running and
 * takes the instance count from the system, while starts are still just recorded.
 */
#include "controller_fixture.h"
#include "shell/ui/controllerdialog.h"
#include "shell/ui/controllerlists.h"

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QThread>
#include <csignal>

namespace vantrak {
namespace {

using ExecuteControllerTest = ControllerFixture;

// Nothing has been stored, so the command has to stop at the message. Two or more pointer changes
// show that it went busy and came back even on this early way out.
TEST_F(ExecuteControllerTest, SaysSoWhenNoControllerIsSet)
{
    m_boxes.answer(kIdOk);
    ExecuteController(m_services, m_result);
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text,
        "THE CD CONTROLLER HAS NOT BEEN SET YET!\n\nChoose 'CD Controller Setup...' from "
        "the 'File' Menu and tell me where your volume control is!");
    EXPECT_EQ(m_boxes.shown()[0].style, 48);
    EXPECT_TRUE(m_processes.started().empty());
    EXPECT_FALSE(m_pointer.isBusy());
    EXPECT_GE(m_pointer.changes(), 2);
}

// The members up to minimised describe the desktop before the command, and restored is the
// expected outcome. A null windowClass leaves out the window altogether, and windowTitle is then
// not used.
struct ExecuteCase {
    const char* name;
    bool running;
    const char* windowClass; // of the window on the desktop; null: none
    const char* windowTitle;
    bool minimised;
    bool restored; // else started
};

class ExecuteControllerCases : public ControllerFixture,
                               public testing::WithParamInterface<ExecuteCase> { };

TEST_P(ExecuteControllerCases, StartsOrRestoresTheController)
{
    const ExecuteCase& c = GetParam();
    // Class and title are stored with stray blanks that the window does not have, so matching must
    // ignore them.
    storeController(m_programs, "mixer", "  Pavucontrol ", " Volume Control");
    m_windows.add("vantrak", "Vantrak 2.0");
    // Stays kNoWindow when the case has no window, which is also the value then expected in
    // ControllerWindow.
    WindowId window = kNoWindow;
    if (c.windowClass)
        window = m_windows.add(c.windowClass, c.windowTitle, c.minimised);
    m_processes.setRunning(program("mixer"), c.running);

    ExecuteController(m_services, m_result);

    // Each branch also checks that the other action did not happen, so a command that both
    // restored and started would fail.
    if (c.restored) {
        EXPECT_EQ(m_windows.restored(), std::vector<WindowId> { window });
        EXPECT_TRUE(m_processes.started().empty());
    } else {
        EXPECT_TRUE(m_windows.restored().empty());
        ASSERT_EQ(m_processes.started().size(), 1u);
        EXPECT_EQ(m_processes.started()[0].program, program("mixer"));
    }
    if (c.running) {
        EXPECT_EQ(m_result.ControllerWindow, window);
    }
    EXPECT_FALSE(m_pointer.isBusy());
}

// A restore needs both a running program and a minimised window. In "not_running" a matching
// minimised window exists, yet the program is started. In "running_not_minimised" there is nothing
// to restore, so the command starts the program as well. The lower-case class in
// "running_minimised_new_title" also shows that classes are compared without regard to case.
INSTANTIATE_TEST_SUITE_P(Desktop, ExecuteControllerCases,
    testing::Values(
        ExecuteCase { "not_running", false, "Pavucontrol", "Volume Control", true, false },
        ExecuteCase { "running_minimised", true, "Pavucontrol", "Volume Control", true, true },
        ExecuteCase {
            "running_not_minimised", true, "Pavucontrol", "Volume Control", false, false },
        // The class alone finds a window whose title has changed since it was stored.
        ExecuteCase {
            "running_minimised_new_title", true, "pavucontrol", "Output Devices", true, true },
        ExecuteCase { "running_without_its_window", true, nullptr, nullptr, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExecuteControllerTest, AWindowWithoutAClassIsKnownByItsTitle)
{
    struct Case {
        const char* name;
        const char* storedTitle;
        bool restored;
    };
    const Case cases[] = {
        { "title stored", "Event Tester", true },
        { "nothing stored", "", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own desktop and processes, so windows, restores and starts of one
        // case cannot count in the next. The timer callback is null because ExecuteController gets
        // through these cases without it.
        ScriptedWindowSystem windows;
        ScriptedProcesses processes;
        ControllerServices services { m_settings, processes, windows, m_boxes, m_pointer, m_events,
            m_clock, m_dialogs, nullptr };
        storeController(m_programs, "mixer", "", c.storedTitle);
        // The window's class is empty, just like the stored one. With "Event Tester" stored, the
        // title identifies it; with no title stored either, two empty classes must not count as a
        // match, so the window stays minimised and the program is started.
        const WindowId window = windows.add("", "Event Tester", true);
        processes.setRunning(program("mixer"), true);
        ExecuteController(services, m_result);
        EXPECT_EQ(windows.restored().size(), c.restored ? 1u : 0u);
        EXPECT_EQ(windows.isMinimised(window), !c.restored);
        EXPECT_EQ(processes.started().size(), c.restored ? 0u : 1u);
    }
}

// The folder and file need not exist, since the scripted processes just record the start. The
// whole path must arrive as the program with an empty argument list; a command line put together
// for a shell would be split at the blanks and the semicolon.
TEST_F(ExecuteControllerTest, StartsAPathFullOfShellCharactersAsOneProgram)
{
    const QString dir = "/opt/my mixer; rm -rf ~";
    const QString file = "vol $(id) & `ctl` 'x'";
    storeController(dir, file, "", "");
    ExecuteController(m_services, m_result);
    ASSERT_EQ(m_processes.started().size(), 1u);
    EXPECT_EQ(m_processes.started()[0].program, dir + "/" + file);
    EXPECT_TRUE(m_processes.started()[0].arguments.isEmpty());
}

// The program runs but its window is not minimised, so the command takes the starting branch, and
// that start is made to fail. NotAProgram leads to the message about a changed setup, while
// NotFound passes without one.
TEST_F(ExecuteControllerTest, AFailedRestartTellsWhenTheSetupIsStale)
{
    struct Case {
        const char* name;
        StartFailure failure;
        bool message;
    };
    const Case cases[] = {
        { "not a program any more", StartFailure::NotAProgram, true },
        { "gone", StartFailure::NotFound, false },
    };
    storeController(m_programs, "mixer", "Pavucontrol", "Volume Control");
    m_windows.add("Pavucontrol", "Volume Control", false);
    m_processes.setRunning(program("mixer"), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.clear();
        m_processes.failStartsWith(c.failure);
        // An answer is queued just for the case that expects a box. In the silent case a box would
        // be reported as unexpected by the fixture.
        if (c.message)
            m_boxes.answer(kIdOk);
        ExecuteController(m_services, m_result);
        ASSERT_EQ(m_boxes.shown().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(m_boxes.shown()[0].text,
                "Something in your sound control has changed.  Please run Setup CD "
                "Controller from the File menu again!");
            EXPECT_EQ(m_boxes.shown()[0].style, 16);
        }
        EXPECT_FALSE(m_pointer.isBusy());
    }
}

// The setup command: CONTROL, then what it asked for, then Timer1 runs again.
class ControllerSetupTest : public ControllerFixture {
protected:
    // Lets the script play the user inside DoControl_Click, then checks what has to hold however
    // the dialog was left: the action is back to kControllerNothing and the timer callback ran
    // exactly once. m_timerEnabled is a running count, so a second call in the same test would
    // fail.
    void runSetup(std::function<void(ControllerDialog&)> script)
    {
        // The script must be registered before the command, because the dialog opens and closes
        // within that call. The cast relies on CONTROL being a ControllerDialog.
        m_dialogs.script("CONTROL",
            [script](QDialog& dialog) { script(static_cast<ControllerDialog&>(dialog)); });
        DoControl_Click(m_services, m_result, nullptr);
        EXPECT_TRUE(m_dialogs.allScriptsUsed());
        EXPECT_EQ(m_result.ControllerAction, kControllerNothing);
        EXPECT_EQ(m_timerEnabled, 1);
    }
};

// The dialog just records the start; the one start seen here is made by DoControl_Click after the
// dialog has closed.
TEST_F(ControllerSetupTest, LoadAppStartsTheChosenProgram)
{
    runSetup([&](ControllerDialog& dialog) {
        dialog.Files->setCurrentRow(dialog.Files->entries().indexOf("Volume Tool"));
        dialog.OK_Click();
    });
    ASSERT_EQ(m_processes.started().size(), 1u);
    EXPECT_EQ(m_processes.started()[0].program, program("Volume Tool"));
}

TEST_F(ControllerSetupTest, LoadAppActivatesTheRunningProgramsWindow)
{
    storeController(m_programs, "mixer", "Pavucontrol", "Volume Control");
    const WindowId mixer = m_windows.add("Pavucontrol", "Volume Control", true);
    m_windows.add("vantrak", "Vantrak 2.0");
    m_processes.setRunning(program("mixer"), true);
    runSetup([&](ControllerDialog& dialog) {
        dialog.Files->setCurrentRow(dialog.Files->entries().indexOf("mixer"));
        dialog.OK_Click();
    });
    EXPECT_EQ(m_windows.restored(), std::vector<WindowId> { mixer });
    EXPECT_FALSE(m_windows.isMinimised(mixer));
    EXPECT_TRUE(m_processes.started().empty());
}

// A window of the stored class is open, but under another title. The setup command must not settle
// for it and has to report the change, whereas ExecuteController accepts the class alone.
TEST_F(ControllerSetupTest, LoadAppSaysSoWhenTheWindowIsNotThere)
{
    storeController(m_programs, "mixer", "Pavucontrol", "Volume Control");
    m_windows.add("Pavucontrol", "Another Title");
    m_processes.setRunning(program("mixer"), true);
    m_boxes.answer(kIdOk);
    runSetup([&](ControllerDialog& dialog) {
        dialog.Files->setCurrentRow(dialog.Files->entries().indexOf("mixer"));
        dialog.OK_Click();
    });
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text,
        "Something in your sound control has changed.  Please run Setup CD Controller "
        "from the File menu again!");
    EXPECT_EQ(m_boxes.shown()[0].style, 16);
    EXPECT_TRUE(m_windows.restored().empty());
}

// Text was typed before cancelling, so the test shows that it is dropped. The settings file must
// not even exist, which means that opening the dialog writes nothing either.
TEST_F(ControllerSetupTest, CancelChangesNothing)
{
    runSetup([&](ControllerDialog& dialog) {
        dialog.AppName->setText(program("mixer"));
        dialog.Cancel_Click();
    });
    EXPECT_TRUE(m_processes.started().empty());
    EXPECT_FALSE(m_settings.exists());
}

TEST_F(ControllerSetupTest, SavedControllerIsThenExecuted)
{
    // Set up once, then run it from the menu: the user's whole road.
    m_processes.setStartsRun(true);
    // The window is there and active as soon as the program starts, so Save can record its class
    // and title without a wait being scripted.
    m_processes.onStart = [&](const ScriptedProcesses::Started&) {
        m_windows.setActive(m_windows.add("Volume-tool", "Volume Tool"));
    };
    runSetup([&](ControllerDialog& dialog) {
        dialog.Files->setCurrentRow(dialog.Files->entries().indexOf("Volume Tool"));
        dialog.Save_Click();
    });
    const WindowId window = m_windows.findByClass("Volume-tool");
    ASSERT_NE(window, kNoWindow);

    // Swaps the window for a new one, so that Execute has to find it by what was stored and not by
    // a remembered id. The new window is minimised because a window that is not would lead to
    // another start.
    m_windows.remove(window);
    m_windows.add("Volume-tool", "Volume Tool", true);
    ExecuteController(m_services, m_result);
    // The single start is the one made by Save, so Execute added none.
    EXPECT_EQ(m_processes.started().size(), 1u);
    ASSERT_EQ(m_windows.restored().size(), 1u);
    EXPECT_EQ(m_windows.className(m_windows.restored()[0]), "Volume-tool");
}

// A controller that is a shell script, really running: it runs as /bin/sh with the script as
// its argument, and the setup and the Execute command must see it running all the same. What
// runs is told by the system; what the commands start is only recorded, so that a command
// that does not see the script running shows it by starting it, not by a second copy.
class RunningScriptControllerTest : public ControllerFixture {
protected:
    // Splits the two halves of Processes: start() just notes the program, while instances() asks
    // the system. SetUp launches the script through the system member directly, which keeps that
    // launch out of the started list.
    class SeenRunning final : public Processes {
    public:
        StartResult start(const QString& program, const QStringList& /*arguments*/) override
        {
            started.push_back(program);
            return {};
        }
        int instances(const QString& program) const override { return system.instances(program); }
        SystemProcesses system;
        std::vector<QString> started;
    };

    void SetUp() override
    {
        // The base has to go first, since it creates the folder the script is written to.
        ControllerFixture::SetUp();
        QFile file(program("mixer.sh"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Short sleeps, so none outlives the test for long.
        file.write("#!/bin/sh\nwhile :; do sleep 0.2; done\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        m_pid = m_seen.system.start(program("mixer.sh"), {}).pid;
        ASSERT_GT(m_pid, 0);
        // The script needs a moment to become its interpreter.
        QDeadlineTimer deadline(10'000);
        // Until the new process has executed the script, its exe link does not yet name the shell.
        // The loop looks every 10 ms until the link ends in "sh", as with /usr/bin/dash, and gives
        // up after ten seconds.
        while (!QFile::symLinkTarget(QString("/proc/%1/exe").arg(m_pid)).endsWith("sh")
            && !deadline.hasExpired())
            QThread::msleep(10);
        // Waiting for a started program's window takes the manual clock's time.
        m_windows.onWait = [this](int ms) { m_clock.advance(ms); };
    }
    // The script loops for ever, so it has to be killed here. TearDown also runs when SetUp failed
    // before the launch, and the check on m_pid matters then: kill() with pid 0 would signal the
    // test's own process group.
    void TearDown() override
    {
        if (m_pid > 0)
            ::kill(static_cast<pid_t>(m_pid), SIGKILL);
        ControllerFixture::TearDown();
    }

    SeenRunning m_seen;
    qint64 m_pid = 0;
    // The fixture's services with m_seen in place of m_processes. Tests of this class must pass
    // m_real, because m_services would ask the scripted processes, which know nothing of the
    // script.
    ControllerServices m_real { m_settings, m_seen, m_windows, m_boxes, m_pointer, m_events,
        m_clock, m_dialogs, [this] { ++m_timerEnabled; } };
};

// The dialog is built directly because it needs m_real. The refusal proves that the script was
// recognised by its own path, although the process runs the shell; otherwise Save would have gone
// on to the start, which would show in m_seen.started.
TEST_F(RunningScriptControllerTest, LoadAndSaveRefusesAndStartsNoSecondCopy)
{
    ControllerDialog dialog(m_real, m_result, nullptr, "");
    dialog.show();
    dialog.Files->setCurrentRow(dialog.Files->entries().indexOf("mixer.sh"));
    ASSERT_EQ(dialog.AppName->text(), program("mixer.sh"));
    m_boxes.answer(kIdOk);
    dialog.Save_Click();
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text,
        "For the Save to be complete and correct, it cannot be running.  Please close the "
        "selected program, and try this procedure again!");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(setting("AppName"), "<missing>");
    EXPECT_TRUE(m_seen.started.empty());
}

// The window is minimised, so seeing the script run leads to a restore. A command that missed the
// running script would leave an entry in m_seen.started instead.
TEST_F(RunningScriptControllerTest, ExecuteRestoresItsWindowInsteadOfStartingIt)
{
    storeController(m_programs, "mixer.sh", "Mixer", "Mixer");
    const WindowId window = m_windows.add("Mixer", "Mixer", true);
    ExecuteController(m_real, m_result);
    EXPECT_EQ(m_windows.restored(), std::vector<WindowId> { window });
    EXPECT_EQ(m_result.ControllerWindow, window);
    EXPECT_TRUE(m_seen.started.empty());
}

} // namespace
} // namespace vantrak
