#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Qt's own route for a typed key: the shortcut map first (what QTest does), then the focus
// widget and its parents. Declared here, exported by Qt GUI.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
    Qt::KeyboardModifiers mods, const QString& text, bool autorep, ushort count);

namespace vantrak {

// Makes `window` the active window, as the window system does for the window the user works
// in; window shortcuts answer only there.
inline void MakeActive(QWidget* window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

// Types a key into `widget` (press and release) as the user does.
inline void TypeKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (qt_sendShortcutOverrideEvent(widget, 0, key, modifiers, QString(), false, 1))
        return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}

} // namespace vantrak
