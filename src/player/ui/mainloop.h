#pragma once

#include <cstdint>

class QString;

namespace vantrak {

class Music;

// The main loop: the Timer1 tick, the status update and completion events of Sound, and the
// restore of the caption.
class MainLoop final {
public:
    explicit MainLoop(Music& music);

    void Timer1_Timer();
    void Sound_StatusUpdate();
    // A command issued with Notify set has been carried out.
    void Sound_Done();
    // The window was resized, restored or minimised.
    void Form_Resize();

private:
    void blinkStandby();
    void whenOpen(const QString& title);
    void whenStopped(int track, int tracks, const QString& title);
    void whenPlaying(int track, int tracks);

    Music& m_music;
    bool m_standbyCaptionShown = false;
};

} // namespace vantrak
