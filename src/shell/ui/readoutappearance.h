#pragma once

#include "shell/appearance.h"

#include <cstdint>

class QAction;
class QLabel;

namespace vantrak {

class ControlWrites;
class DrawingSurface;
class PlayerPanel;
class ProfileFile;
struct FrameSettings;
struct MusicMenus;
struct OptionFlags;

// The controls whose look the appearance sets: the display panel, the locator's panel, the
// four readouts and the two title lines.
struct ReadoutAppearanceControls {
    DrawingSurface* Picture6 = nullptr;
    DrawingSurface* Slider = nullptr;
    QLabel* ReadOut = nullptr;
    QLabel* Counter = nullptr;
    QLabel* CurrentTrack = nullptr;
    QLabel* Status = nullptr;
    QLabel* TitleName = nullptr;
    QLabel* ArtistName = nullptr;
};

// The appearance options the group keeps beside the model's: what the Settings menu's items
// show. The items start checked as built (italic, black boxes) and with neither face checked,
// which the commands took for Arial.
struct ReadoutLook {
    bool italic = true;
    NumericFont face = NumericFont::Arial;
    bool blackBoxes = true;
    // The Frame Colors item checked, 1..10, or 0 for none.
    int frameColorNumber = 0;
};

// How the four readouts on Picture6 look, and the Settings menu options that change it: the
// numeric face, italic readouts, black or grey boxes, coloured frames and the icon clock.
// It never changes what the readouts say.
//
// The commands decide from the options (the icon clock and frames in the model's options, the
// rest in the look kept here) and write the check marks from them. The options that are
// written the moment they change (italic, frames, frame colour) write their key here; the
// others are saved with the window's settings when it closes.
class ReadoutAppearance final {
public:
    // `settings` is the window's settings file.
    ReadoutAppearance(MusicMenus& menus, ControlWrites& writes, OptionFlags& options,
        const ProfileFile& settings, PlayerPanel& panel);

    // Takes the controls it dresses, as soon as the display has built them.
    void setControls(const ReadoutAppearanceControls& controls) { m_controls = controls; }
    // Connects the Settings menu items to their commands.
    void connectMenus();

    // The readouts as the window is built: grey boxes with cyan text.
    void ShowReadoutsAsDesigned();
    // The load's face setting: Arial on the panel, Status, the title lines and the locator.
    void SetReadoutFonts();
    // The load's panel layout: frame colour and frames from the settings file.
    void LayOutReadouts();
    // The load's last appearance step: frame colour, boxes, frames and numeric face.
    void ApplyReadoutAppearance();

    // The italic option as the load reads it: its check mark and the Status readout's style.
    void ShowItalic(bool italic);

    // The menu commands, as if the item was clicked.
    void DoIconOn_Click();
    void DoItalic_Click();
    void DoBlack_Click();
    void DoShow_Click();
    // One of the ten Frame Colors items, by its number 1..10.
    void FrameColor_Click(int number);
    void DoArial_Click();
    void DoDigital_Click();

    // Leaves only item `number` checked (none outside 1..10), saves that choice and gives the
    // normal pointer back.
    void CheckFrameColorItem(long number);
    // Writes the number of the checked colour item (0 for none) to the settings file.
    void SaveFrameColor();
    // Outlines ReadOut, Counter, CurrentTrack and Status on Picture6; black hides them.
    void DrawReadoutFrames(std::uint32_t bgr);
    void SetReadoutBoxes(bool black, std::uint32_t bgr);
    void ApplyArialFont();
    void ApplyDigitalFont();

    // The colour item of number 1..10, nullptr outside.
    QAction* frameColorItem(long number) const;
    // The number of the colour item the look has checked, 0 when none is.
    int checkedFrameColorNumber() const { return m_look.frameColorNumber; }
    // The appearance options, as the commands and the exit read them.
    const ReadoutLook& look() const { return m_look; }

private:
    void applyFrameColor(const FrameSettings& frames);
    void applyFrames(bool shown);
    void applyNumericFont(NumericFont font);

    MusicMenus& m_menus;
    ControlWrites& m_writes;
    OptionFlags& m_options;
    const ProfileFile& m_settings;
    PlayerPanel& m_panel;
    ReadoutAppearanceControls m_controls;
    ReadoutLook m_look;
};

} // namespace vantrak
