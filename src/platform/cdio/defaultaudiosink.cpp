#include "platform/cdio/defaultaudiosink.h"

#include "platform/cdio/fallbackaudiosink.h"
#include "platform/cdio/qtaudiosink.h"

#include <QMediaDevices>

namespace vantrak {

std::unique_ptr<AudioSink> makeDefaultAudioSink(const Clock& clock, SoundProblemReport report)
{
    // A null default device means no sound server; the Qt sink then refuses every start.
    return std::make_unique<FallbackAudioSink>(
        std::make_unique<QtAudioSink>(QMediaDevices::defaultAudioOutput()),
        std::make_unique<NullAudioSink>(clock), std::move(report));
}

} // namespace vantrak
