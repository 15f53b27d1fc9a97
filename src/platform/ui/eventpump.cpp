#include "platform/ui/eventpump.h"

#include <QCoreApplication>

namespace vantrak {

void QtEventPump::letPendingEventsRun()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void ScriptedEventPump::queue(std::function<void()> action)
{
    m_queued.push_back(std::move(action));
}

void ScriptedEventPump::letPendingEventsRun()
{
    ++m_calls;
    if (!m_queued.empty()) {
        const auto action = std::move(m_queued.front());
        m_queued.pop_front();
        action();
    }
    if (onPump)
        onPump(m_calls);
}

} // namespace vantrak
