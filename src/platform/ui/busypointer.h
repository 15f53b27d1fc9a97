#pragma once

namespace vantrak {

// The busy (hourglass) pointer. setBusy(true) twice and setBusy(false) once leaves the normal
// pointer: it is a state, not a stack.
class BusyPointer {
public:
    virtual ~BusyPointer() = default;
    virtual void setBusy(bool busy) = 0;
    virtual bool isBusy() const = 0;
};

class QtBusyPointer final : public BusyPointer {
public:
    ~QtBusyPointer() override;
    void setBusy(bool busy) override;
    bool isBusy() const override { return m_busy; }

private:
    bool m_busy = false;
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
