#pragma once

#include "platform/cdio/discloan.h"
#include "platform/cdio/discsource.h"
#include "platform/cdio/drivereport.h"
#include "platform/cdio/playback.h"
#include "platform/clock.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

namespace vantrak {

// The drive's own thread: it owns the disc source and the playback, carries out commands in
// the order posted, plays, watches a physical drive's tray, and tells what it did through
// report(). It wakes only for commands and for the playing or polling work it has due, and
// lets Qt's events for the audio sink run then.
class DriveWorker final {
public:
    // The serial of the thread's first look at the drive, before any command.
    static constexpr std::uint64_t kFirstLook = 1;

    DriveWorker(
        std::unique_ptr<DiscSource> source, std::unique_ptr<Playback> playback, const Clock& clock);
    // Releases the sink and the disc on the drive's thread, then ends it.
    ~DriveWorker();
    DriveWorker(const DriveWorker&) = delete;
    DriveWorker& operator=(const DriveWorker&) = delete;

    // From the window's thread. A posted command runs on the drive's thread; once it has,
    // report() carries its serial.
    void post(std::uint64_t serial, std::function<void(DriveWorker&)> command);
    // From the window's thread: readies the playback there before a play (Playback::prepare()).
    void preparePlayback();
    // Waits until every command posted so far has run and the playing work due now is done.
    void settle();
    // The contents are copied only when they belong to a disc other than knownDiscSerial.
    DriveReport report(std::uint64_t knownDiscSerial) const;

    // The commands, on the drive's thread.
    void play(const PlayPlan& plan);
    void stop();
    void seek(int frame);
    void eject();
    void insertImage(const std::filesystem::path& image);
    // Halts and lends the disc; returns when the loan ends. Playback takes its reader back then.
    void lend(const std::shared_ptr<DiscLoan>& loan);

private:
    using WallClock = std::chrono::steady_clock;

    void run();
    void tick();
    void pumpAll();
    void lookAtDrive();
    void loadDisc();
    void dropDisc(DriveReport::Medium next);
    void take(const Playback::Progress& progress);
    void schedule(bool soon);
    void publish(std::uint64_t serial = 0);
    void shutdown();

    std::unique_ptr<DiscSource> m_source;
    std::unique_ptr<Playback> m_playback;
    const Clock& m_clock; // stamps the positions reported

    // The drive's thread alone.
    DriveReport::Medium m_medium = DriveReport::Medium::NotReady;
    DiscContents m_contents;
    std::uint64_t m_discSerial = 0;
    bool m_playing = false;
    int m_frame = 0;
    std::int64_t m_measuredAtMs = 0;
    int m_runEnd = 0;
    std::string m_problem;
    std::uint64_t m_troubleSerial = 0;
    std::string m_trouble;
    bool m_unreadable = false; // the disc in the drive failed to load: wait for another
    int m_ejectGracePolls = 0; // after an eject, the tray may still report the disc a while
    std::optional<WallClock::time_point> m_nextTick;

    // Between the threads.
    std::mutex m_queueMutex;
    std::condition_variable m_queueChanged;
    std::deque<std::function<void()>> m_queue;
    bool m_quit = false;
    bool m_finished = false; // the thread has released everything it owned
    std::shared_ptr<DiscLoan> m_loan; // while the disc is lent

    mutable std::mutex m_reportMutex;
    DriveReport m_report;

    std::unique_ptr<QThread> m_thread; // last: it starts once everything above exists
};

} // namespace vantrak
