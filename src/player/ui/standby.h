#pragma once

namespace vantrak {

class Music;

// Standby: the lamp StandbyLight toggles it (and the two menu commands run the lamp's click);
// entering pauses play, greys the readouts, disables the menus and most controls and slows the
// tick to a blink; leaving undoes all that and, with auto-restart, resumes play.
class Standby final {
public:
    explicit Standby(Music& music);

    void StandbyLight_Click();
    void DoPutPlayerInStandbyMode_Click();
    void DoStandbyOff_Click();
    // Flips the auto-restart option and its check mark.
    void DoAutoRestart_Click();

    // The presentation of standby, on or off.
    void SetStandbyMode(bool on);

private:
    void enter();
    void leave();
    void enableControls(bool enabled);

    Music& m_music;
    bool m_selectionWasOpen = false;
    bool m_locatorWasOpen = false;
};

} // namespace vantrak
