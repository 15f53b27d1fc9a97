/*
 * Builds the default output from two sinks: one that plays through a sound module, and a null sink
 * on the caller's clock to fall back on.
 */
#include "platform/cdio/defaultaudiosink.h"

#include "platform/cdio/fallbackaudiosink.h"
#include "platform/cdio/moduleaudiosink.h"
#include "platform/modulefolders.h"

namespace vantrak {

std::unique_ptr<AudioSink> makeDefaultAudioSink(const Clock& clock, SoundProblemReport report)
{
    return std::make_unique<FallbackAudioSink>(std::make_unique<ModuleAudioSink>(moduleFolders()),
        std::make_unique<NullAudioSink>(clock), std::move(report));
}

} // namespace vantrak
