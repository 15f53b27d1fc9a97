#pragma once

// What the tests of the session-bus pieces share: the test program's one application object,
// and a bus of their own that no desktop's programs are on.

#include <QCoreApplication>
#include <QProcess>
#include <QString>

namespace vantrak {

// The application object of the whole test program, made by the first test that asks.
QCoreApplication& application();

// A dbus-daemon of the test's own, ended with it.
class PrivateBus final {
public:
    ~PrivateBus();
    // Starts it; false when no dbus-daemon can be run here.
    bool start();
    const QString& address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace vantrak
