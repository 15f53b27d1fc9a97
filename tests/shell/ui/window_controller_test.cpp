/*
 * Checks how the volume controller is started, found again and chosen through the main window. The
 * gesture tests store a controller in the settings and count program starts after clicks, keys and
 * menu commands. The setup tests drive the dialog from a scripted handler and then look at the
 * settings, the timer and the processes. Processes and desktop windows are scripted, so a test
 * decides whether a controller is already running and what window it has.
 */
#include "shell/ui/controllerdialog.h"
#include "shell/ui/controllerlists.h"
#include "shellcommandsfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace vantrak {
namespace {

constexpr const char* kNotSetYet
    = "THE CD CONTROLLER HAS NOT BEEN SET YET!\n\nChoose 'CD Controller Setup...' from the "
      "'File' Menu and tell me where your volume control is!";

class WindowControllerTest : public ShellCommandsTest {
public:
    void SetUp() override
    {
        ShellCommandsTest::SetUp();
        // No mixer of this machine's is offered in place of the test's own.
        m_path = qgetenv("PATH");
        // Points at a subfolder this fixture doesn't create. The old value is kept in m_path and
        // put back in TearDown(), since the environment belongs to the whole process and later
        // tests would see the change.
        qputenv("PATH", programs.path().toLocal8Bit() + "/none");
    }
    void TearDown() override { qputenv("PATH", m_path); }

    // Goes to the test's program folder first, then selects the file by its row in the list. A
    // file that isn't listed gives row -1 and stops here. A failed ASSERT leaves only this method,
    // so the calling handler carries on.
    void choose(ControllerDialog& dialog, const QString& file)
    {
        ASSERT_TRUE(dialog.Dirs->setPath(programs.path()));
        const int row = dialog.Files->entries().indexOf(file);
        ASSERT_GE(row, 0) << file.toStdString();
        dialog.Files->setCurrentRow(row);
    }

private:
    QByteArray m_path;
};

// What the user does to the window, one step at a time.
enum class Step {
    CtrlV,
    Menu,
    VolumeClick,
    // The second press of a double click on Volume, after a click.
    VolumeSecondPress,
    // A press on Volume let go beside it: no click.
    VolumePressReleasedOff,
};

struct GestureCase {
    const char* name;
    std::vector<Step> steps;
    std::size_t starts;
    friend void PrintTo(const GestureCase& c, std::ostream* out) { *out << c.name; }
};

// A double click reaches the widget as press, release, second press, release. In
// volume_double_click the first click starts the controller and the second press adds nothing,
// giving 1. In click_then_double_click the two clicks give 2 and the second press again adds
// nothing. In the last row no click came first, so the second press itself accounts for the 1.
const GestureCase kGestures[] = {
    { "ctrl_v", { Step::CtrlV }, 1 },
    { "menu", { Step::Menu }, 1 },
    { "volume_click", { Step::VolumeClick }, 1 },
    { "volume_double_click", { Step::VolumeClick, Step::VolumeSecondPress }, 1 },
    { "two_volume_clicks", { Step::VolumeClick, Step::VolumeClick }, 2 },
    { "click_then_double_click", { Step::VolumeClick, Step::VolumeClick, Step::VolumeSecondPress },
        2 },
    // The double click is all the gesture runs.
    { "double_click_after_a_press_let_go_beside",
        { Step::VolumePressReleasedOff, Step::VolumeSecondPress }, 1 },
};

class ExecuteGestureTest : public WindowControllerTest,
                           public testing::WithParamInterface<GestureCase> { };

TEST_P(ExecuteGestureTest, EachGestureRunsTheControllerOnce)
{
    const GestureCase& c = GetParam();
    openWithDisc();
    // Stored after the window has opened, so the gestures work only if the command looks at the
    // settings when it runs, not just at load.
    storeMixer();
    QWidget* volume = music->Volume;
    for (Step step : c.steps) {
        switch (step) {
        case Step::CtrlV:
            pressKey(music.get(), Qt::Key_V, Qt::ControlModifier);
            break;
        case Step::Menu:
            music->menus.DoExecute->trigger();
            break;
        case Step::VolumeClick:
            mouseClick(volume);
            break;
        case Step::VolumeSecondPress:
            mouseSecondPress(volume);
            break;
        case Step::VolumePressReleasedOff: {
            mouse(volume, QEvent::MouseButtonPress);
            // Five pixels past the right edge: on a widget 40 wide, x is 45. The event still goes
            // to Volume, because Qt delivers a release to the widget that took the press, wherever
            // the pointer is by then.
            const QPointF beside(volume->width() + 5, volume->height() / 2.0);
            QMouseEvent release(QEvent::MouseButtonRelease, beside, volume->mapToGlobal(beside),
                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(volume, &release);
            break;
        }
        }
    }

    ASSERT_EQ(processes.started().size(), c.starts);
    for (const auto& started : processes.started()) {
        EXPECT_EQ(started.program, mixer());
        EXPECT_TRUE(started.arguments.isEmpty());
    }
    // However often the controller was started, the busy pointer has to be gone at the end.
    EXPECT_FALSE(s.pointer.isBusy());
}

INSTANTIATE_TEST_SUITE_P(Gestures, ExecuteGestureTest, testing::ValuesIn(kGestures),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowControllerTest, ExecuteBeforeAnySetupSaysSo)
{
    openEmpty();
    // The message box takes its answer from the script, so the answer must be queued before the
    // key is pressed.
    s.boxes.answer(kIdOk);
    pressKey(music.get(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].text, kNotSetYet);
    EXPECT_EQ(s.boxes.shown()[0].style, kMbOk | kMbIconExclamation);
    EXPECT_TRUE(processes.started().empty());
}

TEST_F(WindowControllerTest, ExecuteRestoresTheMinimisedControllerOfTheDesktop)
{
    openWithDisc();
    storeMixer();
    processes.setRunning(mixer(), true);
    // The class and title are the strings storeMixer() writes, which ties this window to the
    // stored controller.
    const WindowId window = windows.add("Mixer", "Volume Control", true);

    mouseClick(music->Volume);

    // The running program is brought back and not started a second time.
    EXPECT_EQ(windows.restored(), std::vector<WindowId> { window });
    EXPECT_TRUE(processes.started().empty());
    EXPECT_EQ(music->shellCommands().controllerResult().ControllerWindow, window);
}

struct SetupCase {
    const char* name;
    // Fills the dialog and presses one of its buttons.
    void (*use)(WindowControllerTest& test, ControllerDialog& dialog);
    std::size_t starts;
    friend void PrintTo(const SetupCase& c, std::ostream* out) { *out << c.name; }
};

const SetupCase kSetups[] = {
    { "cancel", [](WindowControllerTest&, ControllerDialog& d) { d.Cancel->click(); }, 0 },
    { "load_app",
        [](WindowControllerTest& t, ControllerDialog& d) {
            t.choose(d, "mixer");
            d.OK->click();
        },
        1 },
};

class WindowControllerSetupTest : public WindowControllerTest,
                                  public testing::WithParamInterface<SetupCase> { };

TEST_P(WindowControllerSetupTest, F3OpensTheSetupAndTheTimerRunsAgainAfterIt)
{
    const SetupCase& c = GetParam();
    openWithDisc();
    // Stopped by hand, so that the check after the dialog passes only if the setup command has
    // started it again.
    music->Timer1->stop();
    bool opened = false;
    s.dialogs.script("CONTROL", [&](QDialog& dialog) {
        auto& control = dynamic_cast<ControllerDialog&>(dialog);
        opened = true;
        EXPECT_EQ(control.parentWidget(), music.get());
        EXPECT_EQ(control.windowTitle(), "Vantrak - CD Controller Selection");
        // A fresh settings file: nothing chosen, the current directory.
        EXPECT_EQ(control.AppName->text(), "");
        EXPECT_EQ(control.Dirs->path(), QDir::currentPath());
        c.use(*this, control);
    });

    pressKey(music.get(), Qt::Key_F3);

    // Without this, a dialog that never opened would skip the checks in the handler unnoticed.
    EXPECT_TRUE(opened);
    EXPECT_TRUE(music->Timer1->isActive());
    EXPECT_EQ(music->shellCommands().controllerResult().ControllerAction, kControllerNothing);
    ASSERT_EQ(processes.started().size(), c.starts);
    if (c.starts) {
        EXPECT_EQ(processes.started()[0].program, mixer());
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, WindowControllerSetupTest, testing::ValuesIn(kSetups),
    [](const auto& info) { return std::string(info.param.name); });

// Picked once in the setup, the controller comes back from the volume picture.
TEST_F(WindowControllerTest, ASavedControllerIsBroughtBackByTheVolumePicture)
{
    openWithDisc();
    processes.setStartsRun(true);
    WindowId mixerWindow = kNoWindow;
    // Plays the part of a mixer that opens its window in front as soon as it starts. The user
    // picks only a file in the dialog, yet the settings must afterwards hold the class "Mixer" and
    // the title "Volume Control", the ones given to this window.
    processes.onStart = [&](const ScriptedProcesses::Started&) {
        mixerWindow = windows.add("Mixer", "Volume Control", true);
        windows.setActive(mixerWindow);
    };
    s.dialogs.script("CONTROL", [&](QDialog& dialog) {
        auto& control = dynamic_cast<ControllerDialog&>(dialog);
        choose(control, "mixer");
        control.Save->click();
        EXPECT_FALSE(control.isVisible());
    });
    music->menus.DoControl->trigger();

    const ProfileFile& settings = music->settingsFile();
    EXPECT_EQ(settings.read("Mixer", "Dir", "<missing>"), programs.path());
    EXPECT_EQ(settings.read("Mixer", "File", "<missing>"), "mixer");
    EXPECT_EQ(settings.read("Mixer", "Class", "<missing>"), "Mixer");
    EXPECT_EQ(settings.read("Mixer", "Title", "<missing>"), "Volume Control");

    mouseClick(music->Volume);
    EXPECT_EQ(windows.restored(), std::vector<WindowId> { mixerWindow });
    // The single start is the one made during Save; the click on the picture restored the window
    // and started nothing.
    EXPECT_EQ(processes.started().size(), 1u);
}

} // namespace
} // namespace vantrak
