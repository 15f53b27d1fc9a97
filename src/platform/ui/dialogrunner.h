#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

class QDialog;

namespace vantrak {

// Escape in the dialog presses its button named "Cancel" when it has one (both runners do this
// to every dialog they run).
void MakeEscapePressCancel(QDialog& dialog);

// Runs modal dialogs. The program's runner shows the dialog modally and returns when it is
// closed or hidden; the scripted runner lets a test fill the dialog and press its buttons.
class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    // Returns the dialog's result code (QDialog::Accepted / Rejected).
    virtual int run(QDialog& dialog) = 0;
};

class QtDialogRunner final : public DialogRunner {
public:
    int run(QDialog& dialog) override;
};

// Test double. Each script is queued under the dialog's objectName ("Rand", "ChgTrack" ...):
// run() shows the dialog without a modal loop, calls the script, which sets controls and
// clicks buttons, and then closes the dialog if the script left it open. A dialog with no
// script queued is reported through onUnexpected and closed.
class ScriptedDialogRunner final : public DialogRunner {
public:
    using Script = std::function<void(QDialog&)>;

    void script(const QString& objectName, Script script);
    int run(QDialog& dialog) override;

    const std::vector<QString>& opened() const { return m_opened; }
    bool allScriptsUsed() const { return m_scripts.empty(); }

    std::function<void(const QString& objectName)> onUnexpected;

private:
    std::deque<std::pair<QString, Script>> m_scripts;
    std::vector<QString> m_opened;
};

} // namespace vantrak
