#pragma once

#include <QString>

namespace vantrak {

// The one running copy of Vantrak for this user: an flock on a file in a folder only this user
// can write. The lock belongs to the open file, so it goes with the process however it ends,
// and nothing written in the file (or left there by a crash) can hold it.
class SingleInstance final {
public:
    enum class Acquired {
        Held, // this is the only running copy, and the lock is now ours
        HeldByOther, // another live copy of this user's Vantrak holds it
        Error, // no lock could be taken (no safe folder, no space): says nothing about others
    };

    explicit SingleInstance(QString lockPath = defaultLockPath());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Acquired acquire();
    // Why the last acquire() gave Error.
    const QString& problem() const { return m_problem; }

    // "vantrak.lock" in XDG_RUNTIME_DIR when it is this user's own folder, otherwise in a
    // folder of ours under the temporary directory ("vantrak-<uid>"), made on first use.
    static QString defaultLockPath();

private:
    Acquired fail(const QString& problem);
    void release();

    QString m_path;
    int m_fd = -1;
    QString m_problem;
};

} // namespace vantrak
