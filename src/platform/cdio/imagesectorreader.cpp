#include "platform/cdio/imagesectorreader.h"

namespace vantrak {

ImageSectorReader::ImageSectorReader(
    CdIo_t* cdio, std::filesystem::path image, std::vector<ImageDataFile> files)
    : m_plain(cdio)
    , m_image(std::move(image))
    , m_files(std::move(files))
{
}

bool ImageSectorReader::read(int frame, int count, std::span<char> out)
{
    if (!m_problem.empty())
        return false;
    const bool read = m_plain.read(frame, count, out);
    // Looked at after the read, so that a file cut short during it is caught with it.
    if (const auto changed = changedDataFile(m_files)) {
        m_problem = "Vantrak stopped playing the disc image \"" + m_image.string()
            + "\": " + *changed + ", so the disc can no longer be read.";
        return false;
    }
    return read;
}

} // namespace vantrak
