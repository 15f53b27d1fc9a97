#pragma once

#include "platform/devicecommand.h"
#include "platform/drive.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace vantrak {

// Device modes, MCI numbering.
constexpr int kModeNotReady = 524;
constexpr int kModeStopped = 525;
constexpr int kModePlaying = 526;
constexpr int kModeRecording = 527;
constexpr int kModeSeeking = 528;
constexpr int kModePaused = 529;
constexpr int kModeOpen = 530;

// Time formats.
constexpr int kTimeFormatMilliseconds = 0;
constexpr int kTimeFormatTmsf = 10;

// The MCI-style CD audio control the player talks to, over any Drive back end.
//
// Values are 32-bit. In TMSF format a position packs track, minutes, seconds and frames into
// bytes 0..3 (a bare track number N is the start of track N) and a track length packs
// minutes, seconds and frames into bytes 0..2. In milliseconds format a position is absolute
// disc time (frame × 1000 / 75).
//
// From and To apply to the next command only. Track selects what TrackLength and
// TrackPosition describe. Commands on an empty drive, and queries with no disc or for a track
// that does not exist, fail silently: commands do nothing and queries give 0.
class CdDevice final {
public:
    explicit CdDevice(std::unique_ptr<Drive> drive);
    ~CdDevice();
    CdDevice(const CdDevice&) = delete;
    CdDevice& operator=(const CdDevice&) = delete;

    Drive& drive() { return *m_drive; }
    // Swaps the back end (for example the drive chosen from the menu); the mode tells the rest.
    void replaceDrive(std::unique_ptr<Drive> drive);

    // Properties.
    int Mode();
    std::int32_t Position();
    std::int32_t Start();
    int Tracks();
    int Track() const { return m_track; }
    void setTrack(int track) { m_track = track; }
    std::int32_t TrackLength();
    std::int32_t TrackPosition();
    int TimeFormat() const { return m_timeFormat; }
    void setTimeFormat(int format);
    std::optional<std::int32_t> From() const { return m_from; }
    void setFrom(std::int32_t value) { m_from = value; }
    std::optional<std::int32_t> To() const { return m_to; }
    void setTo(std::int32_t value) { m_to = value; }
    bool Notify() const { return m_notify; }
    void setNotify(bool on) { m_notify = on; }
    bool Wait() const { return m_wait; }
    void setWait(bool on) { m_wait = on; }
    int UpdateInterval() const { return m_updateInterval; }
    void setUpdateInterval(int ms) { m_updateInterval = ms; }

    void Command(DeviceCommand command);

    // The transport bar's own Prev and Next actions (what follows an unvetoed button press).
    // While playing they leave the disc playing from the start of the track before or after
    // the current one (track 1 stays at track 1, the last track at the last track). While
    // halted they move to the start of that track and stay halted.
    void PrevAction();
    void NextAction();

    // Called after a command issued with Notify set has been carried out.
    std::function<void()> onNotify;

    // Every command issued, for tests and diagnostics ("Play 3->5", "Seek 1", ...).
    std::function<void(std::string_view command)> onCommand;

private:
    // The disc while the device is open and the drive has one ready; null otherwise.
    const DiscContents* disc();
    bool carryOut(
        DeviceCommand command, std::optional<std::int32_t> from, std::optional<std::int32_t> to);
    void stepTrack(int step, std::string_view name);
    std::int32_t positionValue(const DiscContents& disc, int frame) const;
    int targetFrame(const DiscContents& disc, std::int32_t value) const;

    std::unique_ptr<Drive> m_drive;
    bool m_open = false;
    int m_track = 0;
    int m_timeFormat = kTimeFormatTmsf;
    std::optional<std::int32_t> m_from;
    std::optional<std::int32_t> m_to;
    bool m_notify = false;
    bool m_wait = false;
    int m_updateInterval = 1950;
};

} // namespace vantrak
