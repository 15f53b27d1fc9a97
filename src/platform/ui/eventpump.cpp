/*
 * Gives long loops a place to let events run: either Qt's own queue, with an optional wait for a
 * first event, or a scripted queue of actions run one per call.
 */
#include "platform/ui/eventpump.h"

#include <QCoreApplication>
#include <QTimer>

namespace vantrak {

void EventPump::letEventsRunWaiting(int /*maxWaitMs*/)
{
    letPendingEventsRun();
}

void QtEventPump::letPendingEventsRun()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventPump::letEventsRunWaiting(int maxWaitMs)
{
    if (maxWaitMs <= 0) {
        letPendingEventsRun();
        return;
    }
    // The timer's event ends the wait when nothing else arrives first.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(maxWaitMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void ScriptedEventPump::queue(std::function<void()> action)
{
    m_queued.push_back(std::move(action));
}

void ScriptedEventPump::letPendingEventsRun()
{
    ++m_calls;
    if (!m_queued.empty()) {
        // The action leaves the queue before it runs, so it may queue further actions or pump
        // again without being run twice.
        const auto action = std::move(m_queued.front());
        m_queued.pop_front();
        action();
    }
    if (onPump)
        onPump(m_calls);
}

} // namespace vantrak
