#pragma once

#include "programming/selectionmodes.h"
#include "programming/tapelength.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vantrak {

class ControlWrites;
struct ProgrammeState;

// The controls the track programming handlers show and read: the selection area's lists,
// options, buttons and boxes, the song title line a programme entry fills and the play menu
// items. The window fills them in once its controls exist.
struct ProgrammingControls {
    QLabel* TL = nullptr;
    QListWidget* TrackList = nullptr;
    QLabel* S = nullptr;
    QListWidget* Selected = nullptr;
    QListWidget* RandomTracks = nullptr;
    QRadioButton* SelectAll = nullptr;
    QRadioButton* Specific = nullptr;
    QRadioButton* TrackRange = nullptr;
    QRadioButton* Random = nullptr;
    QPushButton* CompletelyRandom = nullptr;
    QPushButton* Reverse = nullptr;
    QPushButton* JumbleSelect = nullptr;
    QPushButton* RevSelect = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* FromTrack = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* ToTrack = nullptr;
    QPushButton* PlaySelected = nullptr;
    QFrame* FitToTape = nullptr;
    QLabel* FitCap = nullptr;
    QPushButton* TapeLength = nullptr;
    QLabel* SongTitle = nullptr;
    QAction* DoPlay = nullptr;
    QAction* DoPlayRandom = nullptr;
};

// Arms PlaySelected for the list of `option`: the programme keeps which list it plays and the
// caption shows it.
void ShowPlayButton(ControlWrites& writes, ProgrammeState& programme, QPushButton* PlaySelected,
    SelectionOption option);

// The tape the fit check measures against: the programme keeps it and FitCap's caption shows
// it.
void ShowTapeLength(
    ControlWrites& writes, ProgrammeState& programme, QLabel* FitCap, TapeLength length);

} // namespace vantrak
