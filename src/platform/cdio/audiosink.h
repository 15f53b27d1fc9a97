#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vantrak {

// Where the drive's digital audio goes: CD audio (see pcm.h). Used on the drive's thread only,
// but for prepare().
//
// Lifecycle:
//  0. prepare() may come first, from any thread (the window's): it does there what the first
//     start() would otherwise do on the drive's thread, such as loading the sound libraries.
//  1. start() opens a fresh stream, with playedFrames() at 0. False: it cannot play at all.
//  2. writableBytes() says how much write() takes now; write() queues samples behind those
//     queued before.
//  3. playedFrames() counts the sample frames actually heard; it never passes what was written.
//  4. stop() silences at once and drops what is queued; start() may follow.
//  5. failed() turns true when a started stream breaks (the sound server went away).
class AudioSink {
public:
    virtual ~AudioSink() = default;

    virtual void prepare() { }
    virtual bool start() = 0;
    virtual std::int64_t writableBytes() = 0;
    virtual void write(std::span<const char> bytes) = 0;
    virtual std::int64_t playedFrames() = 0;
    virtual void stop() = 0;
    virtual bool failed() = 0;
    // After a start() that failed: why, when it is not that no sound server answers.
    virtual std::string refusal() const { return {}; }
};

} // namespace vantrak
