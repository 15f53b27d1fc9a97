// The look of the main window: the program's dark hi-fi look, with raised buttons.

#include "platform/ui/look.h"

#include "player/ui/music.h"

#include <QPushButton>

namespace vantrak {

void Music::applyLook()
{
    // One look for the whole program: the dialogs, menus and boxes take the panel's palette.
    ApplyVantrakLook();
    setPalette(VantrakPalette());
    // The sheet goes on each button alone: a sheet on the window would take the palette from
    // every label, whose colours the window sets itself.
    const QString sheet = ButtonSheet();
    for (auto* button : findChildren<QPushButton*>())
        button->setStyleSheet(sheet);
}

} // namespace vantrak
