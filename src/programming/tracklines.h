#pragma once

#include <string>
#include <string_view>

namespace vantrak {

// A track line is the fixed-column text of one entry of the track lists and of a stored
// catalogue track line: the track number (a one-digit number followed by a blank), two
// blanks, "(MM:SS)", then, when titled, a blank and the title.

constexpr int kTrackLineWidth = 52; // as stored in the catalogue
constexpr int kTrackTitleWidth = 40;

// "3   (04:05)" for track 3 of 245 s; "12  (10:30)" for track 12 of 630 s.
std::u16string MakeTrackLine(int track, long seconds);
// The first 11 characters of line, a blank and the trimmed title; an empty title gives the
// untitled 11 characters.
std::u16string TitledTrackLine(std::u16string_view line, std::u16string_view title);

// The numeric value of columns 1-2.
int TrackNumberOf(std::u16string_view line);
// Minutes from the 2 characters after the first "(", seconds from the 2 starting 3 further
// on; a line without "(" reads as if it stood before column 1.
long LengthSecondsOf(std::u16string_view line);
// Columns 12 to 52, trimmed of blanks.
std::u16string TitleOf(std::u16string_view line);

} // namespace vantrak
