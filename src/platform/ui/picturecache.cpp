/*
 * Keeps drawn pictures as raw pixel files and checks them thoroughly before handing them back.
 * keep() and find() meet through fileOf(), which derives the same name from the same document,
 * size and Qt version. keep() builds header and pixels in memory, writes them to a work file and
 * renames it; the first success of a cache object also runs trim(). find() checks the mark, the
 * sides, the exact length and the pixel hash in that order, and a failed check yields no picture.
 */
#include "platform/ui/picturecache.h"

#include "platform/fileops.h"

#include <QCryptographicHash>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <span>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace vantrak {

namespace {

// The file: this mark, the width and height (32 bits each), a hash of the pixels in that
// shape (64 bits), then the pixels, premultiplied ARGB, a row after another with nothing between.
constexpr std::array<char, 8> kMark { 'V', 'N', 'T', 'K', 'P', 'I', 'C', '1' };
// 8 + 4 + 4 + 8 = 24 bytes. The offsets 8, 12 and 16 in find() and keep() follow from this layout
// and must change with it.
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
    // Kept files hold the result of exactly these steps; after a change here they fail the check
    // in find() and count as not kept.
    constexpr std::uint64_t kPrime = 0x100000001b3;
    // The sides go into the starting value, so the same bytes laid out as 2 by 8 and as 4 by 4
    // hash differently.
    std::uint64_t hash = 0xcbf29ce484222325 ^ ((std::uint64_t { width } << 32) | height);
    // Two pixels make one 8-byte word. A 3 by 3 picture has 9 pixels: four words, then the last
    // pixel alone at byte 32.
    const std::size_t words = std::size_t { width } * height / 2;
    for (std::size_t i = 0; i < words; ++i) {
        std::uint64_t word = 0;
        // memcpy reads the word without needing `pixels` to be aligned for 64-bit access.
        std::memcpy(&word, pixels + i * 8, 8);
        hash = (hash ^ word) * kPrime;
        // Multiplication carries changes only towards the higher bits; the shift brings them back
        // down.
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
    // Widened before multiplying, so the product is not cut to 32 bits. Both callers limit the
    // sides to 4096 first, which makes 67,108,864 bytes the most.
    return std::size_t { width } * height * 4;
}

constexpr std::string_view kPictureSuffix = ".argb";
constexpr std::string_view kWorkSuffix = ".part";
constexpr std::size_t kNameDigits = 32;
// A work file this old is no writer's any longer.
constexpr auto kAbandonedAfter = std::chrono::hours(1);

// A name fileOf gives: hexadecimal digits, then the suffix.
bool isPictureName(std::string_view name)
{
    return name.size() == kNameDigits + kPictureSuffix.size() && name.ends_with(kPictureSuffix)
        && std::all_of(name.begin(), name.begin() + kNameDigits,
            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A name keep() writes first: a picture's name, more, then the work suffix.
bool isWorkName(std::string_view name)
{
    // Strictly longer, because keep() puts a process number and a random number between the two
    // suffixes, as in "<32 digits>.argb.123-456.part".
    return name.size() > kNameDigits + kPictureSuffix.size() + kWorkSuffix.size()
        && name.ends_with(kWorkSuffix)
        && isPictureName(name.substr(0, kNameDigits + kPictureSuffix.size()));
}

} // namespace

PictureCache::PictureCache(std::filesystem::path folder, std::uintmax_t keptBytes)
    : m_folder(std::move(folder))
    , m_keptBytes(keptBytes)
{
}

// Walks the folder once, dropping abandoned work files and adding up the pictures, then removes
// pictures from the oldest on. With 8 MiB allowed and pictures of 4, 3 and 3 MiB, oldest first,
// the total of 10 falls to 6 after one removal and the loop stops.
void PictureCache::trim() const
{
    struct Kept {
        std::filesystem::path path;
        std::filesystem::file_time_type written;
        std::uintmax_t bytes;
    };
    std::vector<Kept> pictures;
    std::uintmax_t total = 0;
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code error;
    for (std::filesystem::directory_iterator item(m_folder, error), end; !error && item != end;
         item.increment(error)) {
        const std::string name = item->path().filename().string();
        // Separate from the walk's own error, so a file that vanishes meanwhile is skipped and
        // does not end the walk.
        std::error_code unreadable;
        if (!item->is_regular_file(unreadable) || unreadable)
            continue;
        const auto written = item->last_write_time(unreadable);
        if (unreadable)
            continue;
        if (isWorkName(name)) {
            // A younger work file may belong to another process that is still writing it.
            if (now - written >= kAbandonedAfter)
                std::filesystem::remove(item->path(), unreadable);
        } else if (isPictureName(name)) {
            const std::uintmax_t bytes = item->file_size(unreadable);
            if (!unreadable) {
                pictures.push_back({ item->path(), written, bytes });
                total += bytes;
            }
        }
    }
    // Age is the time of writing; being read by find() does not make a picture younger.
    std::sort(pictures.begin(), pictures.end(),
        [](const Kept& a, const Kept& b) { return a.written < b.written; });
    for (const Kept& oldest : pictures) {
        if (total <= m_keptBytes)
            break;
        std::error_code gone;
        std::filesystem::remove(oldest.path, gone);
        total -= oldest.bytes;
    }
}

std::filesystem::path PictureCache::fileOf(const QByteArray& svg, const QSize& size) const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Hashing the mark ties names to the file format: a new mark gives every picture a new name.
    hash.addData(QByteArrayView(kMark.data(), kMark.size()));
    hash.addData(QByteArrayView(qVersion()));
    const std::array<qint32, 2> sides { size.width(), size.height() };
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(sides.data()), sizeof sides));
    hash.addData(svg);
    // 16 bytes of the hash become 32 lowercase hexadecimal digits. isPictureName() must accept
    // this form, or trim() would pass the files over.
    const QByteArray name = hash.result().left(kNameDigits / 2).toHex()
        + QByteArray(kPictureSuffix.data(), static_cast<qsizetype>(kPictureSuffix.size()));
    return m_folder / name.toStdString();
}

std::optional<QImage> PictureCache::find(const QByteArray& svg, const QSize& size) const
{
    const std::optional<std::string> bytes = ReadWholeFile(fileOf(svg, size));
    // The length is tested first because the comparison and the copies below read the first 24
    // bytes.
    if (!bytes || bytes->size() < kHeaderBytes
        || std::memcmp(bytes->data(), kMark.data(), kMark.size()) != 0)
        return std::nullopt;
    Header header;
    std::memcpy(&header.width, bytes->data() + 8, 4);
    std::memcpy(&header.height, bytes->data() + 12, 4);
    std::memcpy(&header.pixelsHash, bytes->data() + 16, 8);
    // The sides are bounded before the pixel size is worked out, and the length must match
    // exactly: a 10 by 10 picture needs 24 + 400 = 424 bytes. This keeps the hash and the row
    // copies inside `bytes`.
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
    // Copied by row, since QImage decides its own line length while the file packs rows without
    // gaps.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), pixels + row * static_cast<std::size_t>(y), row);
    return image;
}

bool PictureCache::keep(const QByteArray& svg, const QSize& size, const QImage& drawn) const
{
    if (drawn.isNull() || drawn.width() > kLargestSide || drawn.height() > kLargestSide)
        return false;
    // The file records no pixel format, so everything is converted to the one find() assumes.
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    std::string bytes(kHeaderBytes + bytesOfPixels(width, height), '\0');
    const std::size_t row = std::size_t { width } * 4;
    auto* pixels = reinterpret_cast<uchar*>(bytes.data() + kHeaderBytes);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(pixels + row * static_cast<std::size_t>(y), image.constScanLine(y), row);
    // Taken from the packed copy, the same bytes find() will hash.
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
    // O_EXCL makes the open fail if the name exists, so a writer cannot take over another's work
    // file.
    const int fd = ::open(work.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool kept = true;
    try {
        WriteAll(fd, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    } catch (const std::system_error&) {
        // Caught here so that the descriptor is still closed and the work file removed below.
        kept = false;
    }
    // close() stands first so that it runs even after a failed write; its own failure also counts,
    // as a write error may surface only then.
    kept = ::close(fd) == 0 && kept;
    // The rename replaces an earlier file of the same name in one step.
    kept = kept && ::rename(work.c_str(), file.c_str()) == 0;
    if (!kept)
        ::unlink(work.c_str());
    else if (!m_trimmed.exchange(true))
        trim();
    return kept;
}

const PictureCache& ProgramPictureCache()
{
    // Built on the first call and shared from then on, so the single trim holds for the whole run.
    static const PictureCache cache(cacheDirectory() / "pictures");
    return cache;
}

} // namespace vantrak
