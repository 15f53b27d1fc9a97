/*
 * Converts between UTF-16 strings and QString, moves track lines out of and into list widgets, and
 * selects a text box's contents on focus. linesOf and setLines both use the conversions, so lines
 * read and written back unchanged leave the rows alone.
 */
#include "catalogue/ui/editorsupport.h"

#include "platform/ui/messageboxes.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

namespace vantrak {

QString toQString(std::u16string_view text)
{
    // The length is passed because a view need not end in a null character.
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string toU16(const QString& text)
{
    return text.toStdU16String();
}

int showMessage(MessageBoxes& boxes, const Message& message)
{
    return boxes.show(toQString(message.text), message.style, toQString(message.title));
}

TrackLines linesOf(const QListWidget& list)
{
    TrackLines lines;
    lines.reserve(static_cast<std::size_t>(list.count()));
    for (int row = 0; row < list.count(); ++row)
        lines.push_back(toU16(list.item(row)->text()));
    return lines;
}

void setLines(QListWidget& list, const TrackLines& lines)
{
    const int wanted = static_cast<int>(lines.size());
    // takeItem gives up ownership, hence the delete. With five rows and three lines, rows 4 and 3
    // go and rows 0 to 2 keep their places.
    while (list.count() > wanted)
        delete list.takeItem(list.count() - 1);
    for (int row = 0; row < wanted; ++row) {
        const QString text = toQString(lines[static_cast<std::size_t>(row)]);
        if (row < list.count()) {
            if (list.item(row)->text() != text)
                list.item(row)->setText(text);
        } else {
            list.addItem(text);
        }
    }
}

// The watched widget is the parent, so it deletes this filter along with itself.
SelectAllOnFocus::SelectAllOnFocus(QWidget* watched, QLineEdit* box)
    : QObject(watched)
    , m_box(box)
{
    watched->installEventFilter(this);
}

bool SelectAllOnFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        m_box->selectAll();
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            QPointer<QLineEdit> box(m_box);
            QTimer::singleShot(0, m_box, [box] {
                if (box)
                    box->selectAll();
            });
        }
    }
    // The base class returns false, so the watched widget still handles the event.
    return QObject::eventFilter(watched, event);
}

} // namespace vantrak
