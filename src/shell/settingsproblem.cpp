/*
 * Finds a likely reason for a failed settings write by probing the path afterwards, and words the
 * message for the user. The reason is a phrase without capital or full stop, because
 * SettingsNotSavedMessage sets it after a colon inside its own sentence.
 */
#include "shell/settingsproblem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <unistd.h>

namespace vantrak {

namespace {

// Less than this is as good as full: a settings file and its work copy need a few blocks.
constexpr qint64 kFullBelowBytes = 64 * 1024;

} // namespace

QString SettingsWriteProblem(const QString& path)
{
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    const QFileInfo folderInfo(folder);
    // The tests go from folder to file to disk, and the order matters: access() also fails for a
    // missing folder, which would then be reported as read-only.
    if (!folderInfo.exists())
        return QStringLiteral("its folder \"%1\" does not exist").arg(folder);
    if (!folderInfo.isDir())
        return QStringLiteral("\"%1\" is a file, not a folder").arg(folder);
    if (file.isDir())
        return QStringLiteral("a folder of that name is in the way");
    const QByteArray folderName = QFile::encodeName(folder);
    if (::access(folderName.constData(), W_OK) != 0) {
        // errno is read straight after access(), before another call can change it.
        if (errno == EROFS)
            return QStringLiteral("its folder is on a read-only file system");
        return QStringLiteral("its folder \"%1\" is read-only for you").arg(folder);
    }
    if (file.exists() && !file.isReadable())
        return QStringLiteral("the file cannot be read");
    // An invalid QStorageInfo reports -1 bytes, which would pass for a full disk, so validity is
    // tested first.
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.bytesAvailable() < kFullBelowBytes)
        return QStringLiteral("the disk is full");
    return QStringLiteral("the file could not be written");
}

QString SettingsNotSavedMessage(const QString& path, const QString& reason)
{
    // Both texts are filled in by one arg() call, so a "%2" inside the path is not mistaken for
    // the place of the reason.
    return QStringLiteral("Vantrak could not save its settings in \"%1\": %2.\n\n"
                          "The options changed in this session are lost. Make room on the disk "
                          "or make the folder writable, and they are saved at the next exit.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace vantrak
