#pragma once

#include "programming/message.h"
#include "programming/tracklist.h"

#include <QObject>
#include <QString>
#include <string>
#include <string_view>

class QLineEdit;
class QListWidget;

namespace vantrak {

class MessageBoxes;

// Gives a control its name: the objectName, and the accessible description through which a
// screen reader or a test driver finds it.
template <typename Widget> Widget* nameControl(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleDescription(QString::fromLatin1(name));
    return widget;
}

QString toQString(std::u16string_view text);
std::u16string toU16(const QString& text);

// Shows a box the logic decided on; returns the button pressed.
int showMessage(MessageBoxes& boxes, const Message& message);

// The lines of a list, in order, and the reverse: a line whose text differs is rewritten,
// lines are added or removed at the end.
TrackLines linesOf(const QListWidget& list);
void setLines(QListWidget& list, const TrackLines& lines);

// Selects a text box's whole text each time it receives the focus, so typing replaces it. A
// click would clear a selection made at once, so then it is made again once the click is
// handled. Watches `watched` (an editable combo box gets the focus itself, not its edit
// field) and selects in `box`.
class SelectAllOnFocus final : public QObject {
    Q_OBJECT
public:
    SelectAllOnFocus(QWidget* watched, QLineEdit* box);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_box;
};

} // namespace vantrak
