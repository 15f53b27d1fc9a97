/*
 * Checks the rules behind the media interface without a bus: status, track ids, the choice of
 * texts, metadata, property changes, jumps of the position and the addresses accepted for opening.
 * The tests call free functions with small value types, so each row of a table stands alone. Only
 * the test of addresses touches the disk, with a temporary directory of its own.
 */
#include "shell/mpris/mprisstate.h"

#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(MprisStatus, StandbyIsPausedAndAHaltIsPausedOnlyWhenTheUserHaltedIt)
{
    struct Case {
        const char* name;
        bool standby, playing, halted, paused;
        MprisStatus status;
    };
    // Standby outranks all else and reads as paused, even while playing. Otherwise a halt is
    // paused only together with the user's pause flag; that flag without a halt, as with no disc,
    // still gives Stopped.
    const Case cases[] = {
        { "playing", false, true, false, false, MprisStatus::Playing },
        { "paused_by_user", false, false, true, true, MprisStatus::Paused },
        { "halted_by_itself", false, false, true, false, MprisStatus::Stopped },
        { "no_disc", false, false, false, true, MprisStatus::Stopped },
        { "standby_while_playing", true, true, false, false, MprisStatus::Paused },
        { "standby_halted", true, false, true, false, MprisStatus::Paused },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StatusOf(c.standby, c.playing, c.halted, c.paused), c.status);
    }
    EXPECT_EQ(StatusText(MprisStatus::Playing), QStringLiteral("Playing"));
    EXPECT_EQ(StatusText(MprisStatus::Paused), QStringLiteral("Paused"));
    EXPECT_EQ(StatusText(MprisStatus::Stopped), QStringLiteral("Stopped"));
}

TEST(MprisTrackId, IsAValidObjectPathOutsideTheReservedTree)
{
    // D-Bus path elements may hold only ASCII letters, digits and underscores, so the last key
    // needs replacing throughout, and the empty key must not leave an empty element.
    for (const QString& key :
        { QStringLiteral("1400_1900_f00"), QStringLiteral(""), QStringLiteral("a-b/c d.é") }) {
        SCOPED_TRACE(key.toStdString());
        const QString path = TrackIdPath(key, 7);
        // QDBusObjectPath drops a path it finds invalid and becomes empty, which makes it the
        // validity check here.
        EXPECT_FALSE(QDBusObjectPath(path).path().isEmpty()) << path.toStdString();
        EXPECT_FALSE(path.startsWith(QLatin1String("/org/mpris")));
        EXPECT_TRUE(path.endsWith(QLatin1String("Track7")));
    }
    // Key and number must both count: equal track numbers on two discs need different ids, or a
    // client's late SetPosition could hit the wrong disc.
    EXPECT_NE(TrackIdPath(QStringLiteral("a"), 1), TrackIdPath(QStringLiteral("b"), 1));
    EXPECT_NE(TrackIdPath(QStringLiteral("a"), 1), TrackIdPath(QStringLiteral("a"), 2));
    EXPECT_EQ(TrackIdPath(QStringLiteral("a"), 0), NoTrackPath());
}

TEST(MprisTexts, TheCatalogueComesFirstThenCdTextThenTheTrackNumber)
{
    struct Case {
        const char* name;
        TrackTexts texts;
        const char* title;
        const char* album;
        const char* artist;
    };
    // Each text falls back on its own. In "catalogue_without_artist" the album comes from the
    // catalogue, the artist from CD text, and the title, found in neither, becomes "Track 4".
    // Album and artist have no such last resort and stay empty.
    const Case cases[] = {
        { "catalogued", { "Kept", "Album", "Band", "Cd", "Cd Album", "Cd Band" }, "Kept", "Album",
            "Band" },
        { "cd_text", { "", "", "", "Cd", "Cd Album", "Cd Band" }, "Cd", "Cd Album", "Cd Band" },
        { "catalogue_without_artist", { "", "Album", "", "", "", "Cd Band" }, "Track 4", "Album",
            "Cd Band" },
        { "nothing", {}, "Track 4", "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MprisTrack track;
        track.number = 4;
        ChooseTexts(track, c.texts);
        EXPECT_EQ(track.title, QString::fromUtf8(c.title));
        EXPECT_EQ(track.album, QString::fromUtf8(c.album));
        EXPECT_EQ(track.artist, QString::fromUtf8(c.artist));
    }
}

TEST(MprisMetadata, HoldsTheSpecifiedTypesAndLeavesUnknownsOut)
{
    MprisTrack track { 3, TrackIdPath(QStringLiteral("d"), 3), 245'000'000, QStringLiteral("T"),
        QString(), QStringLiteral("A") };
    const QVariantMap map = MetadataOf(track);
    EXPECT_EQ(map.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path(), track.id);
    // The type matters as much as the value: D-Bus marshals a qlonglong as a 64-bit integer and an
    // int as a 32-bit one, and MPRIS clients expect the former for the length.
    EXPECT_EQ(
        map.value(QStringLiteral("mpris:length")).metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_EQ(map.value(QStringLiteral("mpris:length")).toLongLong(), 245'000'000);
    EXPECT_EQ(
        map.value(QStringLiteral("xesam:trackNumber")).metaType(), QMetaType::fromType<int>());
    EXPECT_EQ(map.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("T"));
    EXPECT_EQ(map.value(QStringLiteral("xesam:artist")).toStringList(), QStringList { "A" });
    // An empty text is left out instead of being sent as an empty string, so a client can tell
    // that the album is unknown.
    EXPECT_FALSE(map.contains(QStringLiteral("xesam:album")));

    const QVariantMap none = MetadataOf(MprisTrack {});
    // Without a track only the id remains, and it is the special path for no track; length, number
    // and texts are absent.
    EXPECT_EQ(none.size(), 1);
    EXPECT_EQ(
        none.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path(), NoTrackPath());
}

TEST(MprisChanges, NameOnlyWhatDiffers)
{
    MprisState before;
    before.status = MprisStatus::Paused;
    before.canPlay = before.canPause = true;
    before.track = { 1, QStringLiteral("/t/1"), 1000, QStringLiteral("One"), {}, {} };
    EXPECT_TRUE(ChangedPlayerProperties(before, before).isEmpty());

    MprisState playing = before;
    playing.status = MprisStatus::Playing;
    EXPECT_EQ(ChangedPlayerProperties(before, playing).keys(), QStringList { "PlaybackStatus" });
    EXPECT_EQ(ChangedPlayerProperties(before, playing).value("PlaybackStatus").toString(),
        QStringLiteral("Playing"));

    MprisState next = before;
    // Any difference within the track is reported as the single property Metadata, since the bus
    // carries the track as one map; the title change below gives the same key.
    next.track.number = 2;
    next.canGoNext = true;
    const QStringList keys = ChangedPlayerProperties(before, next).keys();
    EXPECT_EQ(keys, (QStringList { "CanGoNext", "Metadata" }));

    MprisState retitled = before;
    retitled.track.title = QStringLiteral("Renamed");
    EXPECT_EQ(ChangedPlayerProperties(before, retitled).keys(), QStringList { "Metadata" });
}

TEST(MprisJumps, PlayingOnIsNoJumpAndEverythingElseIs)
{
    // Positions are in microseconds but the sample times in milliseconds, so 2000 in the rows
    // below means two seconds.
    constexpr std::int64_t s = 1'000'000;
    struct Case {
        const char* name;
        PositionSample before;
        PositionSample now;
        bool jumped;
    };
    // Within a track the new position is compared with the old one plus the time played: from 10 s
    // after 2 s, 12 s is expected; 11 s still passes as lag, 60 s is a jump. While paused no time
    // is added. Stepping to the next track is no jump if it lands near the start, as at 1 s, but
    // is one at 60 s. Track 0 means no disc, and neither its coming nor its going counts.
    const Case cases[] = {
        { "played_on", { 1, 10 * s, 0, true }, { 1, 12 * s, 2000, true }, false },
        { "played_on_slow_sink", { 1, 10 * s, 0, true }, { 1, 11 * s, 2000, true }, false },
        { "forward_in_track", { 1, 10 * s, 0, true }, { 1, 60 * s, 2000, true }, true },
        { "back_in_track", { 1, 60 * s, 0, true }, { 1, 10 * s, 1000, true }, true },
        { "paused_stays", { 1, 10 * s, 0, false }, { 1, 10 * s, 5000, false }, false },
        { "paused_moved", { 1, 10 * s, 0, false }, { 1, 30 * s, 5000, false }, true },
        { "paused_then_played", { 1, 10 * s, 0, false }, { 1, 11 * s, 1500, true }, false },
        { "into_next_track", { 1, 199 * s, 0, true }, { 2, 1 * s, 1500, true }, false },
        { "programme_hand_over", { 1, 198 * s, 0, true }, { 2, 0, 500, true }, false },
        { "into_next_track_middle", { 1, 199 * s, 0, true }, { 2, 60 * s, 1000, true }, true },
        { "to_another_track", { 1, 10 * s, 0, true }, { 5, 0, 1000, true }, true },
        { "back_a_track", { 3, 10 * s, 0, true }, { 2, 0, 1000, true }, true },
        { "disc_out", { 3, 10 * s, 0, true }, { 0, 0, 1000, false }, false },
        { "disc_in", { 0, 0, 0, false }, { 1, 0, 1000, false }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PositionJumped(c.before, c.now), c.jumped);
    }
}

TEST(MprisOpenUri, TakesOnlyLocalFilesThatExist)
{
    QTemporaryDir dir;
    const QString image = dir.filePath("my disc.cue");
    QFile(image).open(QIODevice::WriteOnly);
    const QString uri = QUrl::fromLocalFile(image).toString();

    const OpenTarget accepted = ImageFromUri(uri);
    EXPECT_FALSE(accepted.refusal.has_value());
    EXPECT_EQ(accepted.path, image);
    // A file URI may name localhost as its host and still mean this machine; the row with another
    // host below is refused although its scheme is file.
    EXPECT_EQ(
        ImageFromUri(QStringLiteral("file://localhost") + QUrl::fromLocalFile(image).path()).path,
        image);

    struct Case {
        QString uri;
        const char* error;
    };
    // A bare file name has no scheme and is refused like a foreign one. The directory exists but
    // is no image, so it gets an error of its own instead of FileNotFound.
    const Case cases[] = {
        { QStringLiteral("http://example.org/disc.cue"), "UnsupportedUri" },
        { QStringLiteral("cdda://sr0"), "UnsupportedUri" },
        { QStringLiteral("disc.cue"), "UnsupportedUri" },
        { QStringLiteral("file://elsewhere.example/srv/disc.cue"), "UnsupportedUri" },
        { QUrl::fromLocalFile(dir.filePath("gone.cue")).toString(), "FileNotFound" },
        { QUrl::fromLocalFile(dir.path()).toString(), "NotADiscImage" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri.toStdString());
        const OpenTarget refused = ImageFromUri(c.uri);
        ASSERT_TRUE(refused.refusal.has_value());
        // Only the end of the error name is compared, so these rows do not depend on its prefix.
        EXPECT_TRUE(refused.refusal->errorName.endsWith(QLatin1String(c.error)))
            << refused.refusal->errorName.toStdString();
        EXPECT_FALSE(refused.refusal->message.isEmpty());
        // A refusal leaves the path empty, so a caller that checks only the path cannot open a
        // refused target.
        EXPECT_TRUE(refused.path.isEmpty());
    }
}

} // namespace
} // namespace vantrak
