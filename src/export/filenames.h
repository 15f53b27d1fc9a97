#pragma once

#include <string>
#include <string_view>

namespace vantrak {

// What a file-name pattern's fields stand for: %n the track number (two digits), %t its
// title, %a the artist, %d the disc title; %% is a "%". Texts are UTF-8.
struct NameFields {
    int number = 0;
    std::string title;
    std::string artist;
    std::string disc;
};

constexpr std::string_view kDefaultNamePattern = "%n - %t";
constexpr std::size_t kMaxFileNameBytes = 255;

std::string ExpandNamePattern(std::string_view pattern, const NameFields& fields);

// A name one file can have in a folder: "/" becomes "-", NUL goes, and the name with its
// extension is cut to 255 bytes without splitting a UTF-8 character. Empty for a name that
// names no file ("", "." or ".."), which the caller refuses.
std::string SafeFileName(std::string_view name, std::string_view extension);

} // namespace vantrak
