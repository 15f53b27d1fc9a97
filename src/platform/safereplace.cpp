#include "platform/safereplace.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrak {

namespace {

constexpr mode_t kNewFileMode = 0600;

// The work file: closed and removed again unless it has been renamed into place.
class WorkFile final {
public:
    explicit WorkFile(const QString& target)
        : m_name(QFile::encodeName(target) + ".XXXXXX")
        , m_fd(::mkostemp(m_name.data(), O_CLOEXEC))
        , m_created(m_fd >= 0)
    {
    }
    ~WorkFile()
    {
        closeFile();
        if (m_created && !m_renamed)
            ::unlink(m_name.constData());
    }
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;

    bool opened() const { return m_created; }

    bool writeAll(QByteArrayView bytes)
    {
        const char* data = bytes.data();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(m_fd, data, static_cast<size_t>(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            data += n;
            left -= n;
        }
        return true;
    }

    // Permissions, then the bytes to disk, then close: a close can still report a failed
    // write-back.
    bool finish(mode_t mode)
    {
        if (::fchmod(m_fd, mode) != 0 || ::fsync(m_fd) != 0)
            return false;
        return closeFile();
    }

    bool renameTo(const QByteArray& target)
    {
        m_renamed = ::rename(m_name.constData(), target.constData()) == 0;
        return m_renamed;
    }

private:
    bool closeFile()
    {
        if (m_fd < 0)
            return true;
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

    QByteArray m_name;
    int m_fd;
    bool m_created;
    bool m_renamed = false;
};

// The rename is only durable once the directory entry itself is on disk.
void syncDirectory(const QByteArray& directory)
{
    const int fd = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool ReplaceFileWhole(const QString& path, QByteArrayView bytes)
{
    const QFileInfo info(path);
    QString target = info.absoluteFilePath();
    if (info.isSymLink() && info.exists())
        target = info.canonicalFilePath();
    const QByteArray targetName = QFile::encodeName(target);

    mode_t mode = kNewFileMode;
    struct stat old { };
    if (::stat(targetName.constData(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            return false;
        mode = old.st_mode & 07777;
    }

    WorkFile work(target);
    if (!work.opened() || !work.writeAll(bytes) || !work.finish(mode) || !work.renameTo(targetName))
        return false;
    syncDirectory(QFile::encodeName(QFileInfo(target).absolutePath()));
    return true;
}

} // namespace vantrak
