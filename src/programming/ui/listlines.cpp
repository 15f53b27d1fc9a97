/*
 * Copies track lines between a Qt list widget and a TrackLines vector, converting the text each
 * way and keeping the row order.
 */
#include "programming/ui/listlines.h"

#include "platform/ui/dialogsupport.h"

#include <QListWidget>

namespace vantrak {

TrackLines linesOf(const QListWidget* list)
{
    TrackLines lines;
    lines.reserve(static_cast<std::size_t>(list->count()));
    for (int row = 0; row < list->count(); ++row)
        lines.push_back(toU16(list->item(row)->text()));
    return lines;
}

void setLines(QListWidget* list, const TrackLines& lines)
{
    list->clear();
    for (const auto& line : lines)
        list->addItem(toQString(line));
    // Row -1 means no current item.
    list->setCurrentRow(-1);
}

} // namespace vantrak
