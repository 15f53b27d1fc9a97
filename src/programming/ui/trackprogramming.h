#pragma once

#include "programming/ui/playsequencer.h"
#include "programming/ui/programmingcontrols.h"
#include "programming/ui/randomtracks.h"
#include "programming/ui/selection.h"
#include "programming/ui/tapefit.h"

class QWidget;

namespace vantrak {

class CdDevice;
class ControlWrites;
class PlayerModel;
class PlayerPanel;
class Transport;
struct Services;

// The track programming handlers of the main window, and their wiring to its controls and
// menu items.
class TrackProgramming final {
public:
    // The dialogs open over `mainWindow`, which also holds the connections.
    TrackProgramming(PlayerPanel& panel, PlayerModel& model, CdDevice& device,
        ControlWrites& writes, const Services& services, Transport& transport,
        SelectionAreaHost& host, QWidget* mainWindow);

    // Takes the controls, once they exist, and connects them and the play menu items to their
    // handlers.
    void wire(const ProgrammingControls& controls);

    Selection& selection() { return m_selection; }
    PlaySequencer& sequencer() { return m_sequencer; }
    RandomOrders& randomOrders() { return m_randomOrders; }
    TapeFit& tapeFit() { return m_tapeFit; }

private:
    ControlWrites& m_writes;
    QWidget* m_mainWindow;
    // The groups keep a reference to these.
    ProgrammingControls m_controls;
    Selection m_selection;
    PlaySequencer m_sequencer;
    RandomOrders m_randomOrders;
    TapeFit m_tapeFit;
};

} // namespace vantrak
