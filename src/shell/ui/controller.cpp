/*
 * Opens the external CD controller and carries out what its setup dialog asks for. DoControl_Click
 * runs the dialog, which leaves an action and a target in the shared ControllerResult, then
 * performs the action and resets it. ExecuteController needs no dialog: it takes the stored Mixer
 * keys and starts the program, or restores its window if that is minimised. Both can answer a
 * target that no longer works with the same message, which sends the user back to setup.
 */
#include "shell/ui/controller.h"

#include "platform/profile.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/messageboxes.h"
#include "shell/controllerfiles.h"
#include "shell/settings.h"
#include "shell/ui/controllerdialog.h"

namespace vantrak {

namespace {

const QString& soundControlChanged()
{
    static const QString text = QStringLiteral(
        "Something in your sound control has changed.  Please run Setup CD Controller from the "
        "File menu again!");
    return text;
}

// The controller's main window: the one with the stored class and title, else the topmost
// with the stored class (a title that changes with what the window shows still finds it). A
// window that had no class is known by its title alone.
WindowId controllerWindow(WindowSystem& windows, const QString& windowClass, const QString& title)
{
    if (windowClass.isEmpty())
        return title.isEmpty() ? kNoWindow : windows.findByTitle(title);
    if (!title.isEmpty()) {
        if (const WindowId window = windows.findByClassAndTitle(windowClass, title))
            return window;
    }
    // Reached when no title is stored or no window has both; the class alone decides.
    return windows.findByClass(windowClass);
}

} // namespace

bool startFailureNeedsSetup(StartFailure failure)
{
    // Only these two failures bring up the setup message; ExecuteController passes over the others
    // without one.
    return failure == StartFailure::InvalidCall || failure == StartFailure::NotAProgram;
}

void DoControl_Click(ControllerServices& services, ControllerResult& result, QWidget* mainWindow)
{
    {
        // The inner block destroys the dialog before the chosen action is carried out.
        ControllerDialog dialog(services, result, mainWindow, qEnvironmentVariable("PATH"));
        services.dialogs.run(dialog);
    }
    if (result.ControllerAction == kControllerStart) {
        services.processes.start(result.ControllerTarget);
    } else if (result.ControllerAction == kControllerActivate) {
        // An empty target counts as no window, and a restore that fails gets the same message as a
        // window not found.
        const WindowId window = result.ControllerTarget.isEmpty()
            ? kNoWindow
            : services.windows.findByTitle(result.ControllerTarget);
        if (window == kNoWindow || !services.windows.restore(window))
            services.boxes.show(soundControlChanged(), kMbOk | kMbIconCritical);
    }
    // Cleared so that a later dialog closed without a choice does not repeat this action.
    result.ControllerAction = kControllerNothing;
    if (services.enableTimer1)
        services.enableTimer1();
}

void ExecuteController(ControllerServices& services, ControllerResult& result)
{
    // Each way out below has to end the busy pointer, the early return included.
    services.pointer.setBusy(true);
    const QString dir = ReadKey(services.settings, kMixerDir);
    const QString file = ReadKey(services.settings, kMixerFile);
    // The fallback for class and title is a single blank; trimming makes it empty, which is what
    // controllerWindow tests for.
    const QString windowClass = ReadKey(services.settings, kMixerClass).trimmed();
    const QString title = ReadKey(services.settings, kMixerTitle).trimmed();

    if (dir.isEmpty()) {
        services.boxes.show(
            QStringLiteral("THE CD CONTROLLER HAS NOT BEEN SET YET!\n\nChoose 'CD Controller "
                           "Setup...' from the 'File' Menu and tell me where your volume "
                           "control is!"),
            kMbOk | kMbIconExclamation);
        services.pointer.setBusy(false);
        return;
    }

    const QString path = controllerPath(dir, file);
    if (services.processes.isRunning(path)) {
        result.ControllerWindow = controllerWindow(services.windows, windowClass, title);
        // Only a minimised window is restored. If the program runs but its window is not found or
        // is not minimised, the program is started again.
        if (result.ControllerWindow != kNoWindow
            && services.windows.isMinimised(result.ControllerWindow)) {
            services.windows.restore(result.ControllerWindow);
        } else {
            const StartResult started = services.processes.start(path);
            if (startFailureNeedsSetup(started.failure))
                services.boxes.show(soundControlChanged(), kMbOk | kMbIconCritical);
        }
    } else {
        services.processes.start(path);
    }
    services.pointer.setBusy(false);
}

} // namespace vantrak
