// The entry of Vantrak's sound module, the shared object that holds everything of Qt
// Multimedia the program uses. The program loads it when it first plays (see
// platform/cdio/moduleaudiosink.h), so a start that plays nothing maps no sound libraries.

#include "platform/cdio/qtaudio/qtaudiosink.h"

#include <QMediaDevices>

extern "C" __attribute__((visibility("default"))) vantrak::AudioSink* vantrak_make_audio_sink()
{
    // A null default device means no sound server; the Qt sink then refuses every start.
    return new vantrak::QtAudioSink(QMediaDevices::defaultAudioOutput());
}
