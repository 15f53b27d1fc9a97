#pragma once

class QWidget;

namespace vantrak {

class ControlWrites;
struct MusicMenus;
struct OptionFlags;

// The two options of the Window Actions menu: Auto-Close (the play sequencer closes the
// selection area as play starts) and Suppress Messages.
class WindowActions final {
public:
    // The window is the context of the menu connections.
    WindowActions(QWidget& window, MusicMenus& menus, ControlWrites& writes, OptionFlags& options);

    // Connects the Window Actions items that toggle an option.
    void connectMenus();

    // Each flips its option and shows it in its check mark. Neither is written at once; the
    // window's settings keep them when it closes.
    void DoAutoClose_Click();
    void DoSuppress_Click();

private:
    QWidget& m_window;
    MusicMenus& m_menus;
    ControlWrites& m_writes;
    OptionFlags& m_options;
};

} // namespace vantrak
