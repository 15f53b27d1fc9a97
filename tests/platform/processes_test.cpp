#include "platform/processes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <vector>

namespace vantrak {
namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes, bool executable)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

TEST(SystemProcesses, ReportsWhyAProgramCannotStart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath("notes.txt"), "text", false);
    QFile::link(dir.filePath("gone"), dir.filePath("dangling"));

    struct Case {
        const char* name;
        QString program;
        StartFailure failure;
    };
    const Case cases[] = {
        { "nothing named", "", StartFailure::InvalidCall },
        { "missing file", dir.filePath("mixer"), StartFailure::NotFound },
        { "bare name not on PATH", "vantrak-no-such-mixer-xyz", StartFailure::NotFound },
        { "dangling link", dir.filePath("dangling"), StartFailure::NotFound },
        { "directory", dir.path(), StartFailure::NotAProgram },
        { "file without execute permission", dir.filePath("notes.txt"), StartFailure::NotAProgram },
    };
    SystemProcesses processes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StartResult result = processes.start(c.program, {});
        EXPECT_FALSE(result.started());
        EXPECT_EQ(result.failure, c.failure);
    }
}

// A program whose path is full of shell syntax, started for real: it runs as exactly that
// file with exactly the arguments given, and is found running by its canonical path.
class StartedProgram : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString folder = m_dir.filePath("my mixer; $(touch pwned) & 'it'");
        ASSERT_TRUE(QDir().mkpath(folder));
        m_program = folder + "/volume `id` control";
        ASSERT_TRUE(QFile::copy("/bin/sleep", m_program));
        ASSERT_TRUE(QFile::copy("/bin/sleep", m_dir.filePath("volume `id` control")));
    }
    void TearDown() override
    {
        for (qint64 pid : m_pids)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    }

    QTemporaryDir m_dir;
    QString m_program;
    std::vector<qint64> m_pids;
};

TEST_F(StartedProgram, RunsWithoutAShellAndIsFoundRunning)
{
    SystemProcesses processes;
    EXPECT_FALSE(processes.isRunning(m_program));

    const StartResult result = processes.start(m_program, { "60", "5" });
    ASSERT_TRUE(result.started());
    ASSERT_GT(result.pid, 0);
    m_pids.push_back(result.pid);

    const QString proc = QString("/proc/%1/").arg(result.pid);
    const QByteArray expected = QFile::encodeName(m_program) + '\0' + "60" + '\0' + "5" + '\0';
    EXPECT_EQ(readAll(proc + "cmdline"), expected);
    EXPECT_EQ(QFile::symLinkTarget(proc + "exe"), QFileInfo(m_program).canonicalFilePath());
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("pwned")));

    EXPECT_EQ(processes.instances(m_program), 1);
    // The same file name elsewhere is another program; a link to it is the same one.
    EXPECT_EQ(processes.instances(m_dir.filePath("volume `id` control")), 0);
    QFile::link(m_program, m_dir.filePath("link"));
    EXPECT_EQ(processes.instances(m_dir.filePath("link")), 1);
}

TEST_F(StartedProgram, FindsABareNameOnPath)
{
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(QFileInfo(m_program).path()));
    SystemProcesses processes;
    const StartResult result = processes.start("volume `id` control", { "60" });
    const int running = processes.instances("volume `id` control");
    qputenv("PATH", oldPath);

    ASSERT_TRUE(result.started());
    m_pids.push_back(result.pid);
    EXPECT_EQ(running, 1);
}

// A /proc of our own making: numbered entries are processes, others are not.
TEST(SystemProcesses, CountsTheProcessesRunningAnExecutable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    writeFile(root + "/mixer", "#!/bin/sh\n", true);
    writeFile(root + "/other", "#!/bin/sh\n", true);
    const QString mixer = root + "/mixer";

    struct Entry {
        const char* name;
        QString exe;
    };
    const Entry entries[] = {
        { "100", mixer },
        { "101", root + "/other" },
        { "102", mixer + " (deleted)" },
        { "self", mixer },
        { "103x", mixer },
        { "104", "" },
    };
    const QString proc = root + "/proc";
    for (const Entry& e : entries) {
        ASSERT_TRUE(QDir().mkpath(proc + "/" + e.name));
        if (!e.exe.isEmpty()) {
            ASSERT_TRUE(QFile::link(e.exe, proc + "/" + e.name + "/exe"));
        }
    }

    SystemProcesses processes(proc);
    EXPECT_EQ(processes.instances(mixer), 2);
    EXPECT_EQ(processes.instances(root + "/other"), 1);
    EXPECT_EQ(processes.instances(root + "/absent"), 0);
    EXPECT_EQ(processes.instances(""), 0);
}

} // namespace
} // namespace vantrak
