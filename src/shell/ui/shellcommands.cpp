/*
 * Routes the help, controller and About commands from menus, the Volume picture and dialogs to the
 * free functions that do the work. The commands go through pointers to the help engine, processes
 * and window system, which usePlatform can redirect. Changing the help engine also replaces the F1
 * watcher on the application. Both ways of starting the controller share one ControllerResult, and
 * a flag keeps a double click on Volume from starting it twice.
 */
#include "shell/ui/shellcommands.h"

#include "platform/ui/picturestrip.h"
#include "platform/ui/services.h"
#include "player/ui/musicmenus.h"
#include "programming/ui/randform.h"
#include "shell/help.h"
#include "shell/ui/aboutbox.h"
#include "shell/ui/helpkeys.h"

#include <QAction>
#include <QApplication>
#include <utility>

namespace vantrak {

ShellCommands::ShellCommands(QWidget& window, const MusicMenus& menus, const Services& services,
    const ProfileFile& settings, std::function<void()> restartTimer1)
    : m_window(window)
    , m_menus(menus)
    , m_services(services)
    , m_settings(settings)
    , m_restartTimer1(std::move(restartTimer1))
{
}

ShellCommands::~ShellCommands()
{
    // The key's watcher belongs to the application, which outlives the window.
    delete m_dialogF1.data();
}

void ShellCommands::wire(PictureControl* volume, RandForm& rand)
{
    // Installs F1 for whichever engine is current, so usePlatform may come before or after. Until
    // one of the two has run, no watcher exists.
    setHelp(*m_help);
    const MusicMenus& menus = m_menus;
    QObject::connect(
        menus.DoContents, &QAction::triggered, &m_window, [this] { DoContents_Click(); });
    QObject::connect(
        menus.DoHelponHelp, &QAction::triggered, &m_window, [this] { DoHelponHelp_Click(); });
    QObject::connect(menus.DoAbout, &QAction::triggered, &m_window, [this] { DoAbout_Click(); });
    QObject::connect(
        menus.DoControl, &QAction::triggered, &m_window, [this] { DoControl_Click(); });
    QObject::connect(
        menus.DoExecute, &QAction::triggered, &m_window, [this] { DoExecute_Click(); });

    QObject::connect(
        volume, &PictureControl::pressed, &m_window, [this] { m_volumeClickRan = false; });
    QObject::connect(volume, &PictureControl::clicked, &m_window, [this] { Volume_Click(); });
    QObject::connect(
        volume, &PictureControl::doubleClicked, &m_window, [this] { Volume_DblClick(); });

    // The handler holds this object, so it must not be called after the object is gone. With no
    // dialog open it does nothing.
    rand.onHelp = [this, &rand] {
        if (QWidget* dialog = rand.dialog())
            DialogHelp_Click(*dialog);
    };
}

void ShellCommands::usePlatform(HelpEngine& help, Processes& processes, WindowSystem& windows)
{
    // All three are borrowed and must outlive their use here.
    setHelp(help);
    m_processes = &processes;
    m_windows = &windows;
}

void ShellCommands::setHelp(HelpEngine& help)
{
    m_help = &help;
    // The old watcher goes first, so that one key press does not reach two engines. On the first
    // call the pointer is null and the delete does nothing.
    delete m_dialogF1.data();
    m_dialogF1 = installDialogHelp(*qApp, help);
}

void ShellCommands::DoContents_Click()
{
    vantrak::DoContents_Click(*m_help);
}

void ShellCommands::DoHelponHelp_Click()
{
    vantrak::DoHelponHelp_Click(*m_help);
}

void ShellCommands::DialogHelp_Click(QWidget& dialog)
{
    pressF1(dialog);
}

void ShellCommands::QuitHelp()
{
    vantrak::QuitHelp(*m_help);
}

ControllerServices ShellCommands::controllerServices()
{
    // A window system given through usePlatform beforehand is used as it is, and no own one is
    // created.
    if (!m_windows) {
        m_ownWindows = createWindowSystem();
        m_windows = m_ownWindows.get();
    }
    const Services& s = m_services;
    return { m_settings, *m_processes, *m_windows, s.boxes, s.pointer, s.events, s.clock, s.dialogs,
        m_restartTimer1 };
}

void ShellCommands::DoControl_Click()
{
    ControllerServices services = controllerServices();
    vantrak::DoControl_Click(services, m_controller, &m_window);
}

void ShellCommands::DoExecute_Click()
{
    ControllerServices services = controllerServices();
    ExecuteController(services, m_controller);
}

void ShellCommands::Volume_Click()
{
    // Set before the controller runs, so a double click that arrives meanwhile already finds it.
    m_volumeClickRan = true;
    DoExecute_Click();
}

void ShellCommands::Volume_DblClick()
{
    // Press clears the flag, click sets it and runs the controller, and the double click then
    // finds true and only resets it. If no click came since the press, the flag is false and the
    // controller runs here.
    const bool ran = std::exchange(m_volumeClickRan, false);
    if (!ran)
        DoExecute_Click();
}

void ShellCommands::DoAbout_Click()
{
    Services services = m_services;
    vantrak::DoAbout_Click(services, &m_window);
}

} // namespace vantrak
