#pragma once

#include "platform/drive.h"
#include "programming/tracklist.h"

#include <string>

namespace vantrak {

// The editor's fields a new disc's CD-Text fills in.
struct CdTextFields {
    std::u16string Title;
    std::u16string Artist;
    TrackLines AllTracks;
    TrackLines SelectedTracks;
};

// Fills the fields from the disc's CD-Text (album title, album performer, track titles), each
// text as the catalogue will store it: cut to its 40 characters, "?" for a character
// Windows-1252 cannot hold. A text the disc lacks leaves its field as it was. Line i of
// AllTracks is track i + 1; a titled track's lines in SelectedTracks take its title too, as
// when the user types it.
void PrefillFromCdText(const DiscContents& disc, CdTextFields& fields);

} // namespace vantrak
