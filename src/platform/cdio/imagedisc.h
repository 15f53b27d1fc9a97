#pragma once

#include "platform/cdio/discsource.h"
#include "platform/cdio/imageopener.h"

namespace vantrak {

// Disc images in a virtual tray: closed on an image, opened by eject.
class ImageDisc final : public DiscSource {
public:
    // An empty path starts with the tray open.
    explicit ImageDisc(std::filesystem::path image);

    int pollIntervalMs() const override { return 0; }
    Presence poll() override;
    std::optional<DiscContents> load(std::string* problem) override;
    // The load of the image in the tray, opened already (by openImage) for another reason.
    std::optional<DiscContents> load(OpenedImage opened);
    void unload() override;
    void eject() override;
    CdIo_t* cdio() override;
    std::unique_ptr<SectorReader> makeReader() override;
    bool takesImages() const override { return true; }
    void insertImage(const std::filesystem::path& image) override;

private:
    std::filesystem::path m_image;
    std::optional<OpenedImage> m_open;
};

} // namespace vantrak
