#pragma once

#include "platform/cddevice.h"
#include "platform/profile.h"
#include "platform/simulateddrive.h"
#include "platform/ui/twips.h"
#include "player/ui/music.h"
#include "support/scripted.h"
#include "support/windowrig.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

// What a key press goes through before it reaches a widget: the application's shortcut map
// (exported by Qt Gui for its own test library). True when a shortcut took the key.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
    Qt::KeyboardModifiers mods, const QString& text = QString(), bool autorep = false,
    ushort count = 1);

namespace vantrak {

// The real main window on a simulated drive with scripted services, started on a settings
// file the test writes (at 15 twips to the pixel, so positions in the file are easy to write),
// and closed the way a user closes it.
class ShellWindowTest : public ::testing::Test, public WindowRig {
public:
    // Three short tracks, for the tests that want a disc in the drive.
    static DiscContents threeTracks() { return *parseSimulatedDisc("3:20 4:05 2:48"); }

    ShellWindowTest() { standardDisc = threeTracks(); }

    void SetUp() override { setLogicalDpiForTests(96); }
    void TearDown() override
    {
        music.reset();
        setLogicalDpiForTests(0);
    }

    // The raw value as the file holds it, blanks included ("<missing>" when it is not there).
    QByteArray rawValue(const char* section, const char* key) const;

    // Closes the window as the user would; with the tray open nothing is asked.
    void closeWindow()
    {
        ASSERT_TRUE(music->close());
        ASSERT_TRUE(music->programEnded());
    }
    // Closes the window and starts the program again on the same settings file.
    void restart()
    {
        closeWindow();
        music.reset();
        device.reset();
        startEmpty();
    }

    // Presses a key combination on the active window; true when a shortcut took it.
    bool pressShortcut(const QKeySequence& keys)
    {
        QApplication::setActiveWindow(music.get());
        const QKeyCombination key = keys[0];
        return qt_sendShortcutOverrideEvent(
            music.get(), 0, key.key(), key.keyboardModifiers(), QString(), false, 1);
    }
};

inline QByteArray ShellWindowTest::rawValue(const char* section, const char* key) const
{
    // Good enough for the files these tests write: one section of each name.
    const QList<QByteArray> lines = settingsBytes().split('\n');
    bool inSection = false;
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith('[')) {
            inSection
                = line.trimmed().compare('[' + QByteArray(section) + ']', Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (inSection && equals > 0
            && line.first(equals).trimmed().compare(QByteArray(key), Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return "<missing>";
}

} // namespace vantrak
