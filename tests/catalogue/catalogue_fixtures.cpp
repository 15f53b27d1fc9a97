#include "catalogue/catalogue_fixtures.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>

namespace vantrak::test {

TempDirectory::TempDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrak-catalogue-XXXXXX");
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDirectory::~TempDirectory()
{
    std::error_code ignored;
    std::filesystem::permissions(
        m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> TempDirectory::names() const
{
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(m_path))
        names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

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

RecordBytes::RecordBytes(std::size_t size, std::uint8_t fill)
    : m_bytes(size, fill)
{
}

RecordBytes& RecordBytes::text(std::size_t offset, std::size_t width, std::string_view bytes)
{
    for (std::size_t i = 0; i < width; ++i)
        m_bytes.at(offset + i) = i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : ' ';
    return *this;
}

RecordBytes& RecordBytes::int16(std::size_t offset, std::int16_t value)
{
    const auto bits = static_cast<std::uint16_t>(value);
    m_bytes.at(offset) = bits & 0xFF;
    m_bytes.at(offset + 1) = bits >> 8;
    return *this;
}

RecordBytes& RecordBytes::int32(std::size_t offset, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        m_bytes.at(offset + i) = (bits >> (8 * i)) & 0xFF;
    return *this;
}

Bytes CurrentRecord(std::string_view title, std::string_view artist, std::int32_t id1,
    std::int32_t id2, std::int32_t id3)
{
    RecordBytes record(1817, ' ');
    record.text(0, 40, title).text(40, 40, artist);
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

void PrintTo(const CatalogueError& error, std::ostream* out)
{
    for (const char16_t c : error.message)
        *out << (c < 0x80 ? static_cast<char>(c) : '?');
}

} // namespace vantrak
