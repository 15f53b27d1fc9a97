#include "platform/ui/dialogrunner.h"

#include <QDialog>
#include <algorithm>

namespace vantrak {

int QtDialogRunner::run(QDialog& dialog)
{
    return dialog.exec();
}

void ScriptedDialogRunner::script(const QString& objectName, Script script)
{
    m_scripts.emplace_back(objectName, std::move(script));
}

int ScriptedDialogRunner::run(QDialog& dialog)
{
    const QString name = dialog.objectName();
    m_opened.push_back(name);

    const auto found = std::find_if(
        m_scripts.begin(), m_scripts.end(), [&](const auto& entry) { return entry.first == name; });
    if (found == m_scripts.end()) {
        if (onUnexpected)
            onUnexpected(name);
        return QDialog::Rejected;
    }
    const Script script = std::move(found->second);
    m_scripts.erase(found);

    // Shown, so the dialog's show handlers run as they would in the program, but without a
    // modal loop: the script plays the user.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    script(dialog);
    // Left open: the user closed it with the window's close button.
    if (dialog.isVisible())
        dialog.close();
    return dialog.result();
}

} // namespace vantrak
