#pragma once

#include "shell/mpris/mprisstate.h"

#include <QDBusConnection>
#include <QObject>

namespace vantrak {

class MprisHost;

constexpr auto kMprisServiceName = "org.mpris.MediaPlayer2.vantrak";
constexpr auto kMprisObjectPath = "/org/mpris/MediaPlayer2";
constexpr auto kMprisRootInterface = "org.mpris.MediaPlayer2";
constexpr auto kMprisPlayerInterface = "org.mpris.MediaPlayer2.Player";

// The player on the session bus as the MPRIS 2.2 specification describes a media player: the
// object /org/mpris/MediaPlayer2 with the root and Player interfaces, under the name
// org.mpris.MediaPlayer2.vantrak. It turns the host's change notices into PropertiesChanged
// (only the properties that differ) and Seeked signals, and the calls into host actions.
class MprisService final : public QObject {
    Q_OBJECT
public:
    MprisService(MprisHost& host, QDBusConnection connection, QObject* parent = nullptr);
    ~MprisService() override;

    // Puts the object and the name on the bus; false (with the reason) when the bus refuses
    // either, for example because another copy holds the name.
    bool publish(QString* why = nullptr);

    MprisHost& host() { return m_host; }
    QDBusConnection& connection() { return m_connection; }

    // The calls of the Player interface that need more than one host action.
    void playPause();
    void seek(qlonglong offsetUs);
    void setPosition(const QString& trackId, qlonglong positionUs);

private:
    void announce();

    MprisHost& m_host;
    QDBusConnection m_connection;
    MprisState m_announced;
    bool m_published = false;
};

} // namespace vantrak
