#pragma once

#include "platform/cdio/audiosink.h"
#include "platform/cdio/fallbackaudiosink.h"
#include "platform/clock.h"

#include <memory>

namespace vantrak {

// The system's default audio output, or a null sink paced by `clock` when there is no sound
// server (or it goes away) or no sound module, telling `report` why. Nothing of the sound
// libraries is loaded before the first play (prepare() or start()).
std::unique_ptr<AudioSink> makeDefaultAudioSink(const Clock& clock, SoundProblemReport report = {});

} // namespace vantrak
