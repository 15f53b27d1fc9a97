#pragma once

#include <cstdint>

class QAction;
class QFrame;
class QPushButton;

namespace vantrak {

class CdDevice;
class ControlWrites;
class DrawingSurface;
class PlayerModel;
class PlayerPanel;
class Readouts;
struct MusicMenus;

// The controls of the locator: the display it sits in, its button (which drops down into the
// panel), the panel's close button, the scale strip and the needle on it.
struct LocatorControls {
    DrawingSurface* Picture6 = nullptr;
    DrawingSurface* Slider = nullptr;
    QPushButton* SliderClose = nullptr;
    DrawingSurface* Slide = nullptr;
    QFrame* Needle = nullptr;
};

// The position locator: the small button in the middle of the display that drops down into a
// scale of the current track with a needle at the play position; a click on the scale moves
// the play position there.
class Locator final {
public:
    Locator(PlayerPanel& panel, PlayerModel& model, CdDevice& device, ControlWrites& writes,
        const MusicMenus& menus, Readouts& readouts);

    // The controls exist once the window has made them; nothing here runs before.
    void setControls(const LocatorControls& controls) { m_controls = controls; }

    // Open, close, the menu command, and a press and release on the scale at x twips.
    void Slider_Click();
    void SliderClose_Click();
    void DoDrop_Click();
    void Slide_MouseDown();
    void Slide_MouseUp(double x);
    // The release's move: to `second` of the track selected on the device.
    void LocateSecond(long second);

    void PlaceLocatorClosed();
    void PaintLocatorButton(std::uint32_t bgr);
    // Closes the panel if it is open.
    void CloseLocator();
    void DrawLocatorScale();
    void EraseLocatorScale();
    void PlaceNeedleAtLeft();
    void PlaceNeedle(std::int32_t position);

private:
    PlayerPanel& m_panel;
    PlayerModel& m_model;
    CdDevice& m_device;
    ControlWrites& m_writes;
    const MusicMenus& m_menus;
    Readouts& m_readouts;
    LocatorControls m_controls;
};

} // namespace vantrak
