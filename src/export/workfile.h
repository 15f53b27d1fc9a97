#pragma once

#include <filesystem>
#include <string>

namespace vantrak {

// A saved track's file while it is written: a hidden file of its own name created new in the
// folder (never one that was there, never through a link), removed again unless commit() has
// given it its name.
class WorkFile final {
public:
    explicit WorkFile(const std::filesystem::path& folder);
    ~WorkFile();
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;

    bool open() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    // Why it could not be made.
    int error() const { return m_error; }

    // Flushes the file to disk, names it `name` in the folder and flushes the folder. Without
    // `replace`, a file already called so stays and the commit fails with EEXIST. 0 or errno.
    int commit(const std::string& name, bool replace);

private:
    std::filesystem::path m_folder;
    std::string m_path;
    int m_fd = -1;
    int m_error = 0;
    bool m_committed = false;
};

} // namespace vantrak
