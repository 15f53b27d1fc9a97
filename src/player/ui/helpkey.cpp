/*
 * Sends an F1 press and then its release straight to a dialog; both are delivered before
 * PressHelpKey() returns.
 */
#include "player/ui/helpkey.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vantrak {

void PressHelpKey(QWidget& dialog)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &release);
}

} // namespace vantrak
