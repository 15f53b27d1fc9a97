#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace vantrak {

// Pictures drawn from SVG documents, kept as their pixels in files of a folder of the cache
// (one a picture and size), so that a later start shows them without drawing them again. A
// file is named after what it was drawn from: the document's bytes, the size asked for and the
// Qt that drew it, so a changed picture or Qt is drawn anew and never shown stale. The cache
// is only an aid: a file that cannot be read, or reads wrong in any way, is a picture not kept,
// and one that cannot be written is left out. Pictures of looks, sizes and Qts no longer in
// use are not kept for ever: the first picture a run keeps makes room by removing the oldest
// written until those left take no more than keptBytes.
class PictureCache final {
public:
    static constexpr std::uintmax_t kKeptBytes = 8 << 20;

    explicit PictureCache(std::filesystem::path folder, std::uintmax_t keptBytes = kKeptBytes);

    // The picture drawn from `svg` at `size`, when it is kept and reads whole.
    std::optional<QImage> find(const QByteArray& svg, const QSize& size) const;
    // Keeps `image`, drawn from `svg` at `size`: written beside, then renamed into place, so a
    // reader sees the whole file or none. Returns whether it was kept.
    bool keep(const QByteArray& svg, const QSize& size, const QImage& image) const;

    // Where the picture of `svg` at `size` is kept.
    std::filesystem::path fileOf(const QByteArray& svg, const QSize& size) const;

private:
    // Removes the oldest pictures until the rest take no more than m_keptBytes, and work
    // files a writer left an hour or more ago. Files of other names are left alone.
    void trim() const;

    std::filesystem::path m_folder;
    std::uintmax_t m_keptBytes;
    mutable std::atomic<bool> m_trimmed { false };
};

// The program's picture cache: "pictures" in the cache folder.
const PictureCache& ProgramPictureCache();

} // namespace vantrak
