#pragma once

#include "player/tickplan.h"

#include <cstdint>

class QString;
class QWidget;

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
    // Brings `s` up to date with the model, the window and the reading; says whether anything
    // in it changed.
    bool snapshot(TickSnapshot& s, TickPhase phase, const TickReading& reading,
        const QString& titleAtStart, int tracksAtStart) const;
    // Carries out one step of a tick's plan.
    void apply(const TickStep& step);
    QWidget* controlOf(TickControl control) const;
    void blinkStandby();

    Music& m_music;
    bool m_standbyCaptionShown = false;
    TickPlanner m_planner;
    bool m_planning = false;
};

} // namespace vantrak
