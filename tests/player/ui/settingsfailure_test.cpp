/*
 * Closes the main window once with the settings file made impossible to write and once under
 * normal conditions. The first needs one message box with the path and the reason, the second no
 * box and a file on disk. In both the program has to end, since a failed save must not keep the
 * window open.
 */
#include "player/ui/musicfixture.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

namespace vantrak {
namespace {

// Settings that cannot be written at exit are not lost in silence: the close says so once,
// naming the file and why, and the program still ends.
TEST_F(MusicTest, SettingsThatCannotBeSavedAreToldOnClose)
{
    struct Case {
        const char* name;
        std::function<void(const QString& path)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        { "a folder in the way",
            [](const QString& path) {
                // With a directory at the settings path itself, the file cannot be opened for
                // writing there.
                QFile::remove(path);
                QDir().mkpath(path);
            },
            "a folder of that name is in the way" },
        { "the folder is a file",
            [](const QString& path) {
                // Here the obstacle sits one level up: the settings folder is replaced by a plain
                // file of the same name, so nothing can be created beneath it.
                const QString folder = QFileInfo(path).absolutePath();
                QDir(folder).removeRecursively();
                QFile file(folder);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            },
            "is a file, not a folder" },
    };
    const QString path = SettingsFilePath();
    const QString folder = QFileInfo(path).absolutePath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startEmpty();
        // Spoiled after the window has loaded, so that the failure belongs to the save on closing.
        c.spoil(path);
        s.boxes.answer(kIdOk);
        EXPECT_TRUE(music->close());
        EXPECT_TRUE(music->programEnded());
        ASSERT_EQ(s.boxes.shown().size(), 1u);
        const auto& box = s.boxes.shown().back();
        EXPECT_EQ(box.style, kMbOk + kMbIconExclamation);
        EXPECT_TRUE(box.text.startsWith("Vantrak could not save its settings in \"" + path + "\""))
            << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(c.reason)) << box.text.toStdString();

        // Both kinds of damage are undone whichever case ran; the removal that does not apply has
        // no effect. The window goes first, the box list is emptied so that the next case can
        // again expect exactly one, and the folder is created anew for it.
        music.reset();
        s.boxes.clear();
        QFile::remove(folder);
        QDir(path).removeRecursively();
        QDir().mkpath(folder);
    }
}

// A close whose settings are written shows nothing more.
TEST_F(MusicTest, SavedSettingsAreNotMentioned)
{
    startEmpty();
    EXPECT_TRUE(music->close());
    EXPECT_TRUE(music->programEnded());
    EXPECT_TRUE(s.boxes.shown().empty());
    EXPECT_TRUE(QFileInfo(SettingsFilePath()).isFile());
}

} // namespace
} // namespace vantrak
