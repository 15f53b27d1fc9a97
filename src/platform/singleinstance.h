#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace vantrak {

// Holds a lock file in the user's runtime directory for as long as the program runs; a
// second copy of the program cannot take it. A lock left by a crashed copy is taken over.
class SingleInstance final {
public:
    explicit SingleInstance(QString lockPath = defaultLockPath());
    ~SingleInstance();

    // True when this is the only running copy (the lock is now ours), and also when the lock
    // file cannot be written at all; false only when another live copy holds it.
    bool acquire();

    static QString defaultLockPath();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace vantrak
