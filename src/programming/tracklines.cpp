#include "programming/tracklines.h"

#include "platform/trimmed.h"
#include "platform/val.h"
#include "programming/formatmmss.h"

namespace vantrak {

namespace {

std::u16string decimal(int n)
{
    std::u16string text;
    for (char c : std::to_string(n))
        text.push_back(static_cast<char16_t>(c));
    return text;
}

// Characters from 1-based column `from` for `count` characters, clipped to the line.
std::u16string_view columns(std::u16string_view line, std::size_t from, std::size_t count)
{
    if (from < 1 || from > line.size())
        return {};
    return line.substr(from - 1, count);
}

} // namespace

std::u16string MakeTrackLine(int track, long seconds)
{
    std::u16string line = decimal(track);
    line += track >= 10 ? u"  " : u"   ";
    line += u"(" + FormatMMSS(seconds) + u")";
    return line;
}

std::u16string TitledTrackLine(std::u16string_view line, std::u16string_view title)
{
    std::u16string head(line.substr(0, 11));
    const std::u16string trimmed = Trimmed(title);
    if (trimmed.empty())
        return RightTrimmed(head);
    return head + u" " + trimmed;
}

int TrackNumberOf(std::u16string_view line)
{
    return static_cast<int>(ValInt(columns(line, 1, 2)));
}

long LengthSecondsOf(std::u16string_view line)
{
    const std::size_t paren = line.find(u'(');
    // Without a "(" the fields are read as though it stood just before column 1.
    const std::size_t base = paren == std::u16string_view::npos ? 0 : paren + 1;
    const long minutes = ValInt(columns(line, base + 1, 2));
    const long seconds = ValInt(columns(line, base + 4, 2));
    return minutes * 60 + seconds;
}

// A title is written from column 13 and may be 40 characters long, so it is read through
// column 52; stopping at 51 would lose the last letter of a full-length title.
std::u16string TitleOf(std::u16string_view line)
{
    return Trimmed(columns(line, 12, 41));
}

} // namespace vantrak
