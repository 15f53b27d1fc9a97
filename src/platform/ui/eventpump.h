#pragma once

#include <deque>
#include <functional>

namespace vantrak {

// "Let pending events run": the re-entrancy point of long loops (scan lock, close).
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void letPendingEventsRun() = 0;
    // The same, but when nothing is pending it first waits up to maxWaitMs for an event: the
    // pace of a loop that has to keep the window responsive without spinning the processor.
    // Unless overridden it does not wait.
    virtual void letEventsRunWaiting(int maxWaitMs);
};

class QtEventPump final : public EventPump {
public:
    void letPendingEventsRun() override;
    void letEventsRunWaiting(int maxWaitMs) override;
};

// Test double: each call runs the next queued action (what the user or the tick does while
// the loop waits), then the idle action if any. Counts calls.
class ScriptedEventPump final : public EventPump {
public:
    // One queued action runs per call, in the order queued.
    void queue(std::function<void()> action);
    void letPendingEventsRun() override;
    std::function<void(int call)> onPump; // the idle action; call counts from 1
    int calls() const { return m_calls; }
    bool allQueuedRun() const { return m_queued.empty(); }

private:
    std::deque<std::function<void()>> m_queued;
    int m_calls = 0;
};

} // namespace vantrak
