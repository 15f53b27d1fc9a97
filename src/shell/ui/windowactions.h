#pragma once

namespace vantrak {

class Music;

// The window actions of the shell that are not the selection area's own opening and closing:
// the Auto-Close and Suppress Messages options, and the automatic close when play starts.
class WindowActions final {
public:
    explicit WindowActions(Music& music);

    // Connects the Window Actions items that toggle an option.
    void connectMenus();

    // Each flips its check mark and sets its option to the new mark. Neither is written at
    // once; the window's settings keep them when it closes.
    void DoAutoClose_Click();
    void DoSuppress_Click();

    // The first thing PlaySelected does, before it knows whether anything can play: with
    // auto-close on, the selection area closes.
    void AutoCloseCheck();

private:
    Music& m_music;
};

} // namespace vantrak
