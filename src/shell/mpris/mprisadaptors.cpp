/*
 * Answers D-Bus property reads and method calls for the media player object. Changing properties
 * are read from the host at the moment of the call, and nothing is cached here. Calls go straight
 * to the host, or through MprisService where the current state decides the action. Each adaptor is
 * a child of the service, which is how QtDBus finds it and what frees it.
 */
#include "shell/mpris/mprisadaptors.h"

#include "shell/mpris/mprishost.h"
#include "shell/mpris/mprisservice.h"

#include <QDBusConnection>

namespace vantrak {

MprisRootAdaptor::MprisRootAdaptor(MprisService& service)
    : QDBusAbstractAdaptor(&service)
    , m_service(service)
{
}

QString MprisRootAdaptor::identity() const
{
    return QStringLiteral("Vantrak");
}

QString MprisRootAdaptor::desktopEntry() const
{
    return QStringLiteral("vantrak");
}

QStringList MprisRootAdaptor::supportedUriSchemes() const
{
    return { QStringLiteral("file") };
}

QStringList MprisRootAdaptor::supportedMimeTypes() const
{
    return { QStringLiteral("application/x-cue"), QStringLiteral("application/x-toc"),
        QStringLiteral("application/x-cdrdao-toc"), QStringLiteral("application/x-nrg") };
}

void MprisRootAdaptor::Raise()
{
    m_service.host().raise();
}

void MprisRootAdaptor::Quit()
{
    m_service.host().quit();
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService& service)
    : QDBusAbstractAdaptor(&service)
    , m_service(service)
{
}

QString MprisPlayerAdaptor::playbackStatus() const
{
    return StatusText(m_service.host().state().status);
}

QVariantMap MprisPlayerAdaptor::metadata() const
{
    return MetadataOf(m_service.host().state().track);
}

qlonglong MprisPlayerAdaptor::position() const
{
    // Asks the host directly, because the state struct carries no position.
    return m_service.host().positionUs();
}

bool MprisPlayerAdaptor::canGoNext() const
{
    return m_service.host().state().canGoNext;
}

bool MprisPlayerAdaptor::canGoPrevious() const
{
    return m_service.host().state().canGoPrevious;
}

bool MprisPlayerAdaptor::canPlay() const
{
    return m_service.host().state().canPlay;
}

bool MprisPlayerAdaptor::canPause() const
{
    return m_service.host().state().canPause;
}

bool MprisPlayerAdaptor::canSeek() const
{
    return m_service.host().state().canSeek;
}

void MprisPlayerAdaptor::Next()
{
    m_service.host().next();
}

void MprisPlayerAdaptor::Previous()
{
    m_service.host().previous();
}

void MprisPlayerAdaptor::Pause()
{
    m_service.host().pause();
}

void MprisPlayerAdaptor::PlayPause()
{
    // Whether this pauses or plays depends on the status and the Can* flags, which the service
    // weighs.
    m_service.playPause();
}

void MprisPlayerAdaptor::Stop()
{
    m_service.host().stop();
}

void MprisPlayerAdaptor::Play()
{
    m_service.host().play();
}

void MprisPlayerAdaptor::Seek(qlonglong Offset)
{
    m_service.seek(Offset);
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& TrackId, qlonglong Position)
{
    m_service.setPosition(TrackId.path(), Position);
}

void MprisPlayerAdaptor::OpenUri(const QString& Uri, const QDBusMessage& message)
{
    // A refusal can come from the URI check or from the host. The host is asked only about a path
    // that passed the check.
    const OpenTarget target = ImageFromUri(Uri);
    std::optional<UriRefusal> refusal = target.refusal;
    if (!refusal) {
        if (const auto why = m_service.host().openImage(target.path))
            refusal = UriRefusal { QStringLiteral("org.vantrak.Vantrak.Error.Refused"), *why };
    }
    // With no reply of our own, QtDBus sends the empty success reply once this slot returns.
    if (!refusal)
        return;
    // Marking the reply as delayed keeps QtDBus from sending that success reply as well, so the
    // caller gets one answer: the error.
    message.setDelayedReply(true);
    m_service.connection().send(message.createErrorReply(refusal->errorName, refusal->message));
}

} // namespace vantrak
