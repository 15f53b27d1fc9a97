#pragma once

#include "catalogue/cataloguefiles.h"
#include "support/recordbytes.h"
#include "support/tempfolder.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vantrak::test {

using vantrak::Bytes;
using vantrak::RecordBytes;

Bytes ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

// A current record: the given title, artist and identity, every other text blank, no programme.
Bytes CurrentRecord(std::string_view title, std::string_view artist, std::int32_t id1,
    std::int32_t id2, std::int32_t id3);
// A version-1 record; its programme area holds non-blank filler, which nothing reads.
Bytes Version1Record(std::string_view title, std::string_view artist, std::int32_t id1,
    std::int32_t id2, std::int32_t id3);

Bytes Concatenated(const std::vector<Bytes>& parts);

// The small catalogues the write tests start from: three current records "One", "Two" and
// "Three" (identities 1-1-1, 2-2-2 and 3-3-3), and two version-1 records "Old" and "Older".
const Bytes& ThreeCurrentRecords();
const Bytes& TwoVersion1Records();
// The deletion the write tests make: the record of disc 2 ("Two") goes.
std::optional<CatalogueError> DeleteDiscTwo(const std::filesystem::path& directory);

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
