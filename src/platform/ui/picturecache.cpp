#include "platform/ui/picturecache.h"

#include "platform/fileops.h"

#include <QCryptographicHash>
#include <QtGlobal>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <span>
#include <system_error>
#include <unistd.h>

namespace vantrak {

namespace {

// The file: this mark, the width and height (32 bits each), a hash of the pixels in that
// shape (64 bits), then the pixels, premultiplied ARGB, a row after another with nothing between.
constexpr std::array<char, 8> kMark { 'V', 'N', 'T', 'K', 'P', 'I', 'C', '1' };
constexpr std::size_t kHeaderBytes = kMark.size() + 4 + 4 + 8;
// No picture of the program is drawn larger; a larger size read is a damaged file.
constexpr int kLargestSide = 4096;

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint64_t pixelsHash = 0;
};

// Of the pixels and the width and height they are laid out in; the same in every run of the
// program (Qt's own hashes of bytes take a seed made anew at each start).
std::uint64_t hashOfPixels(std::uint32_t width, std::uint32_t height, const uchar* pixels)
{
    constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t hash = 0xcbf29ce484222325 ^ ((std::uint64_t { width } << 32) | height);
    const std::size_t words = std::size_t { width } * height / 2;
    for (std::size_t i = 0; i < words; ++i) {
        std::uint64_t word = 0;
        std::memcpy(&word, pixels + i * 8, 8);
        hash = (hash ^ word) * kPrime;
        hash ^= hash >> 29;
    }
    if ((std::size_t { width } * height) % 2 != 0) {
        std::uint32_t last = 0;
        std::memcpy(&last, pixels + words * 8, 4);
        hash = ((hash ^ last) * kPrime) ^ (hash >> 29);
    }
    return hash;
}

std::size_t bytesOfPixels(std::uint32_t width, std::uint32_t height)
{
    return std::size_t { width } * height * 4;
}

} // namespace

PictureCache::PictureCache(std::filesystem::path folder)
    : m_folder(std::move(folder))
{
}

std::filesystem::path PictureCache::fileOf(const QByteArray& svg, const QSize& size) const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(kMark.data(), kMark.size()));
    hash.addData(QByteArrayView(qVersion()));
    const std::array<qint32, 2> sides { size.width(), size.height() };
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(sides.data()), sizeof sides));
    hash.addData(svg);
    const QByteArray name = hash.result().left(16).toHex() + ".argb";
    return m_folder / name.toStdString();
}

std::optional<QImage> PictureCache::find(const QByteArray& svg, const QSize& size) const
{
    const std::optional<std::string> bytes = ReadWholeFile(fileOf(svg, size));
    if (!bytes || bytes->size() < kHeaderBytes
        || std::memcmp(bytes->data(), kMark.data(), kMark.size()) != 0)
        return std::nullopt;
    Header header;
    std::memcpy(&header.width, bytes->data() + 8, 4);
    std::memcpy(&header.height, bytes->data() + 12, 4);
    std::memcpy(&header.pixelsHash, bytes->data() + 16, 8);
    if (header.width == 0 || header.height == 0 || header.width > kLargestSide
        || header.height > kLargestSide
        || bytes->size() != kHeaderBytes + bytesOfPixels(header.width, header.height))
        return std::nullopt;
    const auto* pixels = reinterpret_cast<const uchar*>(bytes->data() + kHeaderBytes);
    if (hashOfPixels(header.width, header.height, pixels) != header.pixelsHash)
        return std::nullopt;
    QImage image(static_cast<int>(header.width), static_cast<int>(header.height),
        QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    const std::size_t row = std::size_t { header.width } * 4;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), pixels + row * static_cast<std::size_t>(y), row);
    return image;
}

bool PictureCache::keep(const QByteArray& svg, const QSize& size, const QImage& drawn) const
{
    if (drawn.isNull() || drawn.width() > kLargestSide || drawn.height() > kLargestSide)
        return false;
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    std::string bytes(kHeaderBytes + bytesOfPixels(width, height), '\0');
    const std::size_t row = std::size_t { width } * 4;
    auto* pixels = reinterpret_cast<uchar*>(bytes.data() + kHeaderBytes);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(pixels + row * static_cast<std::size_t>(y), image.constScanLine(y), row);
    const std::uint64_t pixelsHash = hashOfPixels(width, height, pixels);
    std::memcpy(bytes.data(), kMark.data(), kMark.size());
    std::memcpy(bytes.data() + 8, &width, 4);
    std::memcpy(bytes.data() + 12, &height, 4);
    std::memcpy(bytes.data() + 16, &pixelsHash, 8);

    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    if (error)
        return false;
    const std::filesystem::path file = fileOf(svg, size);
    // A name of its own for each writer, in the same folder, so the rename cannot cross
    // file systems and two writers of one picture never share a half-written file.
    std::filesystem::path work = file;
    work += "." + std::to_string(::getpid()) + "-" + std::to_string(std::random_device {}())
        + ".part";
    const int fd = ::open(work.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool kept = true;
    try {
        WriteAll(fd, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    } catch (const std::system_error&) {
        kept = false;
    }
    kept = ::close(fd) == 0 && kept;
    kept = kept && ::rename(work.c_str(), file.c_str()) == 0;
    if (!kept)
        ::unlink(work.c_str());
    return kept;
}

const PictureCache& ProgramPictureCache()
{
    static const PictureCache cache(cacheDirectory() / "pictures");
    return cache;
}

} // namespace vantrak
