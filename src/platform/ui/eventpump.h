#pragma once

#include <functional>

namespace vantrak {

// "Let pending events run": the re-entrancy point of long loops (scan lock, close).
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void letPendingEventsRun() = 0;
};

class QtEventPump final : public EventPump {
public:
    void letPendingEventsRun() override;
};

// Test double: each call runs the next queued action (what the user or the tick does while
// the loop waits), then the idle action if any. Counts calls.
class ScriptedEventPump final : public EventPump {
public:
    void letPendingEventsRun() override;
    std::function<void(int call)> onPump; // call counts from 1
    int calls() const { return m_calls; }

private:
    int m_calls = 0;
};

} // namespace vantrak
