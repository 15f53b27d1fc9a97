#pragma once

class QWidget;

namespace vantrak {

// A dialog's Help button presses F1 in the dialog, so whatever answers F1 in the program's
// windows opens the help, exactly as if the user had pressed the key.
void PressHelpKey(QWidget& dialog);

} // namespace vantrak
