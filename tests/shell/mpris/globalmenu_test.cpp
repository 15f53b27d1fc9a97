// The global menu's probe on a private session bus of its own.

#include "shell/mpris/globalmenu.h"
#include "shell/mpris/privatebus.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

// Gives each test a private bus and a known menu bar attribute. The attribute and Qt's named bus
// connections belong to the whole process, so whatever a test leaves behind would reach the next
// one.
class GlobalMenuProbeTest : public ::testing::Test {
public:
    void SetUp() override
    {
        application();
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, false);
        if (!m_bus.start())
            GTEST_SKIP() << "no dbus-daemon to run a private bus";
    }
    // Runs after a skipped SetUp too; disconnecting a name that was never connected does nothing.
    void TearDown() override
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, false);
        QDBusConnection::disconnectFromBus("menu-app");
        QDBusConnection::disconnectFromBus("menu-desktop");
    }

    PrivateBus m_bus;
};

TEST_F(GlobalMenuProbeTest, MenuBarsStayInTheirWindowsOnlyWhenTheBusSaidThereIsNoGlobalMenu)
{
    const QDBusConnection app = QDBusConnection::connectToBus(m_bus.address(), "menu-app");
    ASSERT_TRUE(app.isConnected());

    // A probe that has asked nothing must leave the attribute alone: without an answer, the menu
    // bars stay as Qt would have them.
    GlobalMenuProbe notAsked;
    EXPECT_FALSE(notAsked.decideMenuBars()) << "decided before the answer was in";
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));

    QDBusConnection desktop = QDBusConnection::connectToBus(m_bus.address(), "menu-desktop");
    ASSERT_TRUE(desktop.registerService(QLatin1String(kGlobalMenuService)));
    GlobalMenuProbe served;
    // No event loop turns between ask and decideMenuBars, so the two must obtain the bus's answer
    // by themselves.
    served.ask(app);
    EXPECT_FALSE(served.decideMenuBars());
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));

    // The case without the service comes last because it sets the attribute, which would spoil the
    // checks for false above.
    ASSERT_TRUE(desktop.unregisterService(QLatin1String(kGlobalMenuService)));
    GlobalMenuProbe notServed;
    notServed.ask(app);
    EXPECT_TRUE(notServed.decideMenuBars());
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
}

TEST_F(GlobalMenuProbeTest, NoBusIsNoGlobalMenuAsQtTakesIt)
{
    GlobalMenuProbe probe;
    // Qt hands back the existing connection when a name is already in use, so this relies on
    // TearDown having dropped "menu-app"; otherwise the probe would ask a live bus.
    probe.ask(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), "menu-app"));
    EXPECT_TRUE(probe.decideMenuBars());
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
}

} // namespace
} // namespace vantrak
