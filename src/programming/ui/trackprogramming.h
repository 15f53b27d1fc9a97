#pragma once

#include "programming/ui/tapefit.h"
#include "programming/ui/playsequencer.h"
#include "programming/ui/randomtracks.h"
#include "programming/ui/selection.h"

namespace vantrak {

class Music;

// The track programming handlers of the main window, and their wiring to its controls and
// menu items.
class TrackProgramming final {
public:
    explicit TrackProgramming(Music& music);

    // Connects the selection area's controls and the play menu items to their handlers.
    void wire();

    Selection& selection() { return m_selection; }
    PlaySequencer& sequencer() { return m_sequencer; }
    RandomOrders& randomOrders() { return m_randomOrders; }
    TapeFit& tapeFit() { return m_tapeFit; }

private:
    Music& m_music;
    Selection m_selection;
    PlaySequencer m_sequencer;
    RandomOrders m_randomOrders;
    TapeFit m_tapeFit;
};

} // namespace vantrak
