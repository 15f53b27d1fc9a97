/*
 * Converts a twips rectangle to pixels, which Qt measures from the parent's corner.
 */
#include "player/ui/controlsetup.h"

#include "platform/ui/twips.h"

namespace vantrak {

void place(QWidget* widget, const TwipsRect& rect)
{
    widget->setGeometry(twipsToPixels(rect.left, rect.top, rect.width, rect.height));
}

} // namespace vantrak
