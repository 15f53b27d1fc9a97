/*
 * Looks up what the controller dialog offers: mounted volumes, the programs in a directory and a
 * sound mixer. A choice travels as plain text, first a mount point, then a directory and a program
 * name that are joined into one path. The functions share no changing state, so they can be called
 * in any order.
 */
#include "shell/controllerfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <algorithm>

namespace vantrak {

QString ControllerDrive::text() const
{
    return label.isEmpty() ? root : root + QStringLiteral(" [") + label + QLatin1Char(']');
}

std::vector<ControllerDrive> mountedDrives()
{
    std::vector<ControllerDrive> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            drives.push_back({ volume.rootPath(), volume.name() });
    }
    std::sort(drives.begin(), drives.end(),
        [](const ControllerDrive& a, const ControllerDrive& b) { return a.root < b.root; });
    // std::unique drops only neighbours that match, so the sort by the same key has to come first.
    const auto same
        = [](const ControllerDrive& a, const ControllerDrive& b) { return a.root == b.root; };
    drives.erase(std::unique(drives.begin(), drives.end(), same), drives.end());
    return drives;
}

QString driveOf(const QString& path)
{
    const QString root = QStorageInfo(path).rootPath();
    // Qt gives an empty root when it finds no volume for the path; "/" then stands in.
    return root.isEmpty() ? QStringLiteral("/") : root;
}

QStringList executablesIn(const QString& directory)
{
    const QDir dir(directory);
    QStringList names;
    const QFileInfoList entries
        = dir.entryInfoList(QDir::Files | QDir::Executable, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        // QDir::Executable keeps files with any execute bit; we want the ones we may run.
        if (entry.isExecutable())
            names.push_back(entry.fileName());
    }
    return names;
}

bool isDriveStored(const QString& drive)
{
    return QString::compare(drive.trimmed(), QStringLiteral("  ")) > 0;
}

int storedFileIndex(const QStringList& entries, const QString& storedFile)
{
    for (int i = 0; i < entries.size(); ++i) {
        // An entry matches when the stored name starts with it: "mpv" matches a stored "mpv-old".
        // A longer entry cannot match, and the lowest index wins.
        if (entries[i] == storedFile.left(entries[i].size()))
            return i;
    }
    return -1;
}

QString controllerPath(const QString& directory, const QString& file)
{
    return directory + QLatin1Char('/') + file;
}

const QStringList& knownMixers()
{
    static const QStringList mixers = {
        QStringLiteral("pavucontrol"),
        QStringLiteral("pavucontrol-qt"),
        QStringLiteral("pwvucontrol"),
        QStringLiteral("mate-volume-control"),
        QStringLiteral("kmix"),
        QStringLiteral("qasmixer"),
        QStringLiteral("gnome-alsamixer"),
        QStringLiteral("alsamixergui"),
    };
    return mixers;
}

QString findMixer(const QString& searchPath, const QStringList& mixers)
{
    const QStringList directories = searchPath.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Given no directories, findExecutable() would search the process's own PATH, so an empty list
    // ends here.
    if (directories.isEmpty())
        return {};
    // The order of mixers outranks that of directories.
    for (const QString& mixer : mixers) {
        const QString found = QStandardPaths::findExecutable(mixer, directories);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace vantrak
