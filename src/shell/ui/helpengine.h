#pragma once

#include "shell/help.h"

#include <memory>

class QWidget;

namespace vantrak {

class HelpWindow;

// The help engine of the program: it opens the help window at the page a request names,
// brings it to the front and closes it on quit. The window stands apart from the player's
// windows, as help always has, and stays usable while a dialog is open.
class QtHelpEngine final : public HelpEngine {
public:
    QtHelpEngine();
    ~QtHelpEngine() override;

    void WinHelp(const QString& file, int command) override;

    // The help window while it exists (closing it only hides it; quit destroys it).
    HelpWindow* window() const { return m_window.get(); }

private:
    void present();
    static void placeOnScreen(QWidget& window);

    std::unique_ptr<HelpWindow> m_window;
};

} // namespace vantrak
