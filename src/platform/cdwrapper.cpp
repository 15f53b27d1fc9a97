/*
 * Packs and unpacks the device's 32-bit positions, lowest byte first, and wraps the steps callers
 * need around a CdDevice. The unpacking functions differ in which byte holds the minutes: a TMSF
 * value has the track in front, an MSF value does not.
 */
#include "platform/cdwrapper.h"

#include "platform/cddevice.h"

namespace vantrak {

namespace {

int byteOf(std::int32_t value, int index)
{
    return static_cast<int>((static_cast<std::uint32_t>(value) >> (8 * index)) & 0xFFu);
}

// Track 3 at 2:05, frame 1 packs to 0x01050203. Each part keeps its low 8 bits, so 256 becomes 0.
// The work is unsigned because the top byte can reach the sign bit.
std::int32_t packBytes(int b0, int b1, int b2, int b3)
{
    const auto byte = [](int b) { return static_cast<std::uint32_t>(b) & 0xFFu; };
    return static_cast<std::int32_t>(byte(b0) | byte(b1) << 8 | byte(b2) << 16 | byte(b3) << 24);
}

constexpr int kTargetFrame = 1;

} // namespace

DiscIdentity ReadDiscIdentity(CdDevice& device)
{
    const int selected = device.Track();
    DiscIdentity identity {};
    for (int track = 1; track <= static_cast<int>(identity.size()); ++track) {
        // TrackLength answers for the selected track, so each one is selected first.
        device.setTrack(track);
        identity[static_cast<std::size_t>(track - 1)] = device.TrackLength();
    }
    device.setTrack(selected);
    return identity;
}

int SecondsIntoTrack(std::int32_t tmsf)
{
    return byteOf(tmsf, 1) * 60 + byteOf(tmsf, 2);
}

int TrackLengthInSeconds(std::int32_t msf)
{
    return byteOf(msf, 0) * 60 + byteOf(msf, 1);
}

int TrackOf(std::int32_t tmsf)
{
    return byteOf(tmsf, 0);
}

std::int32_t TmsfTarget(int track, int minutes, int seconds)
{
    return PackTmsf(track, minutes, seconds, kTargetFrame);
}

std::int32_t PackTmsf(int track, int minutes, int seconds, int frames)
{
    return packBytes(track, minutes, seconds, frames);
}

std::int32_t PackMsf(int minutes, int seconds, int frames)
{
    return packBytes(minutes, seconds, frames, 0);
}

void IssueCommand(CdDevice& device, DeviceCommand command)
{
    device.setNotify(false);
    device.Command(command);
}

} // namespace vantrak
