#pragma once

#include <string>

namespace vantrak {

// libcdio reports through one process-wide handler. Vantrak keeps it silent: a missing drive is
// normal, and a bad image gets a message of our own. Called by everything that opens libcdio.
void quietCdioLog();

// Collects what libcdio said on this thread while the capture lives, so a refusal can name the
// reason libcdio found (the line of a cue sheet, a missing data file).
class CdioLogCapture final {
public:
    CdioLogCapture();
    ~CdioLogCapture();
    CdioLogCapture(const CdioLogCapture&) = delete;
    CdioLogCapture& operator=(const CdioLogCapture&) = delete;

    // The first thing libcdio said (above debugging chatter), on one line; empty if nothing.
    const std::string& firstMessage() const { return m_first; }
    void record(const char* message);

private:
    std::string m_first;
    CdioLogCapture* m_outer;
};

} // namespace vantrak
