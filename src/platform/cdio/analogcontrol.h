#pragma once

#include <optional>

namespace vantrak {

// A drive's own audio playback through its analog output, by absolute frames.
class AnalogControl {
public:
    enum class Status { Playing, Paused, Completed, Idle };
    struct Report {
        Status status = Status::Idle;
        int frame = 0; // where the drive's head is
    };

    virtual ~AnalogControl() = default;

    // Plays [fromFrame, toFrame); false when the drive refuses.
    virtual bool play(int fromFrame, int toFrame) = 0;
    virtual void stop() = 0;
    // Nothing when the drive does not answer.
    virtual std::optional<Report> report() = 0;
};

} // namespace vantrak
