// The global menu's probe on a private session bus of its own.

#include "shell/mpris/globalmenu.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

class GlobalMenuProbeTest : public ::testing::Test {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "mpris_tests";
        static char* argv[] = { name, nullptr };
        if (QCoreApplication::instance() == nullptr)
            new QCoreApplication(argc, argv);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, false);
        m_bus.setProgram(QStringLiteral("dbus-daemon"));
        m_bus.setArguments({ "--session", "--nofork", "--nosyslog", "--print-address=1" });
        m_bus.start();
        if (!m_bus.waitForStarted(5000) || !m_bus.waitForReadyRead(5000))
            GTEST_SKIP() << "no dbus-daemon to run a private bus";
        m_address = QString::fromLocal8Bit(m_bus.readLine()).trimmed();
    }
    void TearDown() override
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, false);
        QDBusConnection::disconnectFromBus("menu-app");
        QDBusConnection::disconnectFromBus("menu-desktop");
        m_bus.kill();
        m_bus.waitForFinished(5000);
    }

    QProcess m_bus;
    QString m_address;
};

TEST_F(GlobalMenuProbeTest, MenuBarsStayInTheirWindowsOnlyWhenTheBusSaidThereIsNoGlobalMenu)
{
    const QDBusConnection app = QDBusConnection::connectToBus(m_address, "menu-app");
    ASSERT_TRUE(app.isConnected());

    GlobalMenuProbe notAsked;
    EXPECT_FALSE(notAsked.decideMenuBars()) << "decided before the answer was in";
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));

    QDBusConnection desktop = QDBusConnection::connectToBus(m_address, "menu-desktop");
    ASSERT_TRUE(desktop.registerService(QLatin1String(kGlobalMenuService)));
    GlobalMenuProbe served;
    served.ask(app);
    EXPECT_FALSE(served.decideMenuBars());
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));

    ASSERT_TRUE(desktop.unregisterService(QLatin1String(kGlobalMenuService)));
    GlobalMenuProbe notServed;
    notServed.ask(app);
    EXPECT_TRUE(notServed.decideMenuBars());
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
}

TEST_F(GlobalMenuProbeTest, NoBusIsNoGlobalMenuAsQtTakesIt)
{
    GlobalMenuProbe probe;
    probe.ask(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), "menu-app"));
    EXPECT_TRUE(probe.decideMenuBars());
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
}

} // namespace
} // namespace vantrak
