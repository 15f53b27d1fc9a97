// The look of the main window: the program's dark hi-fi look, with raised buttons.

#include "platform/ui/look.h"

#include "platform/ui/keycap.h"
#include "player/ui/music.h"

#include <QPushButton>

namespace vantrak {

void Music::applyLook()
{
    // One look for the whole program: the dialogs, menus and boxes take the panel's palette.
    ApplyVantrakLook();
    setPalette(VantrakPalette());
    // The panel's buttons are raised key caps; the dialogs' keep the plain look.
    for (auto* button : findChildren<QPushButton*>())
        MakeKeyCap(button);
}

} // namespace vantrak
