#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vantrak {

// What the CD Controller Selection dialog lists: the mounted file systems stand for drives and
// the programs of a directory for its files.

struct ControllerDrive {
    QString root; // the mount point: what "Drive" stores
    QString label; // the volume's name, when it has one
    // What the drive list shows: the mount point, and the volume's name in brackets.
    QString text() const;
};

// Mounted file systems a user keeps files on (no /proc, /sys and the like), by mount point.
std::vector<ControllerDrive> mountedDrives();

// The mount point of the file system that holds path.
QString driveOf(const QString& path);

// The names of the programs in a directory: files (or links to files) the user may execute,
// hidden ones left out, sorted without regard to case.
QStringList executablesIn(const QString& directory);

// A drive counts as stored when its trimmed text sorts after two blanks.
bool isDriveStored(const QString& drive);

// The first entry equal to the stored file name, compared over the entry's own length; -1
// when there is none.
int storedFileIndex(const QStringList& entries, const QString& storedFile);

// The controller's path from a directory and a file name, joined as the dialog joins them
// (a root directory "/" gives "//name", which names the same file).
QString controllerPath(const QString& directory, const QString& file);

// Volume control programs a Linux desktop may have, the most common first.
const QStringList& knownMixers();

// The first known mixer found on a PATH-style list of directories; empty when none is there.
QString findMixer(const QString& searchPath, const QStringList& mixers = knownMixers());

} // namespace vantrak
