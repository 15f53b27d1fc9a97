#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vantrak {

// Disc addresses are CD frames (1/75 s) counted the way the table of contents counts them:
// absolute, with the 150-frame lead-in, so track 1 of a normal disc starts at frame 150.
constexpr int kFramesPerSecond = 75;
constexpr int kLeadInFrames = 150;

struct DiscTrack {
    int startFrame = 0; // absolute frame of the track's first sector
    int lengthFrames = 0; // frames up to the next track's start (or the lead-out)
    bool audio = true; // data tracks are listed but never played
    std::string title; // CD-Text, empty when the disc has none
    std::string performer;
};

struct DiscContents {
    std::vector<DiscTrack> tracks; // track 1 is element 0
    int leadOutFrame = 0; // absolute frame just past the last track
    std::string title; // CD-Text of the disc, when present
    std::string performer;
};

// What error correction met while reading: sectors it had to read again, and sectors it gave
// up on (which come back as silence).
struct ReadErrors {
    long retried = 0;
    long skipped = 0;

    bool operator==(const ReadErrors&) const = default;
};

// Reads a disc's audio for a job that has the drive to itself (saving tracks as files), through
// the reader playback uses: error-corrected on a physical drive, plain on an image. It may be
// used on any one thread.
class DiscReader {
public:
    static constexpr int kSectorBytes = 2352;

    virtual ~DiscReader() = default;
    // Fills out (count sectors of kSectorBytes) from the absolute frame on. False when the disc
    // or the drive has gone away.
    virtual bool read(int frame, int count, std::span<char> out) = 0;
    // Since the reader was made.
    virtual ReadErrors errors() const = 0;
};

// The back end of the CD device: one physical drive, a disc image or a simulation. It works
// in absolute frames and knows nothing of time formats or packed values; CdDevice puts the
// MCI-style control on top of it. All calls come from the window's thread and return at once.
//
// Lifecycle:
//  1. state() is Open while the tray is open or empty, NotReady while a disc is being loaded
//     or its table of contents read, then Stopped.
//  2. play(from, to) plays [from, to); to beyond the last track means the end of the disc.
//     Data tracks in the range are passed over. The drive halts by itself at `to` with the
//     position at `to` (the start of the next track), or at the end of the disc with the
//     position at the end of the last track.
//  3. stop() halts and keeps the position; seek(f) while halted stays halted at f; seek(f)
//     while playing continues playing from f towards the same end.
//  4. eject() opens the tray (state Open). A disc inserted later goes NotReady, then Stopped;
//     it may also arrive already playing (another program started it).
//  5. lendDisc() halts and hands the disc to a job. Until the reader is dropped the drive reads
//     nothing else and looks at nothing: commands given meanwhile are carried out afterwards.
class Drive {
public:
    enum class State { Open, NotReady, Stopped, Playing };

    virtual ~Drive() = default;

    virtual State state() = 0;
    // Valid while the state is Stopped or Playing; empty otherwise.
    virtual const DiscContents& contents() = 0;
    // Current absolute frame: where play is or where it halted.
    virtual int positionFrame() = 0;

    virtual void play(int fromFrame, int toFrame) = 0;
    virtual void stop() = 0;
    virtual void seek(int frame) = 0;
    virtual void eject() = 0;
    // Empty when there is no disc to lend (the tray open, the disc not ready).
    virtual std::unique_ptr<DiscReader> lendDisc() = 0;

    // A problem the drive met by itself, as a sentence for the user: a disc that could no
    // longer be read while it played (the drive then holds no disc). Told once: the next call
    // gives an empty text until there is another.
    virtual std::string takeProblem() { return {}; }
};

} // namespace vantrak
