/*
 * Puts an MCI-style control in front of a Drive. Queries go through disc(), which is null unless
 * the device is open and a disc is ready, and positionValue() turns absolute frames into the
 * chosen time format. Command() takes the pending From, To and Notify, and carryOut() uses
 * targetFrame() for the way back from values to frames. Prev and Next go straight to the drive and
 * leave the pending values alone. An Open command has to come first, since nothing else sets
 * m_open.
 */
#include "platform/cddevice.h"

#include "platform/cdwrapper.h"

#include <algorithm>
#include <string>
#include <utility>

namespace vantrak {

namespace {

constexpr int kFramesPerMinute = 60 * kFramesPerSecond;
constexpr std::int64_t kMsPerSecond = 1000;

int byteOf(std::int32_t value, int index)
{
    // Shifting as unsigned keeps the top byte in 0 to 255 even when the packed value is negative.
    return static_cast<int>((static_cast<std::uint32_t>(value) >> (8 * index)) & 0xFFu);
}

std::int32_t framesToMs(std::int64_t frames)
{
    return static_cast<std::int32_t>(frames * kMsPerSecond / kFramesPerSecond);
}

// Rounds up, so that a millisecond value read from the device leads back to the same frame.
std::int64_t msToFrames(std::int64_t ms)
{
    // Frame 1 is read as 13 ms, and (13 * 75 + 999) / 1000 gives 1 again; rounding down would give
    // 0.
    return (ms * kFramesPerSecond + kMsPerSecond - 1) / kMsPerSecond;
}

int firstFrame(const DiscContents& disc)
{
    return disc.tracks.empty() ? disc.leadOutFrame : disc.tracks.front().startFrame;
}

// The track holding an absolute frame (1-based), the last track for the end of the disc.
int trackAt(const DiscContents& disc, int frame)
{
    // The tracks must be sorted by start. With starts at 0, 15000 and 30000, frame 15000 finds the
    // third entry, whose index 2 is the track number wanted. A frame before the first start gives
    // 0, which is raised to 1.
    const auto after = std::upper_bound(disc.tracks.begin(), disc.tracks.end(), frame,
        [](int f, const DiscTrack& track) { return f < track.startFrame; });
    return std::max(1, static_cast<int>(after - disc.tracks.begin()));
}

int trackStart(const DiscContents& disc, int track)
{
    // The caller makes sure that the track is between 1 and the number of tracks.
    return disc.tracks[static_cast<std::size_t>(track - 1)].startFrame;
}

std::string describe(
    DeviceCommand command, std::optional<std::int32_t> from, std::optional<std::int32_t> to)
{
    std::string text(CommandName(command));
    if (command == DeviceCommand::Play && (from || to)) {
        text += ' ';
        if (from)
            text += std::to_string(*from);
        text += "->";
        if (to)
            text += std::to_string(*to);
    } else if (command == DeviceCommand::Seek && to) {
        text += ' ' + std::to_string(*to);
    }
    return text;
}

} // namespace

CdDevice::CdDevice(std::unique_ptr<Drive> drive)
    : m_drive(std::move(drive))
{
}

CdDevice::~CdDevice() = default;

void CdDevice::replaceDrive(std::unique_ptr<Drive> drive)
{
    m_drive = std::move(drive);
}

const DiscContents* CdDevice::disc()
{
    if (!m_open || !m_drive)
        return nullptr;
    const auto state = m_drive->state();
    if (state != Drive::State::Stopped && state != Drive::State::Playing)
        return nullptr;
    // This points at the drive's own object, so it must not be kept across replaceDrive().
    return &m_drive->contents();
}

int CdDevice::Mode()
{
    if (!m_open || !m_drive)
        return kModeOpen;
    switch (m_drive->state()) {
    case Drive::State::Open:
        return kModeOpen;
    case Drive::State::NotReady:
        return kModeNotReady;
    case Drive::State::Stopped:
        return kModeStopped;
    case Drive::State::Playing:
        return kModePlaying;
    }
    return kModeOpen;
}

std::int32_t CdDevice::Position()
{
    const auto* contents = disc();
    return contents ? positionValue(*contents, m_drive->positionFrame()) : 0;
}

std::int32_t CdDevice::Start()
{
    const auto* contents = disc();
    return contents ? positionValue(*contents, firstFrame(*contents)) : 0;
}

int CdDevice::Tracks()
{
    const auto* contents = disc();
    return contents ? static_cast<int>(contents->tracks.size()) : 0;
}

std::int32_t CdDevice::TrackLength()
{
    const auto* contents = disc();
    // m_track starts at 0 and setTrack() takes any number, so the range is checked at each use.
    if (!contents || m_track < 1 || m_track > static_cast<int>(contents->tracks.size()))
        return 0;
    const int frames = contents->tracks[static_cast<std::size_t>(m_track - 1)].lengthFrames;
    if (m_timeFormat == kTimeFormatMilliseconds)
        return framesToMs(frames);
    // 15030 frames become 3 minutes, 20 seconds and 30 frames.
    return PackMsf(
        frames / kFramesPerMinute, frames / kFramesPerSecond % 60, frames % kFramesPerSecond);
}

std::int32_t CdDevice::TrackPosition()
{
    const auto* contents = disc();
    if (!contents || m_track < 1 || m_track > static_cast<int>(contents->tracks.size()))
        return 0;
    return positionValue(*contents, trackStart(*contents, m_track));
}

void CdDevice::setTimeFormat(int format)
{
    if (format == kTimeFormatMilliseconds || format == kTimeFormatTmsf)
        m_timeFormat = format;
}

void CdDevice::Command(DeviceCommand command)
{
    // From, To, Notify and Wait belong to this one command, whatever becomes of it.
    const auto from = std::exchange(m_from, std::nullopt);
    const auto to = std::exchange(m_to, std::nullopt);
    const bool notify = std::exchange(m_notify, false);
    m_wait = false;
    // Listeners hear of a command before it is tried, even if it is then refused. The pending
    // values are cleared by now, so what a callback sets here lasts for the next command.
    if (onCommand)
        onCommand(describe(command, from, to));

    if (carryOut(command, from, to) && notify && onNotify)
        onNotify();
}

bool CdDevice::carryOut(
    DeviceCommand command, std::optional<std::int32_t> from, std::optional<std::int32_t> to)
{
    if (command == DeviceCommand::Open) {
        m_open = true;
        return true;
    }
    if (!m_open || !m_drive)
        return false;
    if (command == DeviceCommand::Eject) {
        // A disc that is still loading can be ejected too; an open tray stays as it is.
        if (m_drive->state() == Drive::State::Open)
            return false;
        m_drive->eject();
        return true;
    }
    const auto* contents = disc();
    if (!contents)
        return false;
    switch (command) {
    case DeviceCommand::Play: {
        // Without From, play goes on from the current position; without To, it runs to the
        // lead-out.
        const int fromFrame = from ? targetFrame(*contents, *from) : m_drive->positionFrame();
        const int toFrame = to ? targetFrame(*contents, *to) : contents->leadOutFrame;
        // An empty or backward range is refused, and the false result also keeps onNotify from
        // being called.
        if (toFrame <= fromFrame)
            return false;
        m_drive->play(fromFrame, toFrame);
        return true;
    }
    case DeviceCommand::Stop:
        m_drive->stop();
        return true;
    case DeviceCommand::Seek:
        if (!to)
            return false;
        m_drive->seek(targetFrame(*contents, *to));
        return true;
    case DeviceCommand::Open:
    case DeviceCommand::Eject:
        break;
    }
    return false;
}

void CdDevice::PrevAction()
{
    stepTrack(-1, "Prev");
}

void CdDevice::NextAction()
{
    stepTrack(+1, "Next");
}

void CdDevice::stepTrack(int step, std::string_view name)
{
    if (onCommand)
        onCommand(name);
    const auto* contents = disc();
    if (!contents || contents->tracks.empty())
        return;
    const int count = static_cast<int>(contents->tracks.size());
    // The step counts from the track under the current position, so Prev in the middle of track 5
    // goes to track 4, not to the start of 5.
    const int track = std::clamp(trackAt(*contents, m_drive->positionFrame()) + step, 1, count);
    const int start = trackStart(*contents, track);
    if (m_drive->state() == Drive::State::Playing)
        m_drive->play(start, contents->leadOutFrame);
    else
        m_drive->seek(start);
}

std::int32_t CdDevice::positionValue(const DiscContents& disc, int frame) const
{
    if (m_timeFormat == kTimeFormatMilliseconds)
        return framesToMs(frame);
    if (disc.tracks.empty())
        return 0;
    const int track = trackAt(disc, frame);
    // A frame ahead of track 1 counts as track 1 and would give a negative offset. If track 2
    // starts at 15000, frame 19605 is 4605 frames in: track 2, 1 minute, 1 second, 30 frames.
    const int offset = std::max(0, frame - trackStart(disc, track));
    return PackTmsf(track, offset / kFramesPerMinute, offset / kFramesPerSecond % 60,
        offset % kFramesPerSecond);
}

int CdDevice::targetFrame(const DiscContents& disc, std::int32_t value) const
{
    const int first = firstFrame(disc);
    // std::clamp needs its lower bound not to exceed the upper, even if the lead-out lies before
    // the first track.
    const int last = std::max(first, disc.leadOutFrame);
    if (m_timeFormat == kTimeFormatMilliseconds) {
        const auto frame = msToFrames(std::max<std::int64_t>(0, value));
        return static_cast<int>(std::clamp<std::int64_t>(frame, first, last));
    }
    const int track = byteOf(value, 0);
    // A track number past the last one means the end of the disc, so To = 13 on a disc of 12
    // tracks plays to the lead-out.
    if (track > static_cast<int>(disc.tracks.size()))
        return last;
    const std::int64_t offset = std::int64_t { byteOf(value, 1) } * kFramesPerMinute
        + byteOf(value, 2) * kFramesPerSecond + byteOf(value, 3);
    // Track 0 counts from the first track's start. An offset may run on into later tracks; only
    // the ends of the disc limit it.
    const std::int64_t start = track < 1 ? first : trackStart(disc, track);
    return static_cast<int>(std::clamp<std::int64_t>(start + offset, first, last));
}

} // namespace vantrak
