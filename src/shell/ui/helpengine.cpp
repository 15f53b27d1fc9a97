#include "shell/ui/helpengine.h"

#include "shell/ui/helpwindow.h"

#include <QApplication>
#include <QUrl>
#include <QWindow>

namespace vantrak {

QtHelpEngine::QtHelpEngine() = default;
QtHelpEngine::~QtHelpEngine() = default;

void QtHelpEngine::WinHelp(const QString& file, int command)
{
    if (command == kHelpQuit) {
        m_window.reset();
        return;
    }
    const QString page = helpPageFor(file, command);
    if (page.isEmpty())
        return;
    if (!m_window)
        m_window = std::make_unique<HelpWindow>();
    m_window->showPage(QUrl(page));
    present();
}

void QtHelpEngine::present()
{
    // A modal dialog blocks every window but its own; help asked for from a dialog belongs to
    // it, so the user can read it while the dialog stays open.
    QWindow* owner = nullptr;
    if (QWidget* modal = QApplication::activeModalWidget())
        owner = modal->window()->windowHandle();
    m_window->winId();
    QWindow* handle = m_window->windowHandle();
    if (handle && handle->transientParent() != owner) {
        // Qt settles whether a window is blocked when it is shown.
        m_window->hide();
        handle->setTransientParent(owner);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace vantrak
