#include "platform/ui/dialogrunner.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <algorithm>

namespace vantrak {

namespace {

// Escape presses the dialog's Cancel button, so it does everything Cancel does (a dialog's
// own reject would skip what its Cancel handler undoes or clears).
class EscapePressesCancel final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                auto* cancel = watched->findChild<QAbstractButton*>(QStringLiteral("Cancel"));
                if (cancel && cancel->isVisible() && cancel->isEnabled()) {
                    cancel->click();
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void MakeEscapePressCancel(QDialog& dialog)
{
    const QString marker = QStringLiteral("EscapePressesCancel");
    if (dialog.findChild<QObject*>(marker, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new EscapePressesCancel(&dialog);
    filter->setObjectName(marker);
    dialog.installEventFilter(filter);
}

int QtDialogRunner::run(QDialog& dialog)
{
    MakeEscapePressCancel(dialog);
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
    MakeEscapePressCancel(dialog);
    dialog.show();
    script(dialog);
    // Left open: the user closed it with the window's close button.
    if (dialog.isVisible())
        dialog.close();
    return dialog.result();
}

} // namespace vantrak
