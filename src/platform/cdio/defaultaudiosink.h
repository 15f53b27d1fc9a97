#pragma once

#include "platform/cdio/audiosink.h"
#include "platform/clock.h"

#include <memory>

namespace vantrak {

// The system's default audio output, or a null sink paced by `clock` when there is no sound
// server (or it goes away). Make it on the window's thread: Qt's audio back end starts there.
std::unique_ptr<AudioSink> makeDefaultAudioSink(const Clock& clock);

} // namespace vantrak
