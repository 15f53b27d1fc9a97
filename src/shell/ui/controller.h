#pragma once

#include "platform/processes.h"
#include "platform/ui/windowsystem.h"

#include <QString>
#include <functional>

class QWidget;

namespace vantrak {

class BusyPointer;
class Clock;
class DialogRunner;
class EventPump;
class MessageBoxes;
class ProfileFile;

// The external CD controller: a volume control program the user names once, which the File
// menu's "&Execute CD Controller" and the volume picture then start, or bring back when it
// runs minimised.

// ControllerAction: what the command that opened CONTROL does when it closes.
constexpr int kControllerNothing = 0;
constexpr int kControllerStart = 1; // start ControllerTarget
constexpr int kControllerActivate = 2; // bring back the window titled ControllerTarget

struct ControllerResult {
    int ControllerAction = kControllerNothing;
    QString ControllerTarget;
    WindowId ControllerWindow = kNoWindow;
};

// Window class and title are kept up to this many characters.
constexpr int kWindowTextLength = 127;
// How long "Load and &Save" waits for the program it started to open its window.
constexpr int kControllerWindowWaitMs = 5000;

struct ControllerServices {
    const ProfileFile& settings;
    Processes& processes;
    WindowSystem& windows;
    MessageBoxes& boxes;
    BusyPointer& pointer;
    EventPump& events;
    const Clock& clock;
    DialogRunner& dialogs;
    // The player's Timer1, switched on again when the setup command ends.
    std::function<void()> enableTimer1;
};

// The click handler of DoControl ("CD Co&ntroller Setup...", F3): the CD Controller Selection
// dialog, then what it asked for.
void DoControl_Click(ControllerServices& services, ControllerResult& result, QWidget* mainWindow);

// DoExecute ("&Execute CD Controller", Ctrl+V) and a click or double click on Volume: starts
// the controller, or restores its window when it runs minimised.
void ExecuteController(ControllerServices& services, ControllerResult& result);

// Whether a failed start of a running controller tells the user to set it up again: yes when
// the stored path names nothing that can be run (no name, a directory, a file that is not a
// program); a program that has gone away ends the command silently.
bool startFailureNeedsSetup(StartFailure failure);

} // namespace vantrak
