/*
 * Works out dialog positions from the owner's frame and moves dialogs there; a dialog without a
 * parent stays put.
 */
#include "platform/ui/dialogplacement.h"

#include "platform/ui/twips.h"

#include <QWidget>

namespace vantrak {

QPoint CentredOver(const QRect& owner, const QSize& dialog)
{
    // Each half is cut to whole pixels on its own: left 100, width 801 and dialog width 301 give
    // 100 + 400 - 150 = 350.
    return { owner.left() + owner.width() / 2 - dialog.width() / 2,
        owner.top() + owner.height() / 2 - dialog.height() / 2 };
}

QPoint OffsetFrom(const QRect& owner, double rightTwips, double downTwips)
{
    return owner.topLeft() + QPoint(twipsToPixels(rightTwips), twipsToPixels(downTwips));
}

void CentreOverParent(QWidget& dialog)
{
    const QWidget* owner = dialog.parentWidget();
    if (!owner)
        return;
    // The centre depends on the size, so this must come before the measuring.
    dialog.adjustSize();
    dialog.move(CentredOver(owner->window()->frameGeometry(), dialog.frameGeometry().size()));
}

void PlaceFromParent(QWidget& dialog, double rightTwips, double downTwips)
{
    const QWidget* owner = dialog.parentWidget();
    if (!owner)
        return;
    dialog.move(OffsetFrom(owner->window()->frameGeometry(), rightTwips, downTwips));
}

} // namespace vantrak
