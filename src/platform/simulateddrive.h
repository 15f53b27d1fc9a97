#pragma once

#include "platform/clock.h"
#include "platform/drive.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrak {

// How long a freshly inserted disc stays not ready while its table of contents is "read".
constexpr std::int64_t kSimulatedLoadMs = 1500;

struct SimulatedTrack {
    SimulatedTrack(
        int minutes, int seconds, int frames = 0, bool audio = true, std::string title = {});

    int minutes;
    int seconds;
    int frames;
    bool audio;
    std::string title;
};

// A disc laid out the way a pressed CD is: track 1 after the lead-in, each track right after
// the one before it.
DiscContents simulatedDisc(
    const std::vector<SimulatedTrack>& tracks, std::string title = {}, std::string performer = {});

// The disc of the command line: track lengths separated by blanks, each "m:ss" or "m:ss.ff"
// ("3:20.50 4:05 5:10.12"). Nothing when the text is not such a list.
std::optional<DiscContents> parseSimulatedDisc(std::string_view text);

// A drive and disc that exist only as a timing model on a clock: no audio, no timers. Every
// call works the position out from the clock, so a test that moves a ManualClock sees the
// drive exactly where a real one would be.
class SimulatedDrive final : public Drive {
public:
    // Tray open, no disc.
    explicit SimulatedDrive(const Clock& clock);
    // A disc already loaded and halted at the start of track 1.
    SimulatedDrive(const Clock& clock, DiscContents disc);

    State state() override;
    const DiscContents& contents() override;
    int positionFrame() override;

    void play(int fromFrame, int toFrame) override;
    void stop() override;
    void seek(int frame) override;
    void eject() override;
    // The simulated disc is silent: its reader gives silence for every sector of the disc.
    std::unique_ptr<DiscReader> lendDisc() override;

    // Closes the tray with a disc: not ready for kSimulatedLoadMs, then stopped at track 1.
    void insert(DiscContents disc);
    // A disc that another program has already started: playing at once from the start of
    // fromTrack to the end of the disc.
    void insertPlaying(DiscContents disc, int fromTrack);
    // The disc can no longer be read (an image cut short under it): the drive lets go of it
    // and tells `problem` once through takeProblem().
    void loseDisc(std::string problem);
    std::string takeProblem() override;

private:
    void settle();
    int clampToDisc(int frame) const;
    int firstFrame() const;
    int trackEnd(std::size_t index) const;
    // Where play that began at m_playFrom stands after `frames` frames of audio; nothing
    // once it has reached m_playTo.
    std::optional<int> playedTo(std::int64_t frames) const;
    std::int64_t elapsedFrames() const;

    const Clock& m_clock;
    State m_state = State::Open;
    DiscContents m_disc;
    DiscContents m_none;
    std::int64_t m_readyAtMs = 0;
    int m_position = 0; // while halted
    int m_playFrom = 0; // while playing: the range and when it began
    int m_playTo = 0;
    std::int64_t m_playStartMs = 0;
    std::string m_problem;
};

} // namespace vantrak
