#include "platform/ui/afterfirstpaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace vantrak {

namespace {

// Watches the window for its first paint; owned by the window, gone once the work has run.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> work, int latest)
        : QObject(&window)
        , m_work(std::move(work))
    {
        window.installEventFilter(this);
        QTimer::singleShot(latest, this, [this] { run(); });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The paint is handled after this filter returns; the work waits for a later turn.
        if (event->type() == QEvent::Paint && !m_queued) {
            m_queued = true;
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return false;
    }

private:
    void run()
    {
        if (!m_work)
            return;
        const std::function<void()> work = std::move(m_work);
        m_work = nullptr;
        deleteLater();
        work();
    }

    std::function<void()> m_work;
    bool m_queued = false;
};

} // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> work, int latest)
{
    new FirstPaintWatch(window, std::move(work), latest);
}

} // namespace vantrak
