#include "platform/processes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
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

// A controller that is a script runs as its interpreter (/proc/PID/exe is /usr/bin/dash or
// python3), with the script as the interpreter's argument: it is found running all the same,
// however it was started, and a program that merely has the script open is not it.
class RunningScript : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = QFileInfo(m_dir.path()).canonicalFilePath();
    }
    void TearDown() override
    {
        for (qint64 pid : m_pids)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    }

    QString script(const char* name, const QByteArray& text)
    {
        const QString path = m_folder + "/" + name;
        writeFile(path, text, true);
        return path;
    }
    // Started directly, the way a user or the desktop starts it, in a folder of its own.
    void startIn(const QString& folder, const QString& program, const QStringList& arguments)
    {
        qint64 pid = 0;
        ASSERT_TRUE(QProcess::startDetached(program, arguments, folder, &pid));
        m_pids.push_back(pid);
    }
    // A started program needs a moment to become its interpreter (env starts it in turn).
    static int instancesWithin(const Processes& processes, const QString& program, int wanted)
    {
        QDeadlineTimer deadline(10'000);
        int count = processes.instances(program);
        while (count != wanted && !deadline.hasExpired()) {
            QThread::msleep(10);
            count = processes.instances(program);
        }
        return count;
    }
    static QString exeOf(qint64 pid)
    {
        return QFile::symLinkTarget(QString("/proc/%1/exe").arg(pid));
    }

    QTemporaryDir m_dir;
    QString m_folder;
    std::vector<qint64> m_pids;
};

TEST_F(RunningScript, IsFoundByItsInterpretersArgument)
{
    // The shell's sleeps are short, so none outlives the test for long.
    const QByteArray shell = "while :; do sleep 0.2; done\n";
    struct Case {
        const char* name;
        QByteArray text;
        bool relative; // started as ./name from its own folder, else by its full path
    };
    const Case cases[] = {
        { "shell", "#!/bin/sh\n" + shell, false },
        { "shell_with_an_option", "#!/bin/sh -e\n" + shell, false },
        { "shell_started_from_its_folder", "#!/bin/sh\n" + shell, true },
        { "python_through_env", "#!/usr/bin/env python3\nimport time\ntime.sleep(60)\n", false },
    };
    SystemProcesses processes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = script(c.name, c.text);
        EXPECT_EQ(processes.instances(path), 0);
        if (c.relative)
            startIn(m_folder, QString("./") + c.name, {});
        else
            m_pids.push_back(processes.start(path, {}).pid);
        ASSERT_GT(m_pids.back(), 0);
        EXPECT_EQ(instancesWithin(processes, path, 1), 1);
        EXPECT_NE(exeOf(m_pids.back()), path) << "it runs as its interpreter";
    }
    // A second copy counts as well.
    const QString twice = m_folder + "/shell";
    m_pids.push_back(processes.start(twice, {}).pid);
    EXPECT_EQ(instancesWithin(processes, twice, 2), 2);
}

TEST_F(RunningScript, AProgramThatOnlyReadsTheScriptIsNotIt)
{
    const QString path = script("mixer", "#!/bin/sh\nwhile :; do sleep 0.2; done\n");
    startIn(m_folder, "/usr/bin/tail", { "-f", path });
    QDeadlineTimer deadline(10'000);
    while (!exeOf(m_pids.back()).endsWith("/tail") && !deadline.hasExpired())
        QThread::msleep(10);
    ASSERT_TRUE(exeOf(m_pids.back()).endsWith("/tail"));
    EXPECT_EQ(SystemProcesses().instances(path), 0);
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
