#pragma once

#include "platform/ui/writes.h"

#include <QString>
#include <cstdint>

class QListWidget;
class QWidget;

namespace vantrak {

class DrawingSurface;
class PictureControl;

// The window's one way to change a control: captions, colours, visibility, enabled states,
// checks, pictures, the window caption and list highlights are written only when they
// differ, and every write that happens is counted, so a tick that changes nothing provably
// touches no control.
class ControlWrites final {
public:
    bool setText(QLabel* label, const QString& text) { return m_writes.setText(label, text); }
    bool setText(QAbstractButton* button, const QString& text)
    {
        return m_writes.setText(button, text);
    }
    bool setText(QAction* action, const QString& text) { return m_writes.setText(action, text); }
    bool setVisible(QWidget* widget, bool visible) { return m_writes.setVisible(widget, visible); }
    bool setVisible(QAction* action, bool visible) { return m_writes.setVisible(action, visible); }
    bool setEnabled(QWidget* widget, bool enabled) { return m_writes.setEnabled(widget, enabled); }
    bool setEnabled(QAction* action, bool enabled) { return m_writes.setEnabled(action, enabled); }
    bool setChecked(QAction* action, bool checked) { return m_writes.setChecked(action, checked); }
    bool setForeColor(QWidget* widget, std::uint32_t bgr)
    {
        return m_writes.setForeColor(widget, bgr);
    }
    bool setBackColor(QWidget* widget, std::uint32_t bgr)
    {
        return m_writes.setBackColor(widget, bgr);
    }

    // The background a drawing surface clears to.
    bool setBackColor(DrawingSurface* surface, std::uint32_t bgr);
    bool setPicture(PictureControl* control, int cell);
    bool setCaption(QWidget* window, const QString& caption);
    // Highlights entry `row` of a list (-1 for none).
    bool setCurrentRow(QListWidget* list, int row);
    bool clear(QListWidget* list);
    // A child's place, in twips.
    bool setGeometry(QWidget* widget, double left, double top, double width, double height);

    long count() const { return m_writes.count() + m_others; }

private:
    Writes m_writes;
    long m_others = 0;
};

} // namespace vantrak
