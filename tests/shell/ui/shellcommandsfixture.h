#pragma once

#include "platform/processes.h"
#include "platform/ui/windowsystem.h"
#include "player/ui/musicfixture.h"
#include "shell/help.h"
#include "shell/ui/shellcommands.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

// What a key press goes through before it reaches a widget: the application's shortcut map
// (exported by Qt Gui for its own test library). True when a shortcut took the key.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
    Qt::KeyboardModifiers mods, const QString& text, bool autorep, ushort count);
QT_END_NAMESPACE

namespace vantrak {

// The real main window with a help engine that records its requests, scripted processes and
// a scripted desktop in place of the program's own, and a folder holding one mixer program.
class ShellCommandsTest : public MusicTest {
public:
    void SetUp() override
    {
        ASSERT_TRUE(programs.isValid());
        QFile file(mixer());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

    // The window on a drive in each of its states, wired to the scripted pieces.
    void openEmpty()
    {
        startEmpty();
        attach();
    }
    void openWithDisc()
    {
        startWithDisc();
        attach();
    }
    void openPlaying()
    {
        startWithDisc();
        attach();
        press(SoundBar::Button::Play);
        poll();
    }

    QString mixer() const { return QDir(programs.path()).filePath("mixer"); }
    // The controller as "Load and &Save" leaves it in the settings file.
    void storeMixer()
    {
        writeSetting("Mixer", "Dir", programs.path().toLocal8Bit().constData());
        writeSetting("Mixer", "File", "mixer");
        writeSetting("Mixer", "Class", "Mixer");
        writeSetting("Mixer", "Title", "Volume Control");
    }

    // A key pressed while the user works in `widget`'s window: the shortcuts have it first,
    // then the widget with the focus.
    static void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QApplication::setActiveWindow(widget->window());
        if (QWidget* focus = widget->window()->focusWidget())
            widget = focus;
        if (qt_sendShortcutOverrideEvent(widget, 0, key, modifiers, QString(), false, 1))
            return;
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(widget, &release);
    }

    // The mouse events a widget gets from one press of the left button, and from the second
    // press of a double click.
    static void mouseClick(QWidget* widget)
    {
        mouse(widget, QEvent::MouseButtonPress);
        mouse(widget, QEvent::MouseButtonRelease);
    }
    static void mouseSecondPress(QWidget* widget)
    {
        mouse(widget, QEvent::MouseButtonDblClick);
        mouse(widget, QEvent::MouseButtonRelease);
    }
    static void mouse(QWidget* widget, QEvent::Type type)
    {
        const QPointF at = QRectF(widget->rect()).center();
        const Qt::MouseButtons held
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }

    static RecordingHelpEngine::Request dialogContents() { return { "TRAKVANS.hlp", 3 }; }
    static RecordingHelpEngine::Request contents() { return { "TRAKVANs.HLP", 3 }; }
    static RecordingHelpEngine::Request helpOnHelp() { return { "", 4 }; }
    static RecordingHelpEngine::Request quit() { return { "TRAKVANs.HLP", 2 }; }

    RecordingHelpEngine help;
    ScriptedProcesses processes;
    ScriptedWindowSystem windows;
    QTemporaryDir programs;

private:
    void attach() { music->shellCommands().usePlatform(help, processes, windows); }
};

inline void PrintTo(const RecordingHelpEngine::Request& request, std::ostream* out)
{
    *out << "{\"" << request.file.toStdString() << "\", " << request.command << '}';
}

} // namespace vantrak
