#pragma once

#include "platform/message.h"
#include "platform/ui/controlname.h"

#include <QObject>
#include <QString>
#include <string>
#include <string_view>

class QLineEdit;
class QWidget;

namespace vantrak {

class MessageBoxes;

// Moves a dialog to the middle of the main window: top = window top + window height / 2 -
// dialog height / 2, left likewise, in whole pixels.
void centreOnWindow(QWidget& dialog, const QWidget* window);

QString toQString(std::u16string_view text);
std::u16string toU16(const QString& text);

// Shows a box the logic decided on and returns the button pressed.
int showMessage(MessageBoxes& boxes, const Message& message);

// Selects a text box's whole text whenever it receives the focus, so typing replaces it.
// A click would clear a selection made at once, so for a click it is made again once the
// press has been handled.
class SelectAllOnFocus final : public QObject {
    Q_OBJECT
public:
    explicit SelectAllOnFocus(QLineEdit* box);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_box;
};

} // namespace vantrak
