#include "platform/singleinstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <unistd.h>

namespace vantrak {

namespace {

constexpr auto kLockName = "vantrak.lock";

} // namespace

SingleInstance::SingleInstance(QString lockPath)
    : m_path(std::move(lockPath))
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire()
{
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(m_path);
    // A lock is stale only when the process that wrote it has gone, never because of its age:
    // Vantrak runs for days.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    // Only a lock held by another live copy refuses the start. A lock file that cannot be
    // written at all (no runtime directory, no space) says nothing about other copies, and
    // refusing then would lock the user out of the player.
    return m_lock->error() != QLockFile::LockFailedError;
}

QString SingleInstance::defaultLockPath()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(kLockName);
    // The temporary directory is shared by every user: keep one lock per user.
    return QDir(QDir::tempPath()).filePath(QStringLiteral("vantrak-%1.lock").arg(::getuid()));
}

} // namespace vantrak
