#pragma once

#include <memory>

class QObject;

namespace vantrak {

// The busy (hourglass) pointer. setBusy(true) twice and setBusy(false) once leaves the normal
// pointer: it is a state, not a stack.
class BusyPointer {
public:
    virtual ~BusyPointer() = default;
    virtual void setBusy(bool busy) = 0;
    virtual bool isBusy() const = 0;
};

// The pointer over the program's windows. While the program has windows but none is on screen
// yet (the main window being built), the pointer has nowhere to show: the busy pointer then
// waits for a window to appear, and a start that ends its busy time before the window is up
// never makes one (making the first pointer loads the cursor theme).
class QtBusyPointer final : public BusyPointer {
public:
    QtBusyPointer();
    ~QtBusyPointer() override;
    void setBusy(bool busy) override;
    bool isBusy() const override { return m_busy; }

private:
    void showBusy();

    bool m_busy = false;
    bool m_shown = false; // Qt has the busy pointer
    std::unique_ptr<QObject> m_waiting; // watches for a window to appear while busy
};

class RecordingBusyPointer final : public BusyPointer {
public:
    void setBusy(bool busy) override
    {
        m_busy = busy;
        ++m_changes;
    }
    bool isBusy() const override { return m_busy; }
    int changes() const { return m_changes; }

private:
    bool m_busy = false;
    int m_changes = 0;
};

} // namespace vantrak
