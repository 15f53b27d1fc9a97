#pragma once

#include "catalogue/cataloguefiles.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vantrak::test {

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDirectory final {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }
    // File names in the directory, sorted.
    std::vector<std::string> names() const;

private:
    std::filesystem::path m_path;
};

using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

// Record bytes put together field by field, without the codec under test: text is single-byte
// (each char one byte), padded with spaces; integers little-endian.
class RecordBytes final {
public:
    explicit RecordBytes(std::size_t size, std::uint8_t fill = 0);
    RecordBytes& text(std::size_t offset, std::size_t width, std::string_view bytes);
    RecordBytes& int16(std::size_t offset, std::int16_t value);
    RecordBytes& int32(std::size_t offset, std::int32_t value);
    const Bytes& bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};

// A current record: the given title, artist and identity, every other text blank, no programme.
Bytes CurrentRecord(std::string_view title, std::string_view artist, std::int32_t id1,
    std::int32_t id2, std::int32_t id3);
// A version-1 record; its programme area holds non-blank filler, which nothing reads.
Bytes Version1Record(std::string_view title, std::string_view artist, std::int32_t id1,
    std::int32_t id2, std::int32_t id3);

Bytes Concatenated(const std::vector<Bytes>& parts);

// A catalogue of these entries, in this order, as "CDSAVE.CDP" in directory.
void WriteCatalogue(
    const std::filesystem::path& directory, const std::vector<CatalogueEntry>& entries);

// An entry with a title, an artist and an identity; the rest blank.
CatalogueEntry Entry(std::u16string title, std::u16string artist, DiscIdentity id);

} // namespace vantrak::test

namespace vantrak {
// Failure messages in test output.
void PrintTo(const CatalogueError& error, std::ostream* out);
} // namespace vantrak
