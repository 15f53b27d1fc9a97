/*
 * Turns the CD-Text of a disc into the editor's title, artist and track lines. Each text is
 * brought to its stored form before it is tested for emptiness, so one that is blank after
 * trimming leaves its field alone.
 */
#include "catalogue/cdtextprefill.h"

#include "catalogue/catalogueentry.h"
#include "catalogue/editorentry.h"
#include "catalogue/tracktitles.h"
#include "platform/trimmed.h"
#include "programming/tracklines.h"

#include <QString>

namespace vantrak {

namespace {

// CD-Text comes from libcdio as UTF-8.
std::u16string stored(const std::string& text, std::size_t width)
{
    return StoredText(Trimmed(QString::fromStdString(text).toStdU16String()), width);
}

} // namespace

void PrefillFromCdText(const DiscContents& disc, CdTextFields& fields)
{
    if (const std::u16string title = stored(disc.title, kTitleWidth); !title.empty())
        fields.Title = title;
    if (const std::u16string artist = stored(disc.performer, kArtistWidth); !artist.empty())
        fields.Artist = artist;
    // The disc and the line list can differ in length: 12 tracks against 10 lines reads indexes 0
    // to 9 only.
    const std::size_t tracks = std::min(disc.tracks.size(), fields.AllTracks.size());
    for (std::size_t i = 0; i < tracks; ++i) {
        const std::u16string title
            = stored(disc.tracks[i].title, static_cast<std::size_t>(kTrackTitleWidth));
        if (!title.empty())
            RetitleTrack(fields.AllTracks, fields.SelectedTracks, static_cast<int>(i), title);
    }
}

} // namespace vantrak
