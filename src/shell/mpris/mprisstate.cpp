/*
 * Holds the rules that turn player facts into what MPRIS clients see, and a client's URI into a
 * file path. A track gets its id and texts first, MetadataOf() then makes a map of it, and
 * ChangedPlayerProperties() reuses that map when two states differ. Apart from the file checks in
 * ImageFromUri(), results depend only on the arguments, so no order of calls is kept here.
 */
#include "shell/mpris/mprisstate.h"

#include <QDBusObjectPath>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>

namespace vantrak {

namespace {

constexpr auto kTrackIdRoot = "/org/vantrak/Vantrak/Disc";
constexpr auto kNoTrack = "/org/mpris/MediaPlayer2/TrackList/NoTrack";

// Spelled out as ASCII ranges because QChar's own letter test also accepts letters such as "é",
// which an object path may not hold.
bool allowedInPath(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
        || c == u'_';
}

} // namespace

MprisStatus StatusOf(bool standby, bool playing, bool halted, bool pausedByUser)
{
    // The order of the tests matters: standby wins even when playing is also set.
    if (standby)
        return MprisStatus::Paused;
    if (playing)
        return MprisStatus::Playing;
    if (halted && pausedByUser)
        return MprisStatus::Paused;
    return MprisStatus::Stopped;
}

QString StatusText(MprisStatus status)
{
    switch (status) {
    case MprisStatus::Playing:
        return QStringLiteral("Playing");
    case MprisStatus::Paused:
        return QStringLiteral("Paused");
    case MprisStatus::Stopped:
        break;
    }
    return QStringLiteral("Stopped");
}

QString TrackIdPath(const QString& discKey, int track)
{
    if (track <= 0)
        return NoTrackPath();
    // An object path element holds only [A-Za-z0-9_] and is never empty.
    QString key = QStringLiteral("D");
    // The leading "D" keeps the element from being empty when discKey is. A key "ab-12" with track
    // 3 gives "/org/vantrak/Vantrak/Disc/Dab_12/Track3".
    for (const QChar c : discKey)
        key += allowedInPath(c) ? c : QChar(u'_');
    return QStringLiteral("%1/%2/Track%3").arg(QLatin1String(kTrackIdRoot), key).arg(track);
}

QString NoTrackPath()
{
    return QLatin1String(kNoTrack);
}

void ChooseTexts(MprisTrack& track, const TrackTexts& texts)
{
    // Each text falls back on its own, so a catalogued title may stand beside a CD-Text album.
    // track.number must be set before the call, as the "Track N" title is built from it.
    auto first = [](const QString& a, const QString& b) { return a.isEmpty() ? b : a; };
    track.title = first(first(texts.cataloguedTitle, texts.cdTextTitle),
        track.number > 0 ? QStringLiteral("Track %1").arg(track.number) : QString());
    track.album = first(texts.cataloguedAlbum, texts.cdTextAlbum);
    track.artist = first(texts.cataloguedArtist, texts.cdTextArtist);
}

QVariantMap MetadataOf(const MprisTrack& track)
{
    QVariantMap map;
    // The QDBusObjectPath wrapper makes the value travel as an object path; a bare QString would
    // go out as a string.
    map.insert(QStringLiteral("mpris:trackid"),
        QVariant::fromValue(QDBusObjectPath(track.number > 0 ? track.id : NoTrackPath())));
    if (track.number <= 0)
        return map;
    map.insert(QStringLiteral("mpris:length"), QVariant::fromValue(qlonglong(track.lengthUs)));
    map.insert(QStringLiteral("xesam:trackNumber"), track.number);
    map.insert(QStringLiteral("xesam:title"), track.title);
    if (!track.album.isEmpty())
        map.insert(QStringLiteral("xesam:album"), track.album);
    // xesam:artist is a list of strings by definition, so even a single artist is wrapped in one.
    if (!track.artist.isEmpty())
        map.insert(QStringLiteral("xesam:artist"), QStringList { track.artist });
    return map;
}

QVariantMap ChangedPlayerProperties(const MprisState& before, const MprisState& now)
{
    QVariantMap changed;
    if (before.status != now.status)
        changed.insert(QStringLiteral("PlaybackStatus"), StatusText(now.status));
    // Any difference in the track sends the whole map again, since Metadata is one property to
    // D-Bus.
    if (before.track != now.track)
        changed.insert(QStringLiteral("Metadata"), MetadataOf(now.track));
    const struct {
        const char* name;
        bool before;
        bool now;
    } flags[] = {
        { "CanGoNext", before.canGoNext, now.canGoNext },
        { "CanGoPrevious", before.canGoPrevious, now.canGoPrevious },
        { "CanPlay", before.canPlay, now.canPlay },
        { "CanPause", before.canPause, now.canPause },
        { "CanSeek", before.canSeek, now.canSeek },
    };
    for (const auto& flag : flags) {
        if (flag.before != flag.now)
            changed.insert(QLatin1String(flag.name), flag.now);
    }
    return changed;
}

bool PositionJumped(const PositionSample& before, const PositionSample& now)
{
    // A disc coming or going is a new track, not a jump.
    if (before.track <= 0 || now.track <= 0)
        return false;
    const bool mayHavePlayed = before.playing || now.playing;
    // Playing at either reading is enough, since play may have started or ended between them. The
    // whole time between them is then allowed for, and a clock that went backwards counts as 0.
    const std::int64_t elapsedUs
        = mayHavePlayed ? std::max<std::int64_t>(0, now.clockMs - before.clockMs) * 1000 : 0;
    // Example: playing at 10 s, read again 500 ms later. From 9 s to 11.5 s is playing on; below
    // or above that is a jump. When neither reading was playing, the range is 9 s to 11 s.
    if (now.track == before.track) {
        return now.usIntoTrack < before.usIntoTrack - kJumpToleranceUs
            || now.usIntoTrack > before.usIntoTrack + elapsedUs + kJumpToleranceUs;
    }
    // Playing on into the next track lands near its start.
    if (mayHavePlayed && now.track == before.track + 1)
        return now.usIntoTrack > elapsedUs + kJumpToleranceUs;
    // What remains is a jump wherever it lands: an earlier track, a skip of more than one, or the
    // next track while neither reading was playing.
    return true;
}

OpenTarget ImageFromUri(const QString& uri)
{
    auto refuse = [](const char* name, const QString& message) {
        return OpenTarget { {}, UriRefusal { QLatin1String(name), message } };
    };
    const QUrl url(uri);
    const bool here = url.host().isEmpty() || url.host() == QLatin1String("localhost");
    if (!url.isValid() || !url.isLocalFile() || !here || url.path().isEmpty()) {
        return refuse("org.vantrak.Vantrak.Error.UnsupportedUri",
            QStringLiteral("Vantrak opens only file:// URIs of disc images, not \"%1\".").arg(uri));
    }
    const QString path = url.path();
    const QFileInfo info(path);
    if (!info.exists()) {
        return refuse("org.vantrak.Vantrak.Error.FileNotFound",
            QStringLiteral("There is no file \"%1\".").arg(path));
    }
    // A directory exists as well, so it passes the check above and is refused here. The contents
    // of the file are not looked at.
    if (!info.isFile()) {
        return refuse("org.vantrak.Vantrak.Error.NotADiscImage",
            QStringLiteral("\"%1\" is not a file.").arg(path));
    }
    return { info.absoluteFilePath(), std::nullopt };
}

} // namespace vantrak
