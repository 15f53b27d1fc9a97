#include "shell/ui/helpengine.h"

#include "shell/ui/helpwindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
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
    if (!m_window) {
        m_window = std::make_unique<HelpWindow>();
        placeOnScreen(*m_window);
    }
    m_window->showPage(QUrl(page));
    present();
}

// The help opens in the middle of the screen the user is working on, and never larger than it,
// so no window manager can leave its lower part off screen.
void QtHelpEngine::placeOnScreen(QWidget& window)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (QWidget* active = QApplication::activeWindow())
        screen = active->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QSize size = window.size().boundedTo(room.size() * 0.9);
    window.resize(size);
    window.move(room.center() - QPoint(size.width() / 2, size.height() / 2));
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
