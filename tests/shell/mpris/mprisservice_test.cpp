// The media interface on a private session bus of its own, with a host that records what it
// is asked: what a client reads, which calls reach the host, which signals go out.

#include "shell/mpris/handover.h"
#include "shell/mpris/mprishost.h"
#include "shell/mpris/mprisservice.h"
#include "shell/mpris/privatebus.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace vantrak {
namespace {

// Stands in for the player: it hands out whatever state the test has set and records each command
// as text. Commands do not change the state, so a test that needs a new status or position must
// set it itself.
class FakeHost final : public MprisHost {
public:
    MprisState state() const override { return current; }
    std::int64_t positionUs() override { return position; }
    void raise() override { calls.push_back("raise"); }
    void quit() override { calls.push_back("quit"); }
    void play() override { calls.push_back("play"); }
    void pause() override { calls.push_back("pause"); }
    void stop() override { calls.push_back("stop"); }
    void next() override { calls.push_back("next"); }
    void previous() override { calls.push_back("previous"); }
    void locate(std::int64_t us) override { calls.push_back("locate " + std::to_string(us)); }
    // Records the path before answering, so refused images show up in calls as well. An empty
    // optional means accepted; a string is the reason for refusal.
    std::optional<QString> openImage(const QString& path) override
    {
        calls.push_back("open " + path.toStdString());
        return refusal;
    }

    MprisState current;
    std::int64_t position = 0;
    std::optional<QString> refusal;
    std::vector<std::string> calls;
};

// What the client hears from the player.
class SignalLog final : public QObject {
    Q_OBJECT
public:
    std::vector<QVariantMap> changes;
    std::vector<qlonglong> seeks;
public Q_SLOTS:
    // The Properties interface reports changes of the root and the player interface through the
    // same signal, so the name is checked and only player changes are kept.
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
    {
        if (interface == QLatin1String(kMprisPlayerInterface))
            changes.push_back(changed);
    }
    void seeked(qlonglong position) { seeks.push_back(position); }
};

// Runs the service and a client in one process and one thread, each on its own connection to a
// private bus, so that messages really travel over the bus. The host is declared before the
// service and is therefore destroyed after it.
class MprisServiceTest : public ::testing::Test {
public:
    void SetUp() override
    {
        application();
        if (!bus.start())
            GTEST_SKIP() << "no dbus-daemon to run a private bus";
        address = bus.address();
        // The common starting point is a paused second track of 60 seconds, lengths being in
        // microseconds. canGoPrevious keeps its default, which the tests read as false.
        host.current.status = MprisStatus::Paused;
        host.current.canPlay = host.current.canPause = host.current.canSeek = true;
        host.current.canGoNext = true;
        host.current.track
            = { 2, TrackIdPath(QStringLiteral("d"), 2), 60'000'000, "Two", "Album", "Band" };
        service = std::make_unique<MprisService>(host, QDBusConnection::connectToBus(address, "s"));
        QString why;
        // The name is published before the client connects, and a failure ends SetUp here, so no
        // test body runs without a service.
        ASSERT_TRUE(service->publish(&why)) << why.toStdString();
        client = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, "c"));
        // The SLOT strings are resolved at run time through the meta object, which is why
        // SignalLog needs Q_OBJECT and this source includes its moc output at the end. The
        // signatures must match the slots exactly, or nothing is logged.
        client->connect(kMprisServiceName, kMprisObjectPath,
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
            &log, SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
        client->connect(kMprisServiceName, kMprisObjectPath, kMprisPlayerInterface,
            QStringLiteral("Seeked"), &log, SLOT(seeked(qlonglong)));
    }
    void TearDown() override
    {
        // The service and the client go before their connections are closed by name. After a
        // skipped SetUp both pointers are null, and resetting them does nothing.
        service.reset();
        client.reset();
        QDBusConnection::disconnectFromBus("s");
        QDBusConnection::disconnectFromBus("c");
    }

    // A call from the client; the service answers in this thread's event loop meanwhile.
    QDBusMessage call(const char* interface, const char* method, const QVariantList& args = {})
    {
        QDBusMessage m = QDBusMessage::createMethodCall(
            kMprisServiceName, kMprisObjectPath, QLatin1String(interface), QLatin1String(method));
        m.setArguments(args);
        // BlockWithGui keeps the event loop turning while waiting. A plain blocking call would
        // stop this thread, the service could not answer, and each call would run into the 5000 ms
        // limit.
        return client->call(m, QDBus::BlockWithGui, 5000);
    }
    // Reads a property over the bus as any client would, through the standard Get call, instead of
    // asking the service object.
    QVariant get(const char* interface, const char* name)
    {
        const QDBusMessage reply = call("org.freedesktop.DBus.Properties", "Get",
            { QLatin1String(interface), QLatin1String(name) });
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        // Get wraps its result in a variant, which is unpacked here. After an error reply the
        // result is an invalid QVariant, so the caller's conversion yields a default value besides
        // the failure already reported.
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    // Every signal sent before this has arrived once a call made after it is answered.
    void drain()
    {
        get(kMprisRootInterface, "Identity");
        // The bus keeps the order of one sender's messages, so the signals are already here; this
        // delivers any that still wait for their slot.
        QCoreApplication::processEvents();
    }

    PrivateBus bus;
    QString address;
    FakeHost host;
    std::unique_ptr<MprisService> service;
    std::unique_ptr<QDBusConnection> client;
    SignalLog log;
};

TEST_F(MprisServiceTest, TellsWhoThePlayerIsAndWhatItPlays)
{
    EXPECT_EQ(get(kMprisRootInterface, "Identity").toString(), QStringLiteral("Vantrak"));
    EXPECT_EQ(get(kMprisRootInterface, "DesktopEntry").toString(), QStringLiteral("vantrak"));
    EXPECT_EQ(
        get(kMprisRootInterface, "SupportedUriSchemes").toStringList(), QStringList { "file" });
    EXPECT_TRUE(get(kMprisRootInterface, "SupportedMimeTypes")
                    .toStringList()
                    .contains("application/x-cue"));
    EXPECT_TRUE(get(kMprisRootInterface, "CanQuit").toBool());
    EXPECT_TRUE(get(kMprisRootInterface, "CanRaise").toBool());
    EXPECT_FALSE(get(kMprisRootInterface, "HasTrackList").toBool());
    EXPECT_FALSE(get(kMprisRootInterface, "Fullscreen").toBool());

    EXPECT_EQ(get(kMprisPlayerInterface, "PlaybackStatus").toString(), QStringLiteral("Paused"));
    // The position is changed without any notice to the service, so a correct answer shows that it
    // is fetched from the host on each read.
    host.position = 12'345'678;
    EXPECT_EQ(get(kMprisPlayerInterface, "Position").toLongLong(), 12'345'678);
    for (const char* rate : { "Rate", "MinimumRate", "MaximumRate", "Volume" })
        EXPECT_EQ(get(kMprisPlayerInterface, rate).toDouble(), 1.0) << rate;
    EXPECT_TRUE(get(kMprisPlayerInterface, "CanControl").toBool());
    EXPECT_TRUE(get(kMprisPlayerInterface, "CanGoNext").toBool());
    EXPECT_FALSE(get(kMprisPlayerInterface, "CanGoPrevious").toBool());

    // Metadata comes as a{sv}: read it as the bus delivers it.
    const QDBusArgument argument = get(kMprisPlayerInterface, "Metadata").value<QDBusArgument>();
    // The signature is checked before extraction, since reading the map moves the argument past
    // it.
    EXPECT_EQ(argument.currentSignature(), QStringLiteral("a{sv}"));
    QVariantMap metadata;
    argument >> metadata;
    EXPECT_EQ(
        metadata.value("mpris:trackid").value<QDBusObjectPath>().path(), host.current.track.id);
    EXPECT_EQ(metadata.value("mpris:length").toLongLong(), 60'000'000);
    EXPECT_EQ(metadata.value("xesam:title").toString(), QStringLiteral("Two"));
    EXPECT_EQ(metadata.value("xesam:trackNumber").toInt(), 2);
}

TEST_F(MprisServiceTest, CallsReachTheHost)
{
    for (const char* method : { "Play", "Pause", "Stop", "Next", "Previous" })
        call(kMprisPlayerInterface, method);
    call(kMprisRootInterface, "Raise");
    call(kMprisRootInterface, "Quit");
    // Each call waits for its reply, so the recorded order is the order of the calls. "previous"
    // arrives even though CanGoPrevious is false here: the service passes it on to the host.
    EXPECT_EQ(host.calls,
        (std::vector<std::string> {
            "play", "pause", "stop", "next", "previous", "raise", "quit" }));

    host.calls.clear();
    call(kMprisPlayerInterface, "PlayPause"); // paused: plays
    // No stateChanged is sent, so PlayPause must look at the host's status at the moment of the
    // call to choose between play and pause.
    host.current.status = MprisStatus::Playing;
    call(kMprisPlayerInterface, "PlayPause"); // playing: pauses
    EXPECT_EQ(host.calls, (std::vector<std::string> { "play", "pause" }));
}

TEST_F(MprisServiceTest, MovesThePositionOnlyAsMprisAllows)
{
    const QDBusObjectPath current(host.current.track.id);
    const QDBusObjectPath stale(TrackIdPath(QStringLiteral("d"), 1));
    // All cases start at 10 s in the 60 s track. The fake host only records a locate and does not
    // move, so no case shifts the start of the next.
    host.position = 10'000'000;
    struct Case {
        const char* name;
        const char* method;
        QVariantList args;
        const char* call; // nullptr: nothing reaches the host
    };
    // SetPosition is absolute and is dropped when the track id is not the current one or the
    // position lies outside the track: 60'000'001 is one microsecond too far. Seek is relative and
    // is adjusted instead: 10 s - 20 s = -10 s becomes 0, and 10 s + 55 s = 65 s lies past the end
    // and becomes "next".
    const Case cases[] = {
        { "set", "SetPosition", { QVariant::fromValue(current), qlonglong(30'000'000) },
            "locate 30000000" },
        { "set_start", "SetPosition", { QVariant::fromValue(current), qlonglong(0) }, "locate 0" },
        { "set_stale_track", "SetPosition", { QVariant::fromValue(stale), qlonglong(5'000'000) },
            nullptr },
        { "set_negative", "SetPosition", { QVariant::fromValue(current), qlonglong(-1) }, nullptr },
        { "set_past_end", "SetPosition", { QVariant::fromValue(current), qlonglong(60'000'001) },
            nullptr },
        { "seek_ahead", "Seek", { qlonglong(5'000'000) }, "locate 15000000" },
        { "seek_back_past_start", "Seek", { qlonglong(-20'000'000) }, "locate 0" },
        { "seek_past_end", "Seek", { qlonglong(55'000'000) }, "next" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.calls.clear();
        call(kMprisPlayerInterface, c.method, c.args);
        EXPECT_EQ(
            host.calls, c.call ? std::vector<std::string> { c.call } : std::vector<std::string> {});
    }
    // With canSeek off both methods do nothing, even with a valid track id and a position inside
    // the track.
    host.current.canSeek = false;
    host.calls.clear();
    call(kMprisPlayerInterface, "SetPosition", { QVariant::fromValue(current), qlonglong(1) });
    call(kMprisPlayerInterface, "Seek", { qlonglong(1) });
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(MprisServiceTest, OpenUriInsertsALocalImageAndNamesEveryRefusal)
{
    QTemporaryDir dir;
    const QString image = dir.filePath("disc.cue");
    // Opening for writing creates the file, and the temporary QFile closes it at once. It stays
    // empty: the call goes by the address and the file's existence, not by its contents.
    QFile(image).open(QIODevice::WriteOnly);
    const QString uri = QUrl::fromLocalFile(image).toString();

    EXPECT_EQ(call(kMprisPlayerInterface, "OpenUri", { uri }).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(host.calls, std::vector<std::string> { "open " + image.toStdString() });

    // The host's own words must reach the client as the message of the D-Bus error, while the
    // error name tells this case from the refusals made before the host is asked.
    host.refusal = QStringLiteral("Vantrak is standing by");
    const QDBusMessage refused = call(kMprisPlayerInterface, "OpenUri", { uri });
    EXPECT_EQ(refused.errorName(), QStringLiteral("org.vantrak.Vantrak.Error.Refused"));
    EXPECT_EQ(refused.errorMessage(), *host.refusal);

    host.calls.clear();
    const QDBusMessage web
        = call(kMprisPlayerInterface, "OpenUri", { QStringLiteral("https://example.org/a.cue") });
    EXPECT_EQ(web.errorName(), QStringLiteral("org.vantrak.Vantrak.Error.UnsupportedUri"));
    const QDBusMessage gone = call(kMprisPlayerInterface, "OpenUri",
        { QUrl::fromLocalFile(dir.filePath("x.cue")).toString() });
    EXPECT_EQ(gone.errorName(), QStringLiteral("org.vantrak.Vantrak.Error.FileNotFound"));
    // Neither address reached the host: the scheme and the missing file are dealt with in the
    // service. The list was cleared above, since the refused call was recorded too.
    EXPECT_TRUE(host.calls.empty());

    // The second start's hand-over is this very call.
    host.refusal.reset();
    // The first hand-over gives a plain path and the one below a file URI; both get through, as
    // the second brings back the host's own refusal text.
    EXPECT_EQ(HandToRunningCopy(image, *client).outcome, HandOver::Outcome::Delivered);
    host.refusal = QStringLiteral("no");
    const HandOver refusedHandOver = HandToRunningCopy(uri, *client);
    EXPECT_EQ(refusedHandOver.outcome, HandOver::Outcome::Refused);
    EXPECT_EQ(refusedHandOver.message, QStringLiteral("no"));
}

TEST_F(MprisServiceTest, SignalsOnlyRealChangesAndEveryJump)
{
    // A notice without a change sends nothing.
    for (int i = 0; i < 5; ++i)
        host.stateChanged();
    // Without this wait the empty log would prove nothing, because signals might still be on their
    // way.
    drain();
    EXPECT_TRUE(log.changes.empty());

    host.current.status = MprisStatus::Playing;
    host.current.canGoPrevious = true;
    host.stateChanged();
    host.stateChanged();
    drain();
    // Two properties changed before one notice give one signal, and the second notice adds none
    // because the state equals the one last announced. ASSERT guards the index used next.
    ASSERT_EQ(log.changes.size(), 1u);
    // QVariantMap keeps its keys sorted, so the expected names are in alphabetical order, not in
    // the order they were set.
    EXPECT_EQ(log.changes[0].keys(), (QStringList { "CanGoPrevious", "PlaybackStatus" }));
    EXPECT_EQ(log.changes[0].value("PlaybackStatus").toString(), QStringLiteral("Playing"));

    host.seeked(42'000'000);
    drain();
    EXPECT_EQ(log.seeks, std::vector<qlonglong> { 42'000'000 });
}

TEST_F(MprisServiceTest, ASecondPlayerCannotTakeTheName)
{
    FakeHost other;
    // The bus grants a name to a connection, not to a process. On a connection shared with the
    // first service the request would come from the present owner and prove nothing.
    MprisService second(other, QDBusConnection::connectToBus(address, "second"));
    QString why;
    EXPECT_FALSE(second.publish(&why));
    EXPECT_FALSE(why.isEmpty());
    // TearDown closes only "s" and "c", so the extra connection is closed here.
    QDBusConnection::disconnectFromBus("second");
}

} // namespace
} // namespace vantrak

#include "mprisservice_test.moc"
