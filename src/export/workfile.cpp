#include "export/workfile.h"

#include "platform/fileops.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrak {

namespace {

constexpr mode_t kFileMode = 0644;

// The umask, read without setting it (umask() would change it for every thread meanwhile).
mode_t processUmask()
{
    static const mode_t mask = [] {
        mode_t found = 022;
        if (FILE* status = std::fopen("/proc/self/status", "re")) {
            char line[256];
            unsigned value = 0;
            while (std::fgets(line, sizeof line, status)) {
                if (std::sscanf(line, "Umask: %o", &value) == 1) {
                    found = static_cast<mode_t>(value);
                    break;
                }
            }
            std::fclose(status);
        }
        return found;
    }();
    return mask;
}

} // namespace

WorkFile::WorkFile(const std::filesystem::path& folder)
    : m_folder(folder)
    , m_path((folder / ".vantrak-saving-XXXXXX").string())
{
    // mkostemp creates with O_CREAT | O_EXCL: a new file, never a link's target.
    m_fd = ::mkostemp(m_path.data(), O_CLOEXEC);
    if (m_fd < 0)
        m_error = errno;
}

WorkFile::~WorkFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_fd >= 0 && !m_committed)
        ::unlink(m_path.c_str());
}

int WorkFile::commit(const std::string& name, bool replace)
{
    if (::fchmod(m_fd, kFileMode & ~processUmask()) != 0 || ::fsync(m_fd) != 0)
        return errno;
    const std::string target = (m_folder / name).string();
    if (replace) {
        if (::rename(m_path.c_str(), target.c_str()) != 0)
            return errno;
    } else if (::renameat2(AT_FDCWD, m_path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE)
        != 0) {
        if (errno != EINVAL && errno != ENOSYS)
            return errno;
        // A file system without the no-replace rename: a hard link fails on a name in use too.
        if (::link(m_path.c_str(), target.c_str()) != 0)
            return errno;
        ::unlink(m_path.c_str());
    }
    m_committed = true;
    return TrySyncDirectory(m_folder);
}

} // namespace vantrak
