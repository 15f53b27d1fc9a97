#pragma once

#include "platform/cdio/pcm.h"

#include <span>

namespace vantrak {

// A steady sine tone on both channels, `sectors` long.
Pcm sineTone(double frequency, int sectors, double level);

// One struck note: a few partials under a soft attack and a slow decay.
struct Note {
    double startSeconds;
    double lengthSeconds;
    double frequency;
    double level; // peak, 0..1
    double pan; // -1 left .. 1 right
};

// The notes mixed into `sectors` of sound.
Pcm renderNotes(std::span<const Note> notes, int sectors);

} // namespace vantrak
