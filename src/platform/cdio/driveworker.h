#pragma once

#include "platform/cdio/discsource.h"
#include "platform/cdio/drivereport.h"
#include "platform/cdio/playback.h"

#include <QObject>
#include <memory>
#include <mutex>

class QTimer;

namespace vantrak {

// The drive's own thread: it owns the disc source and the playback, carries out commands in
// the order given, plays, watches a physical drive's tray, and reports through report().
// Every member but report() runs on that thread.
class DriveWorker final : public QObject {
public:
    DriveWorker(std::unique_ptr<DiscSource> source, std::unique_ptr<Playback> playback);
    ~DriveWorker() override;

    // The first look at the drive.
    void begin();
    void play(const PlayPlan& plan);
    void stop();
    void seek(int frame);
    void eject();
    void insertImage(const std::filesystem::path& image);
    // Makes known that every command up to `serial` has been carried out.
    void carriedOut(std::uint64_t serial);
    // Does all the playing work due now, then reports.
    void settle();
    // Releases the sink and the disc here, on this thread.
    void shutdown();

    // From any thread. The contents are copied only when they belong to a disc other than
    // knownDiscSerial.
    DriveReport report(std::uint64_t knownDiscSerial) const;

private:
    void tick();
    void lookAtDrive();
    void loadDisc();
    void dropDisc(DriveReport::Medium next);
    void take(const Playback::Progress& progress);
    void schedule(bool soon);
    void publish();

    std::unique_ptr<DiscSource> m_source;
    std::unique_ptr<Playback> m_playback;
    QTimer* m_timer = nullptr;

    DriveReport::Medium m_medium = DriveReport::Medium::NotReady;
    DiscContents m_contents;
    std::uint64_t m_discSerial = 0;
    bool m_playing = false;
    int m_frame = 0;
    std::string m_problem;
    bool m_unreadable = false; // the disc in the drive failed to load: wait for another
    int m_ejectGracePolls = 0; // after an eject, the tray may still report the disc a while

    mutable std::mutex m_mutex;
    DriveReport m_report; // guarded by m_mutex
};

} // namespace vantrak
