#pragma once

#include <QString>
#include <cstdint>

class QWidget;
class QLabel;
class QAbstractButton;
class QAction;

namespace vantrak {

// Writes a caption, colour, visibility, enabled state or check only when it differs from
// what the control already has, and counts the writes that happen, so a tick that changes
// nothing provably touches no control.
class Writes final {
public:
    bool setText(QLabel* label, const QString& text);
    bool setText(QAbstractButton* button, const QString& text);
    bool setText(QAction* action, const QString& text);
    bool setVisible(QWidget* widget, bool visible);
    bool setVisible(QAction* action, bool visible);
    bool setEnabled(QWidget* widget, bool enabled);
    bool setEnabled(QAction* action, bool enabled);
    bool setChecked(QAction* action, bool checked);
    // Colours, &HBBGGRR, through the control's own palette roles (WindowText and Window on a
    // label, ButtonText and Button on a button); a back colour also turns the fill on.
    bool setForeColor(QWidget* widget, std::uint32_t bgr);
    bool setBackColor(QWidget* widget, std::uint32_t bgr);

    long count() const { return m_count; }
    void resetCount() { m_count = 0; }

private:
    long m_count = 0;
};

} // namespace vantrak
