/*
 * Changes a control only when its present state differs from the wanted one. Each setter here
 * reads the state back from the control itself, so no separate copy can go stale. An equal value
 * returns false; a write adds one to m_others and returns true. count() joins that to the tally
 * kept by m_writes.
 */
#include "player/ui/controlwrites.h"

#include "platform/ui/drawingsurface.h"
#include "platform/ui/picturestrip.h"
#include "platform/ui/twips.h"

#include <QListWidget>

namespace vantrak {

bool ControlWrites::setBackColor(DrawingSurface* surface, std::uint32_t bgr)
{
    if (surface->backColor() == bgr)
        return false;
    surface->setBackColor(bgr);
    ++m_others;
    return true;
}

bool ControlWrites::setPicture(PictureControl* control, int cell)
{
    if (control->picture() == cell)
        return false;
    control->setPicture(cell);
    ++m_others;
    return true;
}

bool ControlWrites::setCaption(QWidget* window, const QString& caption)
{
    if (window->windowTitle() == caption)
        return false;
    window->setWindowTitle(caption);
    ++m_others;
    return true;
}

bool ControlWrites::setCurrentRow(QListWidget* list, int row)
{
    if (list->currentRow() == row)
        return false;
    list->setCurrentRow(row);
    ++m_others;
    return true;
}

bool ControlWrites::clear(QListWidget* list)
{
    if (list->count() == 0)
        return false;
    // QListWidget deletes its items here, so item pointers held elsewhere become invalid.
    list->clear();
    ++m_others;
    return true;
}

bool ControlWrites::setGeometry(
    QWidget* widget, double left, double top, double width, double height)
{
    // Compared in whole pixels, so a shift in twips too small to change the pixel rectangle writes
    // nothing.
    const QRect rect = twipsToPixels(left, top, width, height);
    if (widget->geometry() == rect)
        return false;
    widget->setGeometry(rect);
    ++m_others;
    return true;
}

} // namespace vantrak
