#pragma once

namespace vantrak {

// The selection area below the display, as the load and standby reach it: opening and hiding
// it changes the height of the window, so the window does both itself, and the tape caption
// in its fit-to-tape box.
class SelectionAreaHost {
public:
    virtual void OpenSelectionWindow() = 0;
    virtual void HideSelectionWindow() = 0;
    // The tape length of the fit-to-tape caption, by its settings number (1 to 3).
    virtual void SetTapeLength(int choice) = 0;

protected:
    ~SelectionAreaHost() = default;
};

} // namespace vantrak
