#pragma once

class QMenuBar;
class QWidget;

namespace vantrak {

// Alt and a letter opens the menu of the menu bar that has that letter, as in every desktop
// program, even where a button or option of the window underlines the same letter. Such a
// control keeps its caption but shows no underline, and its letter goes to the menu bar; it is
// reached with Tab like any control.
void GiveClashingLettersToMenuBar(QWidget* window, QMenuBar* bar);

} // namespace vantrak
