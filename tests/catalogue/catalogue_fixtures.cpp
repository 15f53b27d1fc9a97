/*
 * Builds catalogue records, entries and files for the tests and moves raw bytes to and from disk.
 * CurrentRecord and Version1Record place texts and numbers at literal offsets without calling
 * EncodeEntry, so a test can hold the encoder's output against them; WriteCatalogue does go
 * through EncodeEntry. Failed file access throws, which fails the calling test at once.
 */
#include "catalogue/catalogue_fixtures.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>

namespace vantrak::test {

Bytes ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(
        reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

Bytes CurrentRecord(std::string_view title, std::string_view artist, std::int32_t id1,
    std::int32_t id2, std::int32_t id3)
{
    RecordBytes record(1817, ' ');
    record.text(0, 40, title).text(40, 40, artist);
    // The sixty 16-bit programme values at 1685 to 1804 must be zeroed over the space fill: two
    // spaces would read as 0x2020, or 8224, instead of an unused entry.
    for (std::size_t offset = 1685; offset < 1805; offset += 2)
        record.int16(offset, 0);
    return record.int32(1805, id1).int32(1809, id2).int32(1813, id3).bytes();
}

Bytes Version1Record(std::string_view title, std::string_view artist, std::int32_t id1,
    std::int32_t id2, std::int32_t id3)
{
    RecordBytes record(302, 'P');
    record.text(0, 40, title).text(40, 40, artist);
    return record.int32(290, id1).int32(294, id2).int32(298, id3).bytes();
}

Bytes Concatenated(const std::vector<Bytes>& parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const Bytes& ThreeCurrentRecords()
{
    // Built on the first call and shared by later ones, so a test that wants other bytes must work
    // on a copy.
    static const Bytes bytes = Concatenated({ CurrentRecord("One", "A", 1, 1, 1),
        CurrentRecord("Two", "B", 2, 2, 2), CurrentRecord("Three", "C", 3, 3, 3) });
    return bytes;
}

const Bytes& TwoVersion1Records()
{
    static const Bytes bytes = Concatenated(
        { Version1Record("Old", "A", 1, 2, 3), Version1Record("Older", "B", 4, 5, 6) });
    return bytes;
}

std::optional<CatalogueError> DeleteDiscTwo(const std::filesystem::path& directory)
{
    // The first identity value is enough here, because the three records have 1, 2 and 3 there.
    return RewriteWithout(directory, [](const CatalogueEntry& e) {
        return e.DiscId[0] == 2;
    }).error;
}

void WriteCatalogue(
    const std::filesystem::path& directory, const std::vector<CatalogueEntry>& entries)
{
    Bytes all;
    for (const CatalogueEntry& entry : entries) {
        const CatalogueRecord record = EncodeEntry(entry);
        all.insert(all.end(), record.begin(), record.end());
    }
    WriteBytes(directory / "CDSAVE.CDP", all);
}

CatalogueEntry Entry(std::u16string title, std::u16string artist, DiscIdentity id)
{
    CatalogueEntry entry;
    entry.Title = std::move(title);
    entry.Artist = std::move(artist);
    entry.DiscId = id;
    return entry;
}

} // namespace vantrak::test

namespace vantrak {

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// CatalogueError and not move to vantrak::test.
void PrintTo(const CatalogueError& error, std::ostream* out)
{
    for (const char16_t c : error.message)
        *out << (c < 0x80 ? static_cast<char>(c) : '?');
}

} // namespace vantrak
