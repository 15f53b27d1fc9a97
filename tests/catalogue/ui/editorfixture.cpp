/*
 * Gives the editor tests the catalogue file as bytes, the means to pick texts and numbers out of a
 * record, and a way to make writes fail. RefusedWrites changes permissions or a limit of the whole
 * process and undoes this when destroyed, so it belongs in the narrowest scope.
 */
#include "catalogue/ui/editorfixture.h"

#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrak::test {

Bytes CatalogueDirectoryTest::catalogueBytes() const
{
    std::ifstream in(catalogue(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

CatalogueEntry Entry(std::u16string title, std::u16string artist, DiscIdentity id)
{
    CatalogueEntry entry;
    entry.Title = std::move(title);
    entry.Artist = std::move(artist);
    entry.DiscId = id;
    return entry;
}

std::string TextAt(const Bytes& bytes, std::size_t offset, std::size_t width)
{
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
        bytes.begin() + static_cast<std::ptrdiff_t>(offset + width));
}

std::int16_t Int16At(const Bytes& bytes, std::size_t offset)
{
    // The low byte comes first: 0x34, 0x12 gives 0x1234, and two bytes of 0xFF give -1.
    return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::int32_t Int32At(const Bytes& bytes, std::size_t offset)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

RefusedWrites::RefusedWrites(const std::filesystem::path& directory, std::uintmax_t catalogueSize)
    : m_directory(directory)
{
    if (::geteuid() != 0) {
        ::chmod((directory / "CDSAVE.CDP").c_str(), 0444);
        ::chmod(directory.c_str(), 0555);
        return;
    }
    m_limited = true;
    // Writing past the limit raises this signal, which ends the process by default. Ignored, it
    // lets the write fail with an error instead.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    // Only the soft limit drops; keeping the hard one lets the destructor raise it again.
    const rlimit limit { static_cast<rlim_t>(catalogueSize), m_old.rlim_max };
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

RefusedWrites::~RefusedWrites()
{
    if (m_limited) {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
        return;
    }
    ::chmod(m_directory.c_str(), 0755);
    ::chmod((m_directory / "CDSAVE.CDP").c_str(), 0644);
}

std::string Padded(std::string text, std::size_t width)
{
    // Also cuts a text longer than width.
    text.resize(width, ' ');
    return text;
}

} // namespace vantrak::test
