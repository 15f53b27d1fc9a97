#pragma once

namespace vantrak {

class Music;

// The two options of the Window Actions menu: Auto-Close (the play sequencer closes the
// selection area as play starts) and Suppress Messages.
class WindowActions final {
public:
    explicit WindowActions(Music& music);

    // Connects the Window Actions items that toggle an option.
    void connectMenus();

    // Each flips its check mark and sets its option to the new mark. Neither is written at
    // once; the window's settings keep them when it closes.
    void DoAutoClose_Click();
    void DoSuppress_Click();

private:
    Music& m_music;
};

} // namespace vantrak
