#pragma once

#include "platform/cdio/imagedatafiles.h"
#include "platform/cdio/plainsectorreader.h"

#include <string>
#include <vector>

namespace vantrak {

// Reads a disc image's sectors and watches its data files: once one is cut short, replaced or
// removed while the image plays, what libcdio reads is no longer the disc (it reads the missing
// part as silence), so the read fails and problem() tells why.
class ImageSectorReader final : public SectorReader {
public:
    ImageSectorReader(CdIo_t* cdio, std::filesystem::path image, std::vector<ImageDataFile> files);
    bool read(int frame, int count, std::span<char> out) override;
    std::string problem() const override { return m_problem; }

private:
    PlainSectorReader m_plain;
    std::filesystem::path m_image;
    std::vector<ImageDataFile> m_files;
    std::string m_problem;
};

} // namespace vantrak
