/*
 * Starts programs detached from this one and counts running ones by reading a /proc tree. Starting
 * and counting both go through resolveProgram, so a bare name means the same PATH entry in each.
 * Counting compares the exe link of each process with the canonical target; when the target is a
 * script, it also looks at the interpreter and its script argument in cmdline. ScriptedProcesses
 * answers the same calls from memory and starts nothing.
 */
#include "platform/processes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <array>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrak {

namespace {

bool isProcessId(const QString& name)
{
    // The loop below would let an empty name through.
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

// The kernel marks the executable of a process whose file was replaced or removed (an upgrade
// while it runs); it is still that program.
QString withoutDeletedMark(QString path)
{
    static const QString kDeleted = QStringLiteral(" (deleted)");
    if (path.endsWith(kDeleted))
        path.chop(kDeleted.size());
    return path;
}

QString readLink(const QString& path)
{
    // readlink writes no terminating zero, so the string is built from the returned length. A link
    // that cannot be read gives an empty string, which the callers take as no match.
    std::array<char, 4096> buffer {};
    const ssize_t length
        = ::readlink(QFile::encodeName(path).constData(), buffer.data(), buffer.size() - 1);
    if (length <= 0)
        return {};
    return QFile::decodeName(QByteArray(buffer.data(), static_cast<int>(length)));
}

bool ownedByUs(const QString& path)
{
    struct stat info { };
    // A process that has ended since the folder was listed makes stat fail and so is not counted.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && info.st_uid == ::getuid();
}

QString canonical(const QString& path)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist; the cleaned absolute path still
    // gives the callers something to compare.
    return resolved.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : resolved;
}

// The interpreter a script names on its first line: "#!/bin/sh -e" names sh, and
// "#!/usr/bin/env python3" names python3 as env finds it on PATH. A process runs as that
// executable, or (when PATH holds a wrapper that starts the real one) at least under its name.
struct Interpreter {
    QString name; // empty: the file is not a script
    QString executable; // canonical path, when known
};

Interpreter scriptInterpreter(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The cap keeps a binary without line breaks from being read whole.
    constexpr qint64 kLongestFirstLine = 256;
    const QByteArray line = file.readLine(kLongestFirstLine).trimmed();
    if (!line.startsWith("#!"))
        return {};
    const QStringList words
        = QString::fromLocal8Bit(line.mid(2))
              .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    if (QFileInfo(words.front()).fileName() != QLatin1String("env"))
        return { QFileInfo(words.front()).fileName(), canonical(words.front()) };
    // Options and variable settings given to env come before the program: "#!/usr/bin/env -S
    // LANG=C python3 -u" skips two words and yields python3.
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString& word = words[i];
        if (word.startsWith(QLatin1Char('-')) || word.contains(QLatin1Char('=')))
            continue;
        const QString program = resolveProgram(word);
        // With no executable found, runsScript can match by name alone, as the exe it is given is
        // never empty.
        return { QFileInfo(word).fileName(), program.isEmpty() ? QString() : canonical(program) };
    }
    return {};
}

// Whether a process is the interpreter running the script: its script argument (the first
// argument that is not an option, taken in the folder the process works in) is the script.
bool runsScript(const QString& processDir, const QString& exe, const Interpreter& interpreter,
    const QString& script)
{
    QFile file(processDir + QStringLiteral("/cmdline"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Each argument in cmdline ends with a zero byte, so the split leaves an empty last element,
    // which the loop skips.
    const QList<QByteArray> arguments = file.readAll().split('\0');
    if (arguments.isEmpty())
        return false;
    const bool interpreterRuns = exe == interpreter.executable
        || QFileInfo(QFile::decodeName(arguments.front())).fileName() == interpreter.name;
    if (!interpreterRuns)
        return false;
    // The first argument that is not an option decides. For "sh a.sh b.sh" the answer is yes for
    // a.sh and no for b.sh, which is merely data to a.sh.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray& argument = arguments[i];
        if (argument.isEmpty() || argument.startsWith('-'))
            continue;
        const QString named = QFile::decodeName(argument);
        if (QDir::isAbsolutePath(named))
            return canonical(named) == script;
        // A relative name is meant from the folder of that process, not from ours.
        const QString folder = readLink(processDir + QStringLiteral("/cwd"));
        return !folder.isEmpty() && canonical(QDir(folder).filePath(named)) == script;
    }
    return false;
}

} // namespace

QString resolveProgram(const QString& program)
{
    if (program.isEmpty())
        return {};
    if (program.contains(QLatin1Char('/')))
        return program;
    return QStandardPaths::findExecutable(program);
}

SystemProcesses::SystemProcesses(QString procRoot)
    : m_procRoot(std::move(procRoot))
{
}

StartResult SystemProcesses::start(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty())
        return { StartFailure::InvalidCall };
    const QString path = resolveProgram(program);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return { StartFailure::NotFound };
    // Directories usually carry the execute bit too, so isExecutable alone would not turn them
    // away.
    if (info.isDir() || !info.isExecutable())
        return { StartFailure::NotAProgram };

    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        return { StartFailure::NotAProgram };
    return { StartFailure::None, pid };
}

int SystemProcesses::instances(const QString& program) const
{
    const QString path = resolveProgram(program);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return 0;
    // Canonical on both sides: the exe link names the real file, so a target reached through a
    // symbolic link would otherwise never match.
    const QString target = canonical(path);
    const Interpreter interpreter = scriptInterpreter(target);

    int count = 0;
    const QDir proc(m_procRoot);
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (!isProcessId(entry))
            continue;
        const QString dir = proc.filePath(entry);
        if (!ownedByUs(dir))
            continue;
        const QString exe = withoutDeletedMark(readLink(dir + QStringLiteral("/exe")));
        if (exe.isEmpty())
            continue;
        if (exe == target)
            ++count;
        else if (!interpreter.name.isEmpty() && runsScript(dir, exe, interpreter, target))
            ++count;
    }
    return count;
}

StartResult ScriptedProcesses::start(const QString& program, const QStringList& arguments)
{
    // Recorded before the checks, so failed starts show up in started() as well.
    m_started.push_back({ program, arguments });
    if (program.isEmpty())
        return { StartFailure::InvalidCall };
    if (m_failure != StartFailure::None)
        return { m_failure };
    if (m_startsRun)
        m_running.insert(QDir::cleanPath(program));
    if (onStart)
        onStart(m_started.back());
    // A made-up process id that differs for each start: 1001 for the first, 1002 for the second,
    // with failed starts counted in.
    return { StartFailure::None, static_cast<qint64>(1000 + m_started.size()) };
}

int ScriptedProcesses::instances(const QString& program) const
{
    // The set keeps duplicates: two starts with setStartsRun on give 2, while setRunning(true)
    // brings the count back to exactly 1.
    return static_cast<int>(m_running.count(QDir::cleanPath(program)));
}

void ScriptedProcesses::setRunning(const QString& program, bool running)
{
    const QString key = QDir::cleanPath(program);
    m_running.erase(key);
    if (running)
        m_running.insert(key);
}

} // namespace vantrak
