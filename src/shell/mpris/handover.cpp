#include "shell/mpris/handover.h"

#include "shell/mpris/mprisservice.h"

#include <QDBusMessage>
#include <QDir>
#include <QUrl>

namespace vantrak {

namespace {

// A copy that is still starting may not have its name on the bus yet; a busy one answers late.
constexpr int kReplyTimeoutMs = 10'000;

} // namespace

QString FileUri(const QString& fileOrUri)
{
    if (fileOrUri.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return fileOrUri;
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(fileOrUri)).toString();
}

HandOver HandToRunningCopy(const QString& fileOrUri, QDBusConnection connection)
{
    if (!connection.isConnected())
        return { HandOver::Outcome::NoPlayer, QStringLiteral("there is no session bus") };
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kMprisServiceName),
        QLatin1String(kMprisObjectPath), QLatin1String(kMprisPlayerInterface),
        QStringLiteral("OpenUri"));
    call << FileUri(fileOrUri);
    // The event loop runs while waiting, so a player in this very process could answer too.
    const QDBusMessage reply = connection.call(call, QDBus::BlockWithGui, kReplyTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return { HandOver::Outcome::Delivered, {} };
    const QString name = reply.errorName();
    if (name.startsWith(QLatin1String("org.vantrak.")))
        return { HandOver::Outcome::Refused, reply.errorMessage() };
    return { HandOver::Outcome::NoPlayer, reply.errorMessage() };
}

} // namespace vantrak
