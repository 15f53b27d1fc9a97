#include "catalogue/catalogueindex.h"

#include "catalogue/catalogueentry.h"
#include "catalogue/cataloguefileio.h"
#include "catalogue/cataloguefiles.h"
#include "catalogue/printabletext.h"
#include "programming/tracklines.h"

#include <system_error>

namespace vantrak {

void CatalogueIndex::add(std::u16string title, std::u16string artist, const DiscIdentity& discId)
{
    m_firstPosition.try_emplace(discId, m_discIds.size());
    m_titles.push_back(std::move(title));
    m_artists.push_back(std::move(artist));
    m_discIds.push_back(discId);
}

void CatalogueIndex::reserve(std::size_t entries)
{
    m_titles.reserve(entries);
    m_artists.reserve(entries);
    m_discIds.reserve(entries);
    m_firstPosition.reserve(entries);
}

std::optional<std::size_t> CatalogueIndex::find(const DiscIdentity& discId) const
{
    const auto found = m_firstPosition.find(discId);
    if (found == m_firstPosition.end())
        return std::nullopt;
    return found->second;
}

std::size_t CatalogueIndex::IdentityHash::operator()(const DiscIdentity& id) const
{
    // Track lengths share most of their bits (minutes below 80, seconds below 60), so mix
    // them well rather than xor them.
    std::uint64_t h = 0x9E3779B97F4A7C15ULL;
    for (const std::int32_t value : id) {
        h ^= static_cast<std::uint32_t>(value);
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
    }
    return static_cast<std::size_t>(h);
}

CatalogueIndex LoadCatalogueIndex(const std::filesystem::path& directory)
{
    CatalogueIndex index;
    try {
        const fileio::FileDescriptor fd
            = fileio::OpenOrCreateForReading(fileio::FindFile(directory, kCatalogueFileName));
        if (!fd)
            return index;
        index.reserve(fileio::SizeOf(fd.get()) / kRecordSize);
        fileio::RecordReader reader(fd.get(), kRecordSize);
        for (auto chunk = reader.next(); !chunk.empty(); chunk = reader.next()) {
            for (std::size_t at = 0; at < chunk.size(); at += kRecordSize) {
                const CatalogueIndexFields fields
                    = DecodeIndexFields(chunk.subspan(at).first<kRecordSize>());
                index.add(RightTrimmed(PrintableText(fields.Title)),
                    RightTrimmed(PrintableText(fields.Artist)), fields.DiscId);
            }
        }
    } catch (const std::system_error&) {
        // The index is whole or empty, never a part of the catalogue.
        return CatalogueIndex();
    }
    return index;
}

} // namespace vantrak
