/*
 * Checks how controller programs are found, matched with stored settings and joined into paths,
 * and how mounted drives are listed. The file tests build small trees in temporary directories and
 * compare the results with what was put there. The drive test instead reads the mounts of the
 * machine it runs on, so it asserts only relations that hold on any of them.
 */
#include "shell/controllerfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

// Writes a small script and sets its owner bits; the execute bit alone separates a program from a
// plain file here. An ASSERT in this helper returns from the helper only, and the calling test
// runs on.
void makeFile(const QString& path, bool executable)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    const auto readWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    file.setPermissions(executable ? readWrite | QFileDevice::ExeOwner : readWrite);
}

TEST(ControllerFiles, ListsTheProgramsOfADirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    makeFile(dir.filePath("mixer"), true);
    makeFile(dir.filePath("Beta"), true);
    makeFile(dir.filePath("notes.txt"), false);
    makeFile(dir.filePath(".hidden"), true);
    ASSERT_TRUE(QDir(dir.path()).mkdir("tools"));
    QFile::link(dir.filePath("mixer"), dir.filePath("link-to-mixer"));
    QFile::link(dir.filePath("notes.txt"), dir.filePath("link-to-notes"));
    QFile::link(dir.filePath("gone"), dir.filePath("dangling"));

    // Links are judged by their target: link-to-mixer is listed, link-to-notes and the dangling
    // one are not. The hidden file and the directory are left out although both carry an execute
    // bit.
    EXPECT_EQ(executablesIn(dir.path()), QStringList({ "Beta", "link-to-mixer", "mixer" }));
    EXPECT_TRUE(executablesIn(dir.filePath("absent")).isEmpty());
}

TEST(ControllerFiles, ReadsTheStoredDriveAndFile)
{
    struct DriveCase {
        const char* name;
        QString drive;
        bool stored;
    };
    const DriveCase drives[] = {
        { "empty", "", false },
        { "one blank", " ", false },
        { "two blanks", "  ", false },
        { "root", "/", true },
        { "mount point with blanks around", "  /media/usb ", true },
    };
    for (const DriveCase& c : drives) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isDriveStored(c.drive), c.stored);
    }

    // Each entry is compared with as much of the stored name as the entry is long.
    const QStringList entries = { "pavu", "pavucontrol", "xmix" };
    struct FileCase {
        const char* name;
        QString stored;
        int index;
    };
    // The first matching entry wins, not the best one: "pavucontrol" cut to four characters equals
    // "pavu", so index 0 is returned before the exact name at index 1 is reached.
    const FileCase files[] = {
        { "longer name matched by a shorter entry", "pavucontrol", 0 },
        { "entry equal to the start", "xmixer", 2 },
        { "not listed", "kmix", -1 },
        { "nothing stored", "", -1 },
    };
    for (const FileCase& c : files) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(storedFileIndex(entries, c.stored), c.index);
    }
}

TEST(ControllerFiles, JoinsDirectoryAndFileAsTheDialogDoes)
{
    EXPECT_EQ(controllerPath("/usr/bin", "pavucontrol"), "/usr/bin/pavucontrol");
    // The separator is added even after a root that already ends in one, hence two slashes.
    EXPECT_EQ(controllerPath("/", "mixer"), "//mixer");
    // Blanks and the semicolon pass through unquoted: the result is a plain path, not a shell
    // command line.
    EXPECT_EQ(controllerPath("/opt/my apps", "vol; ctl"), "/opt/my apps/vol; ctl");
}

TEST(ControllerFiles, FindsTheFirstKnownMixerOnThePath)
{
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    makeFile(first.filePath("kmix"), true);
    makeFile(first.filePath("pavucontrol"), false);
    const QString path = first.path() + ":" + second.path();

    // The pavucontrol in the first directory is not executable, so it is passed over and kmix is
    // found.
    EXPECT_EQ(findMixer(path), first.filePath("kmix"));
    makeFile(second.filePath("pavucontrol"), true);
    // The order of names outranks the order of directories: pavucontrol in the second directory
    // now beats kmix in the first.
    EXPECT_EQ(findMixer(path), second.filePath("pavucontrol"));
    EXPECT_EQ(findMixer(""), "");
    // A caller's own list replaces the default names, so the mixers present on the path are not
    // found.
    EXPECT_EQ(findMixer(path, { "no-such-mixer" }), "");
}

TEST(ControllerFiles, DrivesAreTheMountedFileSystems)
{
    const std::vector<ControllerDrive> drives = mountedDrives();
    ASSERT_FALSE(drives.empty());
    EXPECT_TRUE(std::is_sorted(drives.begin(), drives.end(),
        [](const auto& a, const auto& b) { return a.root < b.root; }));
    QTemporaryDir dir;
    const QString drive = driveOf(dir.path());
    EXPECT_TRUE(dir.path().startsWith(drive));
    // The root given for a path must be one of the listed roots, or a dialog could not select the
    // drive of a known directory.
    EXPECT_TRUE(std::any_of(
        drives.begin(), drives.end(), [&](const ControllerDrive& d) { return d.root == drive; }));
    EXPECT_FALSE(std::any_of(
        drives.begin(), drives.end(), [](const ControllerDrive& d) { return d.root == "/proc"; }));
    EXPECT_EQ((ControllerDrive { "/media/usb", "MUSIC" }).text(), "/media/usb [MUSIC]");
    EXPECT_EQ((ControllerDrive { "/", "" }).text(), "/");
}

} // namespace
} // namespace vantrak
