#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <cstdint>
#include <optional>

namespace vantrak {

// What the desktop media interface tells other programs about the player.

enum class MprisStatus { Playing, Paused, Stopped };

// The track the window shows; number 0 when there is none (no disc, tray open).
struct MprisTrack {
    int number = 0;
    QString id; // a D-Bus object path naming this track of this disc
    std::int64_t lengthUs = 0;
    QString title;
    QString album; // empty: not known
    QString artist; // empty: not known
    friend bool operator==(const MprisTrack&, const MprisTrack&) = default;
};

struct MprisState {
    MprisStatus status = MprisStatus::Stopped;
    MprisTrack track;
    bool canGoNext = false;
    bool canGoPrevious = false;
    bool canPlay = false;
    bool canPause = false;
    bool canSeek = false;
    friend bool operator==(const MprisState&, const MprisState&) = default;
};

// The player's state as PlaybackStatus tells it: standby counts as paused; a halted disc is
// paused when the user halted it (the window shows "PAUSED"), else stopped, as is an empty
// drive.
MprisStatus StatusOf(bool standby, bool playing, bool halted, bool pausedByUser);
QString StatusText(MprisStatus status);

// The object path of a track: one per track of one disc, outside /org/mpris (which
// MPRIS keeps for itself). discKey tells discs apart.
QString TrackIdPath(const QString& discKey, int track);
// The path that stands for "no track".
QString NoTrackPath();

// Where a track's title, album and artist come from, best first: the catalogue, the disc's
// CD-Text, and for the title "Track N".
struct TrackTexts {
    QString cataloguedTitle;
    QString cataloguedAlbum;
    QString cataloguedArtist;
    QString cdTextTitle;
    QString cdTextAlbum;
    QString cdTextArtist;
};
void ChooseTexts(MprisTrack& track, const TrackTexts& texts);

// The Metadata map of a track (a{sv}): trackid always, the rest only when there is a track.
QVariantMap MetadataOf(const MprisTrack& track);

// The Player properties that differ between two states, under their D-Bus names, with the new
// values. Empty when nothing a client sees has changed.
QVariantMap ChangedPlayerProperties(const MprisState& before, const MprisState& now);

// One reading of the play position, for telling a jump from playing on.
struct PositionSample {
    int track = 0; // 0: no disc
    std::int64_t usIntoTrack = 0;
    std::int64_t clockMs = 0;
    bool playing = false;
};
// True when the position moved in a way play does not explain: another place in the same
// track, or another track than the next one entered at its start. Readings within the
// tolerance of where play would have taken it are playing on.
bool PositionJumped(const PositionSample& before, const PositionSample& now);
constexpr std::int64_t kJumpToleranceUs = 1'000'000;

// The disc image a URI given to OpenUri names, or why it is refused.
struct UriRefusal {
    QString errorName;
    QString message;
};
struct OpenTarget {
    QString path; // set when accepted
    std::optional<UriRefusal> refusal;
};
OpenTarget ImageFromUri(const QString& uri);

} // namespace vantrak
