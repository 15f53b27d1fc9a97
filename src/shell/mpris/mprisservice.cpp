/*
 * Links the player host to the session bus in both directions. Host callbacks are compared with
 * the last announced state and go out as signals; the client calls handled here are checked
 * against the current state before they reach the host. The host is held by reference and must
 * outlive the service, whose destructor still writes to it.
 */
#include "shell/mpris/mprisservice.h"

#include "shell/mpris/mprisadaptors.h"
#include "shell/mpris/mprishost.h"

#include <QDBusError>
#include <QDBusMessage>

namespace vantrak {

MprisService::MprisService(MprisHost& host, QDBusConnection connection, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_connection(std::move(connection))
    , m_announced(host.state())
{
    // The adaptors are children of this object, so Qt deletes them with it. They are made before
    // publish() registers the object, as QtDBus expects.
    new MprisRootAdaptor(*this);
    auto* player = new MprisPlayerAdaptor(*this);
    m_host.stateChanged = [this] { announce(); };
    m_host.seeked = [player](std::int64_t us) { emit player->Seeked(us); };
}

MprisService::~MprisService()
{
    // The callbacks capture this object and the player adaptor, so they are cleared before either
    // is gone.
    m_host.stateChanged = nullptr;
    m_host.seeked = nullptr;
    if (m_published) {
        m_connection.unregisterService(QLatin1String(kMprisServiceName));
        m_connection.unregisterObject(QLatin1String(kMprisObjectPath));
    }
}

bool MprisService::publish(QString* why)
{
    auto fail = [&](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!m_connection.isConnected())
        return fail(QStringLiteral("there is no session bus"));
    // The object goes up before the name, so a client that sees the name appear finds the object
    // there.
    if (!m_connection.registerObject(QLatin1String(kMprisObjectPath), this))
        return fail(QStringLiteral("the object path is taken"));
    if (!m_connection.registerService(QLatin1String(kMprisServiceName))) {
        m_connection.unregisterObject(QLatin1String(kMprisObjectPath));
        const QString error = m_connection.lastError().message();
        return fail(error.isEmpty() ? QStringLiteral("another program holds the name %1")
                                          .arg(QLatin1String(kMprisServiceName))
                                    : error);
    }
    m_published = true;
    m_announced = m_host.state();
    return true;
}

void MprisService::announce()
{
    const MprisState now = m_host.state();
    const QVariantMap changed = ChangedPlayerProperties(m_announced, now);
    // Stored even when nothing is sent, so the next comparison starts from the latest state.
    m_announced = now;
    if (changed.isEmpty() || !m_published)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(kMprisObjectPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
    signal << QLatin1String(kMprisPlayerInterface) << changed << QStringList();
    m_connection.send(signal);
}

void MprisService::playPause()
{
    const MprisState state = m_host.state();
    if (state.canPause && state.status == MprisStatus::Playing)
        m_host.pause();
    else if (state.canPlay)
        m_host.play();
}

void MprisService::seek(qlonglong offsetUs)
{
    const MprisState state = m_host.state();
    if (!state.canSeek)
        return;
    // In a 200 s track at 190 s, +15 s gives 205 s and asks for the next track, if there is one.
    // At 5 s, -10 s gives -5 s, which becomes 0.
    const qlonglong target = m_host.positionUs() + offsetUs;
    // Past the end is the next track; before the start is the start.
    if (target > state.track.lengthUs) {
        if (state.canGoNext)
            m_host.next();
        return;
    }
    m_host.locate(std::max<qlonglong>(0, target));
}

void MprisService::setPosition(const QString& trackId, qlonglong positionUs)
{
    const MprisState state = m_host.state();
    // A call about another track than the current one is stale and ignored.
    if (!state.canSeek || trackId != state.track.id || positionUs < 0
        || positionUs > state.track.lengthUs)
        return;
    m_host.locate(positionUs);
}

} // namespace vantrak
