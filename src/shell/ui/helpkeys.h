#pragma once

class QCoreApplication;
class QObject;
class QWidget;

namespace vantrak {

class HelpEngine;

// F1 in a dialog opens the help contents. Installed on one dialog, or on the application for
// every dialog of the program; the player window has its own F1 command. Returns the key's
// watcher, owned by what it watches; deleting it takes the key away again.
QObject* installDialogHelp(QWidget& dialog, HelpEngine& help);
QObject* installDialogHelp(QCoreApplication& application, HelpEngine& help);

// What a dialog's Help button does: presses F1 in the dialog.
void pressF1(QWidget& dialog);

} // namespace vantrak
