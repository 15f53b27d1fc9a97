#include "shell/mpris/globalmenu.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>

namespace vantrak {

void GlobalMenuProbe::ask(const QDBusConnection& bus)
{
    // Qt takes a bus it cannot reach, or that cannot answer, for no global menu as well.
    QDBusConnectionInterface* names = bus.isConnected() ? bus.interface() : nullptr;
    const bool served
        = names != nullptr && names->isServiceRegistered(QLatin1String(kGlobalMenuService));
    m_answer.store(served ? Answer::Served : Answer::NotServed);
}

bool GlobalMenuProbe::decideMenuBars() const
{
    if (m_answer.load() != Answer::NotServed)
        return false;
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    return true;
}

} // namespace vantrak
