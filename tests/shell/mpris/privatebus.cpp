/*
 * Runs a private dbus-daemon as a child process and takes its address from the first line the
 * daemon prints.
 */
#include "shell/mpris/privatebus.h"

namespace vantrak {

QCoreApplication& application()
{
    // QCoreApplication refers to argc and argv for its whole life, so they are static as well.
    static int argc = 1;
    static char name[] = "mpris_tests";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    return app;
}

PrivateBus::~PrivateBus()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
}

bool PrivateBus::start()
{
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    m_daemon.setArguments({ "--session", "--nofork", "--nosyslog", "--print-address=1" });
    m_daemon.start();
    if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
        return false;
    m_address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
    return true;
}

} // namespace vantrak
