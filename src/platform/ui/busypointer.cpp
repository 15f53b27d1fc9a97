/*
 * Turns a busy flag into at most one override cursor on Qt's stack. A change to busy sets the
 * cursor at once or, while every window is hidden, leaves a watcher on the application that sets
 * it at the first expose event. The change back drops the watcher and restores the cursor only if
 * it was set.
 */
#include "platform/ui/busypointer.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <utility>

namespace vantrak {

namespace {

bool onlyHiddenWindows()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return !windows.isEmpty()
        && std::none_of(windows.begin(), windows.end(), [](QWindow* w) { return w->isVisible(); });
}

// Calls `shown` once, when one of the application's windows is first exposed.
class WhenAWindowShows final : public QObject {
public:
    explicit WhenAWindowShows(std::function<void()> shown)
        : m_shown(std::move(shown))
    {
        qGuiApp->installEventFilter(this);
    }
    ~WhenAWindowShows() override { qGuiApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Emptied before the call, so a second expose event, even during it, finds nothing to run.
        if (event->type() == QEvent::Expose && watched->isWindowType() && m_shown)
            std::exchange(m_shown, {})();
        return false;
    }

private:
    std::function<void()> m_shown;
};

} // namespace

QtBusyPointer::QtBusyPointer() = default;

QtBusyPointer::~QtBusyPointer()
{
    setBusy(false);
}

void QtBusyPointer::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (!qGuiApp)
        return;
    if (!busy) {
        // Dropped first, so a window that shows later cannot bring the pointer back.
        m_waiting.reset();
        if (std::exchange(m_shown, false))
            QGuiApplication::restoreOverrideCursor();
    } else if (onlyHiddenWindows()) {
        m_waiting = std::make_unique<WhenAWindowShows>([this] { showBusy(); });
    } else {
        showBusy();
    }
}

void QtBusyPointer::showBusy()
{
    if (std::exchange(m_shown, true))
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

} // namespace vantrak
