/*
 * Models a tray with two members: a non-empty m_image means a disc is in, and m_open holds that
 * image once load() has opened it. cdio() and makeReader() give null until then. unload() closes
 * the image but keeps it in the tray, while eject() forgets the path too.
 */
#include "platform/cdio/imagedisc.h"

#include "platform/cdio/imagesectorreader.h"

namespace vantrak {

ImageDisc::ImageDisc(std::filesystem::path image)
    : m_image(std::move(image))
{
}

DiscSource::Presence ImageDisc::poll()
{
    return m_image.empty() ? Presence::NoDisc : Presence::Disc;
}

std::optional<DiscContents> ImageDisc::load(std::string* problem)
{
    // The previous image is closed first, so a failed load leaves nothing open.
    m_open.reset();
    if (m_image.empty())
        return std::nullopt;
    m_open = openImage(m_image, problem);
    if (!m_open) {
        // A refused image leaves the tray open, as a drive does with a disc it cannot read.
        m_image.clear();
        return std::nullopt;
    }
    return m_open->contents;
}

std::optional<DiscContents> ImageDisc::load(OpenedImage opened)
{
    // m_image is not set here, so opened must come from that path: makeReader() passes both on
    // together.
    m_open = std::move(opened);
    return m_open->contents;
}

void ImageDisc::unload()
{
    m_open.reset();
}

void ImageDisc::eject()
{
    unload();
    m_image.clear();
}

CdIo_t* ImageDisc::cdio()
{
    return m_open ? m_open->cdio.get() : nullptr;
}

std::unique_ptr<SectorReader> ImageDisc::makeReader()
{
    if (!m_open)
        return nullptr;
    // The handle still belongs to m_open, so the reader must not be used after unload(), eject()
    // or another load.
    return std::make_unique<ImageSectorReader>(m_open->cdio.get(), m_image, m_open->dataFiles);
}

void ImageDisc::insertImage(const std::filesystem::path& image)
{
    unload();
    m_image = image;
}

} // namespace vantrak
