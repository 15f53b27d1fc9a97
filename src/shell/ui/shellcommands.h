#pragma once

#include "platform/processes.h"
#include "platform/ui/windowsystem.h"
#include "shell/ui/controller.h"
#include "shell/ui/helpengine.h"

#include <QPointer>
#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace vantrak {

struct MusicMenus;
class PictureControl;
class ProfileFile;
class RandForm;
struct Services;

// The main window's help, CD controller and About commands: the Help menu and F1 in every
// dialog, the File menu's controller items and the Volume picture, and the help's quit when
// the program ends.
class ShellCommands final {
public:
    // The window parents the dialogs and holds the menu connections; restartTimer1 switches
    // the tick on again after the controller has run.
    ShellCommands(QWidget& window, const MusicMenus& menus, const Services& services,
        const ProfileFile& settings, std::function<void()> restartTimer1);
    ~ShellCommands();
    ShellCommands(const ShellCommands&) = delete;
    ShellCommands& operator=(const ShellCommands&) = delete;

    // Connects the menu items, the Volume picture and the dialogs' F1, the random-order
    // dialog's Help button among them.
    void wire(PictureControl* volume, RandForm& rand);

    // The help engine and desktop the commands use in place of the program's own.
    void usePlatform(HelpEngine& help, Processes& processes, WindowSystem& windows);

    HelpEngine& help() { return *m_help; }
    ControllerResult& controllerResult() { return m_controller; }

    void DoContents_Click();
    void DoHelponHelp_Click();
    void DoControl_Click();
    void DoExecute_Click();
    void Volume_Click();
    void Volume_DblClick();
    void DoAbout_Click();
    // What a dialog's Help button does: F1 in that dialog.
    void DialogHelp_Click(QWidget& dialog);

    // The quit every way out of the program sends the help engine.
    void QuitHelp();

private:
    ControllerServices controllerServices();
    void setHelp(HelpEngine& help);

    QWidget& m_window;
    const MusicMenus& m_menus;
    const Services& m_services;
    const ProfileFile& m_settings;
    std::function<void()> m_restartTimer1;
    QtHelpEngine m_ownHelp;
    SystemProcesses m_ownProcesses;
    std::unique_ptr<WindowSystem> m_ownWindows; // the desktop, asked for on first use
    HelpEngine* m_help = &m_ownHelp;
    Processes* m_processes = &m_ownProcesses;
    WindowSystem* m_windows = nullptr;
    QPointer<QObject> m_dialogF1;
    ControllerResult m_controller;
    // A double click on Volume comes after the click of its first press: that click has run
    // the controller already, so the gesture starts it once.
    bool m_volumeClickRan = false;
};

} // namespace vantrak
