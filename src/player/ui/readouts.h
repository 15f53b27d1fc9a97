#pragma once

#include <cstdint>

class QListWidget;
class QLabel;
class QWidget;

namespace vantrak {

class CdDevice;
class ControlWrites;
class DrawingSurface;
class Locator;
class PictureControl;
class PlayerModel;
class PlayerPanel;

// The controls the readouts write, filled in by the window once they exist.
struct ReadoutControls {
    QWidget* window = nullptr;
    DrawingSurface* Picture6 = nullptr;
    PictureControl* Elapsed = nullptr;
    QListWidget* TrackList = nullptr;
    QLabel* SongTitle = nullptr;
};

// Everything the readouts work with.
struct ReadoutsParts {
    Locator& locator;
    PlayerPanel& panel;
    PlayerModel& model;
    CdDevice& device;
    ControlWrites& writes;
    const ReadoutControls& controls;
};

// The readouts: counter, current track, status, the time display mode, the track title and
// the minimised caption.
class Readouts final {
public:
    explicit Readouts(const ReadoutsParts& parts);

    // Recomputes the counter from the device now.
    void UpdateTimeReadout();
    // Recomputes the current-track readout (and the locator needle) from the device now.
    void UpdateTrackReadout();
    // The playing text of the current play mode.
    void ShowPlayingStatus();
    // Cycles the time display mode: its picture, and its caption above the counter.
    void Elapsed_Click();
    // The current-track readout changed: new track length, locator, track title.
    void CurrentTrack_Change();
    // Highlights `track`'s entry of the track list and shows its title, unless a programme
    // plays or that entry is highlighted already.
    void ShowTrackTitle(int track);
    // While minimised: track and time in the window caption, every third tick while playing.
    void CaptionReadout();
    // Prints the caption of the current mode above the counter.
    void DrawModeCaption();

private:
    Locator& m_locator;
    PlayerPanel& m_panel;
    PlayerModel& m_model;
    CdDevice& m_device;
    ControlWrites& m_writes;
    const ReadoutControls& m_controls;
};

} // namespace vantrak
