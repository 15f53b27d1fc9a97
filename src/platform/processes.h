#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <set>
#include <vector>

namespace vantrak {

// Why a program could not be started.
enum class StartFailure {
    None,
    InvalidCall, // no program was named
    NotFound, // nothing at that path, or no such program on PATH
    NotAProgram, // the path names a directory, a file we may not execute, or one the system
                 // refused to run
};

struct StartResult {
    StartFailure failure = StartFailure::None;
    qint64 pid = 0;
    bool started() const { return failure == StartFailure::None; }
};

// Starting other programs and telling whether one runs. A program is started without a shell:
// its path and every argument are passed as they are, so no text can turn into a command.
class Processes {
public:
    virtual ~Processes() = default;
    // A path without a slash is looked up on PATH. The program runs on after Vantrak ends.
    virtual StartResult start(const QString& program, const QStringList& arguments = {}) = 0;
    // How many processes of this user run that executable (compared by canonical path). A
    // script runs as its interpreter, so for a script it also counts the processes of its
    // interpreter that were given the script to run.
    virtual int instances(const QString& program) const = 0;
    bool isRunning(const QString& program) const { return instances(program) > 0; }
};

class SystemProcesses final : public Processes {
public:
    // procRoot is /proc; tests may point it elsewhere.
    explicit SystemProcesses(QString procRoot = QStringLiteral("/proc"));
    StartResult start(const QString& program, const QStringList& arguments) override;
    int instances(const QString& program) const override;

private:
    QString m_procRoot;
};

// The executable a program name stands for, as start() would run it: a path with a slash is
// taken as it is, a bare name is looked up on PATH. Empty when nothing is found.
QString resolveProgram(const QString& program);

// Test double: records every start, answers from a set of running programs and a scripted
// failure, and can make a started program run.
class ScriptedProcesses final : public Processes {
public:
    struct Started {
        QString program;
        QStringList arguments;
    };

    StartResult start(const QString& program, const QStringList& arguments) override;
    int instances(const QString& program) const override;

    void setRunning(const QString& program, bool running);
    // The next starts fail with this (None lets them succeed again).
    void failStartsWith(StartFailure failure) { m_failure = failure; }
    // A successful start makes the program run.
    void setStartsRun(bool on) { m_startsRun = on; }

    const std::vector<Started>& started() const { return m_started; }

    // Runs after every successful start (the started program opens its window ...).
    std::function<void(const Started&)> onStart;

private:
    std::multiset<QString> m_running;
    std::vector<Started> m_started;
    StartFailure m_failure = StartFailure::None;
    bool m_startsRun = false;
};

} // namespace vantrak
