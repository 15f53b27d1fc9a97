/*
 * Small helpers for dialogs: they centre a dialog, convert UTF-16 text to and from QString, pass a
 * message's parts to the message boxes, and select a text box's content on focus.
 */
#include "platform/ui/dialogsupport.h"

#include "platform/ui/dialogplacement.h"
#include "platform/ui/messageboxes.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vantrak {

void centreOnWindow(QWidget& dialog, const QWidget* window)
{
    if (!window)
        return;
    dialog.move(CentredOver(window->frameGeometry(), dialog.frameGeometry().size()));
}

QString toQString(std::u16string_view text)
{
    // QString copies the characters, so the view need not outlive the call; the length is passed
    // because a view need not end in a zero.
    return QString(
        reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

std::u16string toU16(const QString& text)
{
    return text.toStdU16String();
}

int showMessage(MessageBoxes& boxes, const Message& message)
{
    return boxes.show(toQString(message.text), message.style, toQString(message.title));
}

SelectAllOnFocus::SelectAllOnFocus(QLineEdit* box)
    : QObject(box)
    , m_box(box)
{
    box->installEventFilter(this);
}

bool SelectAllOnFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && event->type() == QEvent::FocusIn) {
        m_box->selectAll();
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            QPointer<QLineEdit> box(m_box);
            QTimer::singleShot(0, m_box, [box] {
                if (box)
                    box->selectAll();
            });
        }
    }
    // The event goes on to the box, which still needs it to take the focus.
    return false;
}

} // namespace vantrak
