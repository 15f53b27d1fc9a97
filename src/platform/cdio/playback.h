#pragma once

#include "platform/cdio/discsource.h"
#include "platform/cdio/playplan.h"

#include <optional>
#include <string>

namespace vantrak {

// How a drive plays: digitally through an audio sink, or the drive itself (analog). Used on
// the drive's own thread only, but for prepare().
//
// Lifecycle:
//  0. prepare(), from the window's thread and at any time, readies what playing needs there
//     (see AudioSink::prepare()).
//  1. attach() when a disc has been loaded; detach() before it goes.
//  2. start(plan) plays the plan from its start; stop() halts at once.
//  3. pump() does the work due now and tells where play is; it is called every
//     pumpIntervalMs() while playing, and again at once while it reports more work due.
class Playback {
public:
    struct Progress {
        int frame = 0;
        bool playing = false;
        bool discGone = false; // the drive or disc went away during play
        bool moreDue = false; // pump again without waiting
        // While playing: the end of the stretch being played, up to which the position may
        // be taken to run on between pumps (0: it may not).
        int runEnd = 0;
        // With discGone: why the disc could no longer be read, when the user should be told.
        std::string problem = {};
    };

    virtual ~Playback() = default;

    virtual void prepare() { }
    virtual void attach(DiscSource& source) = 0;
    virtual void detach() = 0;
    virtual void start(const PlayPlan& plan) = 0;
    // Where play halted.
    virtual int stop() = 0;
    virtual Progress pump() = 0;
    virtual int pumpIntervalMs() const = 0;

    // After attach(): the position when the drive was found already playing on its own.
    virtual std::optional<int> playingOnArrival(const DiscContents&) { return std::nullopt; }
};

} // namespace vantrak
