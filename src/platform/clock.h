#pragma once

#include <atomic>
#include <cstdint>

namespace vantrak {

// Monotonic milliseconds. Everything that measures time asks a Clock, so tests can drive
// time by hand and never sleep. A clock may be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t nowMs() const override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t startMs = 0)
        : m_now(startMs)
    {
    }
    std::int64_t nowMs() const override { return m_now.load(); }
    void advance(std::int64_t ms) { m_now += ms; }
    void set(std::int64_t ms) { m_now = ms; }

private:
    // Atomic because back ends with a worker thread (the null audio sink) read it there.
    std::atomic<std::int64_t> m_now;
};

} // namespace vantrak
