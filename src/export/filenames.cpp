/*
 * Builds file names from a pattern in two steps: ExpandNamePattern fills in the fields, then
 * SafeFileName fits the result to a single directory entry and adds the extension. The second step
 * has to follow the first, because the inserted texts may themselves hold slashes.
 */
#include "export/filenames.h"

namespace vantrak {

namespace {

bool continuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Pads but does not cut: 7 gives "07", 12 stays "12" and 123 stays "123".
std::string twoDigits(int number)
{
    std::string digits = std::to_string(number);
    return digits.size() < 2 ? "0" + digits : digits;
}

} // namespace

std::string ExpandNamePattern(std::string_view pattern, const NameFields& fields)
{
    std::string name;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A "%" at the very end is copied as it stands, which also keeps the ++i below within the
        // pattern.
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            name.push_back(pattern[i]);
            continue;
        }
        switch (pattern[++i]) {
        case 'n':
            name += twoDigits(fields.number);
            break;
        case 't':
            // Inserted text is not scanned again, so a title containing "%n" keeps it literally.
            name += fields.title;
            break;
        case 'a':
            name += fields.artist;
            break;
        case 'd':
            name += fields.disc;
            break;
        case '%':
            name.push_back('%');
            break;
        default:
            // Not a field: kept as it stands.
            name.push_back('%');
            name.push_back(pattern[i]);
            break;
        }
    }
    return name;
}

std::string SafeFileName(std::string_view name, std::string_view extension)
{
    std::string stem;
    for (const char c : name) {
        if (c == '/')
            stem.push_back('-');
        else if (c != '\0')
            stem.push_back(c);
    }
    if (stem.empty() || stem == "." || stem == ".." || extension.size() >= kMaxFileNameBytes)
        return {};
    const std::size_t room = kMaxFileNameBytes - extension.size();
    if (stem.size() > room) {
        // stem[cut] is the first byte to drop; if it continues a character, the cut moves back to
        // that character's first byte. With a five-byte extension the room is 250, and a two-byte
        // character at 249 and 250 moves the cut to 249.
        std::size_t cut = room;
        while (cut > 0 && continuationByte(stem[cut]))
            --cut;
        stem.resize(cut);
    }
    if (stem.empty())
        return {};
    return stem + std::string(extension);
}

} // namespace vantrak
