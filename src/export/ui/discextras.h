#pragma once

class QAction;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;

namespace vantrak {

class CdDevice;
class PlayerModel;
class Transport;
struct Services;

// The controls of the window the disc tools read: their menu items, the lists and the
// selection area's choice of programme. The window parents the tools.
struct DiscExtrasControls {
    QWidget* window = nullptr;
    QAction* DoLookUpDisc = nullptr;
    QAction* DoSaveTracks = nullptr;
    QListWidget* TrackList = nullptr;
    QListWidget* Selected = nullptr;
    QListWidget* RandomTracks = nullptr;
    QRadioButton* Random = nullptr;
    QRadioButton* TrackRange = nullptr;
    QLineEdit* FromTrack = nullptr;
    QLineEdit* ToTrack = nullptr;
};

// Connects the main window's disc tools beyond the panel: "&Look Up Disc Online" and
// "Save Tracks as &Files...". Their handlers live as children of the window.
void ConnectDiscExtras(const DiscExtrasControls& controls, const PlayerModel& model,
    CdDevice& device, const Services& services, Transport& transport);

} // namespace vantrak
