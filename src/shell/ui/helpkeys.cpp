/*
 * Opens the dialog help page when F1 is pressed without modifiers in a dialog. An event filter
 * does the work, on one dialog or on the whole application, and its parent is the object it
 * filters, so both go together.
 */
#include "shell/ui/helpkeys.h"

#include "shell/help.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>

namespace vantrak {

namespace {

class DialogHelpKey final : public QObject {
public:
    DialogHelpKey(HelpEngine& help, QObject* parent)
        : QObject(parent)
        , m_help(help)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        // Key events outside a dialog go on unchanged; with the application-wide filter this
        // includes those sent to objects that are not widgets.
        if (!widget || !qobject_cast<QDialog*>(widget->window()))
            return false;
        m_help.WinHelp(QString::fromLatin1(kDialogHelpFile), kHelpContents);
        return true;
    }

private:
    HelpEngine& m_help;
};

} // namespace

QObject* installDialogHelp(QWidget& dialog, HelpEngine& help)
{
    auto* key = new DialogHelpKey(help, &dialog);
    dialog.installEventFilter(key);
    return key;
}

QObject* installDialogHelp(QCoreApplication& application, HelpEngine& help)
{
    auto* key = new DialogHelpKey(help, &application);
    application.installEventFilter(key);
    return key;
}

void pressF1(QWidget& dialog)
{
    // With no focus widget the dialog itself gets the key, so a filter on it still sees F1.
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace vantrak
