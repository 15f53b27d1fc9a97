#include "platform/singleinstance.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrak {

namespace {

constexpr auto kLockName = "vantrak.lock";
// A copy that is just closing may unlink the file between our open and our flock; trying a
// few times gets past that.
constexpr int kAttempts = 5;

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// A folder that this user owns and that nobody else can write into: whatever lies in it was
// put there by this user.
bool isOwnPrivateFolder(const QString& path)
{
    struct stat info { };
    return ::lstat(native(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString tempFolder()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("vantrak-%1").arg(::geteuid()));
}

} // namespace

SingleInstance::SingleInstance(QString lockPath)
    : m_path(std::move(lockPath))
{
}

SingleInstance::~SingleInstance()
{
    release();
}

QString SingleInstance::defaultLockPath()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isOwnPrivateFolder(runtime))
        return QDir(runtime).filePath(kLockName);
    return QDir(tempFolder()).filePath(kLockName);
}

SingleInstance::Acquired SingleInstance::fail(const QString& problem)
{
    m_problem = problem;
    return Acquired::Error;
}

SingleInstance::Acquired SingleInstance::acquire()
{
    if (m_fd >= 0)
        return Acquired::Held;
    const QString folder = QFileInfo(m_path).path();
    // Our folder under the shared temporary directory is made here; one that someone else made
    // first, or that others may write into, is not used.
    if (folder == tempFolder() && ::mkdir(native(folder).constData(), 0700) != 0 && errno != EEXIST)
        return fail(QStringLiteral("cannot make %1: %2").arg(folder, strerror(errno)));
    if (!isOwnPrivateFolder(folder))
        return fail(QStringLiteral("%1 is not a folder only this user can write").arg(folder));

    const QByteArray path = native(m_path);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return fail(QStringLiteral("cannot open %1: %2").arg(m_path, strerror(errno)));
        struct stat opened { };
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return fail(QStringLiteral("%1 is not a plain file").arg(m_path));
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return Acquired::HeldByOther;
            return fail(QStringLiteral("cannot lock %1: %2").arg(m_path, strerror(error)));
        }
        // The lock counts only when it is on the file that the name still gives: a copy that
        // was closing may have removed the file we opened.
        struct stat named { };
        if (::lstat(path.constData(), &named) == 0 && named.st_dev == opened.st_dev
            && named.st_ino == opened.st_ino) {
            // For people looking at the folder; the lock itself is the flock.
            const QByteArray pid = QByteArray::number(::getpid()) + '\n';
            if (::ftruncate(fd, 0) == 0) {
                [[maybe_unused]] const ssize_t n = ::pwrite(fd, pid.constData(), pid.size(), 0);
            }
            m_fd = fd;
            m_problem.clear();
            return Acquired::Held;
        }
        ::close(fd);
    }
    return fail(QStringLiteral("%1 keeps changing").arg(m_path));
}

void SingleInstance::release()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so a copy that opens the name after this makes a new file,
    // and one that opened the old file sees it is gone once it gets the lock.
    ::unlink(native(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}

} // namespace vantrak
