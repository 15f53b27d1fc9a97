#pragma once

#include "platform/devicecommand.h"

#include <array>
#include <cstdint>

namespace vantrak {

class CdDevice;

// The enabled state of the six transport buttons, or of the six Main Cluster menu items,
// in the order Prev (Scan Back), Next (Scan Forward), Play, Pause, Stop, Eject.
struct TransportSet {
    bool prev = false;
    bool next = false;
    bool play = false;
    bool pause = false;
    bool stop = false;
    bool eject = false;
    friend bool operator==(const TransportSet&, const TransportSet&) = default;
};

// The enabled state of the six visible transport buttons; the transport bar implements it.
class TransportButtons {
public:
    virtual ~TransportButtons() = default;
    virtual void SetTransportButtons(
        bool prev, bool next, bool play, bool pause, bool stop, bool eject)
        = 0;
};

// The raw MSF lengths of tracks 1, 2 and 3: how the catalogue recognises a disc.
using DiscIdentity = std::array<std::int32_t, 3>;

// Issues a command the way the program always does: the notify flag off, then the command.
// From, To and Track are set by the caller before.
void IssueCommand(CdDevice& device, DeviceCommand command);

// Reads tracks 1..3's lengths and reselects the track that was selected before.
DiscIdentity ReadDiscIdentity(CdDevice& device);

// Minutes byte × 60 + seconds byte of a TMSF position.
int SecondsIntoTrack(std::int32_t tmsf);
// (L mod 256) × 60 + ((L div 256) mod 256) of an MSF length.
int TrackLengthInSeconds(std::int32_t msf);
// The low byte of a TMSF position.
int TrackOf(std::int32_t tmsf);
// A position inside a track, at frame 1.
std::int32_t TmsfTarget(int track, int minutes, int seconds);

// Packing helpers.
std::int32_t PackTmsf(int track, int minutes, int seconds, int frames);
std::int32_t PackMsf(int minutes, int seconds, int frames);

} // namespace vantrak
