/*
 * Resolves a Qt path to the plain file behind it, hands the replacement to ReplacementFile and
 * turns any std::exception into a false return. Both public functions go through targetOf and add
 * the same suffix to the resolved file's name. The work file therefore sits beside the real file,
 * not beside a link to it, and the removal at start looks for the very name a write uses.
 */
#include "platform/safereplace.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace vantrak {

namespace {

constexpr mode_t kNewFileMode = 0600;
constexpr std::string_view kWorkSuffix = ".TMP";

struct Target {
    std::filesystem::path path;
    mode_t mode = kNewFileMode;
};

// The file that path names, following a link; nothing when its state cannot be read.
std::optional<Target> targetOf(const QString& path)
{
    std::error_code error;
    Target target { std::filesystem::absolute(QFile::encodeName(path).toStdString(), error) };
    if (error)
        return std::nullopt;
    struct stat info { };
    if (::lstat(target.path.c_str(), &info) != 0)
        return errno == ENOENT ? std::optional(target) : std::nullopt;
    if (S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(target.path.c_str(), resolved))
            // A link to nothing is replaced by the file itself.
            return errno == ENOENT ? std::optional(target) : std::nullopt;
        target.path = resolved;
        if (::stat(target.path.c_str(), &info) != 0)
            return std::nullopt;
    }
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    // Keeps the permission, setuid, setgid and sticky bits and drops the file type: 0100644
    // becomes 0644.
    target.mode = info.st_mode & 07777;
    return target;
}

} // namespace

bool ReplaceFileWhole(const QString& path, QByteArrayView bytes)
{
    try {
        const std::optional<Target> target = targetOf(path);
        if (!target)
            return false;
        const std::string workName = target->path.filename().string() + std::string(kWorkSuffix);
        ReplacementFile work(target->path.parent_path(), workName, target->mode);
        // When this or the commit throws before the rename, the destructor of work removes the
        // work file before the handler returns false.
        work.write(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
            static_cast<std::size_t>(bytes.size())));
        work.commitOver(target->path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void RemoveStaleWorkFileOf(const QString& path)
{
    if (const std::optional<Target> target = targetOf(path))
        RemoveStaleWorkFile(target->path.parent_path(),
            target->path.filename().string() + std::string(kWorkSuffix));
}

} // namespace vantrak
