/*
 * Gives every controller test its own temporary folder, with a settings file path and a programs
 * folder, and the services bundled for the commands under test. SetUp also changes two
 * process-wide things, the current directory and the logical dpi, and TearDown deals with both
 * again. A derived class that overrides either method must call the one here.
 */
#pragma once

#include "platform/clock.h"
#include "platform/processes.h"
#include "platform/profile.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/eventpump.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/twips.h"
#include "platform/ui/windowsystem.h"
#include "shell/ui/controller.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vantrak {

// Everything the controller commands use, scripted, with a settings file and a folder of
// programs made by the test.
class ControllerFixture : public testing::Test {
protected:
    void SetUp() override
    {
        // At 96 dpi a pixel is 1440 / 96 = 15 twips, which the pixel sizes expected of the dialog
        // rely on.
        setLogicalDpiForTests(96);
        ASSERT_TRUE(m_home.isValid());
        m_oldCurrent = QDir::currentPath();
        m_programs = QDir(m_home.path()).filePath("programs");
        ASSERT_TRUE(QDir().mkpath(m_programs));
        makeProgram("mixer");
        makeProgram("Volume Tool");
        // Gets no execute permission, so that tests can see it left out of the program list.
        QFile notes(QDir(m_programs).filePath("notes.txt"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        ASSERT_TRUE(QDir::setCurrent(m_programs));
        m_boxes.onUnexpected = [](const ScriptedMessageBoxes::Shown& box) {
            ADD_FAILURE() << "unexpected box: " << box.text.toStdString();
        };
        m_dialogs.onUnexpected = [](const QString& name) {
            ADD_FAILURE() << "unexpected dialog: " << name.toStdString();
        };
    }
    void TearDown() override
    {
        // Leaves the temporary folder before m_home is destroyed and removes it.
        QDir::setCurrent(m_oldCurrent);
        setLogicalDpiForTests(0);
    }

    void makeProgram(const QString& name)
    {
        QFile file(QDir(m_programs).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    QString program(const QString& name) const { return QDir(m_programs).filePath(name); }
    // The default tells a key that was never written from one stored empty.
    QString setting(const char* key, const QString& missing = "<missing>") const
    {
        return m_settings.read("Mixer", key, missing);
    }
    // Drive and AppName are not written, so a test that needs them must write them itself or
    // choose a file in the dialog.
    void storeController(
        const QString& dir, const QString& file, const QString& windowClass, const QString& title)
    {
        ASSERT_TRUE(m_settings.write("Mixer", "Dir", dir));
        ASSERT_TRUE(m_settings.write("Mixer", "File", file));
        ASSERT_TRUE(m_settings.write("Mixer", "Class", windowClass));
        ASSERT_TRUE(m_settings.write("Mixer", "Title", title));
    }

    // Must stay ahead of m_settings, whose initialiser already asks it for the path.
    QTemporaryDir m_home;
    QString m_oldCurrent;
    QString m_programs;
    ProfileFile m_settings { QDir(m_home.path()).filePath("trakvans.ini") };
    ScriptedProcesses m_processes;
    ScriptedWindowSystem m_windows;
    ScriptedMessageBoxes m_boxes;
    RecordingBusyPointer m_pointer;
    ScriptedEventPump m_events;
    ManualClock m_clock { 1000 };
    ScriptedDialogRunner m_dialogs;
    int m_timerEnabled = 0;
    ControllerServices m_services { m_settings, m_processes, m_windows, m_boxes, m_pointer,
        m_events, m_clock, m_dialogs, [this] { ++m_timerEnabled; } };
    ControllerResult m_result;
};

} // namespace vantrak
