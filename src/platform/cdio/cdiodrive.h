#pragma once

#include "platform/cdio/discsource.h"
#include "platform/cdio/playback.h"
#include "platform/clock.h"
#include "platform/drive.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vantrak {

class DriveWorker;

// A real drive: a physical drive or a disc image through libcdio, played digitally or by the
// drive itself. The window's thread only posts commands and reads what the drive's own thread
// reported, so no call waits for the disc; a command shows in state() and positionFrame() at
// once, as the drive is expected to carry it out. Between two reports of the drive's thread the
// position runs on with the clock, as the sound does.
class CdioDrive final : public Drive {
public:
    CdioDrive(
        std::unique_ptr<DiscSource> source, std::unique_ptr<Playback> playback, const Clock& clock);
    ~CdioDrive() override;
    CdioDrive(const CdioDrive&) = delete;
    CdioDrive& operator=(const CdioDrive&) = delete;

    State state() override;
    const DiscContents& contents() override;
    int positionFrame() override;
    void play(int fromFrame, int toFrame) override;
    void stop() override;
    void seek(int frame) override;
    void eject() override;
    // The job's reads run on its own thread while the drive's thread waits for the disc back;
    // sync() must not be called meanwhile.
    std::unique_ptr<DiscReader> lendDisc() override;

    // Whether the drive holds disc images (a virtual tray) rather than being a physical drive.
    bool takesImages() const { return m_takesImages; }
    // Image drives: takes a new image and closes the tray on it, through the not-ready phase.
    // An image that cannot be read leaves the tray open, with the reason in loadProblem().
    void insertImage(const std::string& path);
    // Why the last disc or image could not be loaded, as a sentence; empty after a good load.
    std::string loadProblem();
    std::string takeProblem() override;

    // Waits until the drive's thread has carried out every command so far and done the playing
    // work due at the clock's present reading. For tests and benchmarks that drive the clock.
    void sync();

private:
    void post(std::function<void(DriveWorker&)> command);
    void refresh();
    void forgetDisc(State state);
    int clampToDisc(int frame) const;

    const Clock& m_clock;
    bool m_takesImages;
    std::unique_ptr<DriveWorker> m_worker;

    std::uint64_t m_serial = 0;
    State m_state = State::NotReady;
    DiscContents m_contents;
    std::uint64_t m_discSerial = 0;
    int m_position = 0;
    std::int64_t m_measuredAtMs = 0; // when m_position was true
    int m_runEnd = 0; // how far it may run on; 0: not at all
    int m_playTo = 0; // the end of the current play, for a seek while playing
    std::string m_problem;
    std::uint64_t m_troubleSeen = 0;
    std::string m_trouble; // not yet taken
};

} // namespace vantrak
