#include "platform/singleinstance.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrak {
namespace {

using Acquired = SingleInstance::Acquired;

class SingleInstanceTest : public testing::Test {
protected:
    QString lockPath() const { return m_dir.filePath("vantrak.lock"); }

    QTemporaryDir m_dir;
};

TEST_F(SingleInstanceTest, SecondCopyIsRefusedWhileTheFirstRuns)
{
    auto first = std::make_optional<SingleInstance>(lockPath());
    SingleInstance second(lockPath());
    ASSERT_EQ(first->acquire(), Acquired::Held);
    EXPECT_EQ(first->acquire(), Acquired::Held) << "asking again keeps the lock";
    EXPECT_EQ(second.acquire(), Acquired::HeldByOther);

    first.reset();
    EXPECT_FALSE(QFileInfo::exists(lockPath())) << "the lock goes with its holder";
    EXPECT_EQ(second.acquire(), Acquired::Held);
}

// A lock that cannot be written tells nothing about other copies; refusing to start then would
// show "two copies" to a user who runs one.
TEST_F(SingleInstanceTest, AnUnwritableLockDoesNotRefuseTheStart)
{
    SingleInstance instance(m_dir.filePath("no such folder/vantrak.lock"));
    EXPECT_EQ(instance.acquire(), Acquired::Error);
    EXPECT_FALSE(instance.problem().isEmpty());
}

// A child process that takes the lock and then either dies without cleaning up (a crash) or
// holds it until told to go.
class LockingChild {
public:
    LockingChild(const QString& path, bool crash)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            std::abort();
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            SingleInstance lock(path);
            const char taken = lock.acquire() == Acquired::Held ? 'y' : 'n';
            if (::write(ready[1], &taken, 1) != 1 || crash)
                ::_exit(0); // no destructors: the lock file stays behind
            char go; // end of file when the parent closes its end
            [[maybe_unused]] auto n = ::read(release[0], &go, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char taken = 'n';
        [[maybe_unused]] auto n = ::read(ready[0], &taken, 1);
        ::close(ready[0]);
        m_locked = taken == 'y';
        if (crash)
            reap();
    }
    ~LockingChild()
    {
        ::close(m_release);
        reap();
    }

    bool locked() const { return m_locked; }

private:
    void reap()
    {
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

    pid_t m_pid = -1;
    int m_release = -1;
    bool m_locked = false;
};

TEST_F(SingleInstanceTest, LockOfALiveProcessHolds)
{
    LockingChild other(lockPath(), false);
    ASSERT_TRUE(other.locked());
    SingleInstance instance(lockPath());
    EXPECT_EQ(instance.acquire(), Acquired::HeldByOther);
}

TEST_F(SingleInstanceTest, LockLeftByACrashedCopyIsTakenOver)
{
    {
        LockingChild crashed(lockPath(), true);
        ASSERT_TRUE(crashed.locked());
    }
    ASSERT_TRUE(QFileInfo::exists(lockPath()));
    SingleInstance instance(lockPath());
    EXPECT_EQ(instance.acquire(), Acquired::Held);
}

class EnvironmentVariable {
public:
    explicit EnvironmentVariable(const char* name)
        : m_name(name)
    {
        if (const char* value = std::getenv(name))
            m_saved = value;
    }
    ~EnvironmentVariable()
    {
        if (m_saved)
            ::setenv(m_name, m_saved->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    void set(const QString& value) { ::setenv(m_name, value.toLocal8Bit().constData(), 1); }
    void unset() { ::unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_saved;
};

// The runtime directory when it is this user's alone, else a folder of ours in the temporary
// directory: never a name in a folder that others can write into.
TEST_F(SingleInstanceTest, DefaultLockLivesInTheRuntimeDirectoryElseAPrivateTempFolder)
{
    EnvironmentVariable runtime("XDG_RUNTIME_DIR");
    const QString perUserTemp
        = QDir(QDir::tempPath()).filePath(QString("vantrak-%1/vantrak.lock").arg(::getuid()));
    QTemporaryDir shared;
    ASSERT_TRUE(QFile::setPermissions(shared.path(), QFile::Permissions(0x7777)));
    struct Case {
        const char* name;
        std::optional<QString> runtimeDir;
        QString expected;
    };
    const Case cases[] = {
        { "runtime_dir", m_dir.path(), m_dir.filePath("vantrak.lock") },
        { "unset", std::nullopt, perUserTemp },
        { "empty", QString(), perUserTemp },
        { "missing_dir", m_dir.filePath("gone"), perUserTemp },
        { "writable_by_others", shared.path(), perUserTemp },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.runtimeDir)
            runtime.set(*c.runtimeDir);
        else
            runtime.unset();
        EXPECT_EQ(SingleInstance::defaultLockPath(), c.expected);
    }
}

// Without a runtime directory the lock goes in a folder of ours, made private, in the shared
// temporary directory; it works there as anywhere.
TEST_F(SingleInstanceTest, MakesItsOwnPrivateFolderInTheTemporaryDirectory)
{
    EnvironmentVariable runtime("XDG_RUNTIME_DIR");
    EnvironmentVariable temp("TMPDIR");
    runtime.unset();
    temp.set(m_dir.path());
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFile::Permissions(0x7777)));

    SingleInstance first;
    ASSERT_EQ(first.acquire(), Acquired::Held) << first.problem().toStdString();
    struct stat folder { };
    ASSERT_EQ(
        ::lstat(
            QFile::encodeName(m_dir.filePath(QString("vantrak-%1").arg(::getuid()))).constData(),
            &folder),
        0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    SingleInstance second;
    EXPECT_EQ(second.acquire(), Acquired::HeldByOther);
}

} // namespace
} // namespace vantrak
