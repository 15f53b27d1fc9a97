#pragma once

#include "platform/cdio/imagedisc.h"

#include <filesystem>

namespace vantrak {

// The demo disc in an image drive's tray before it has been written: the first load writes
// it into the folder, on the drive's thread, so the window is up meanwhile and sees the drive
// not ready, as a drive looks while it reads a new disc. After that it is a disc image like
// any other; a demo disc that cannot be written leaves the tray open.
class DemoDiscSource final : public DiscSource {
public:
    explicit DemoDiscSource(std::filesystem::path folder);

    int pollIntervalMs() const override { return m_image.pollIntervalMs(); }
    Presence poll() override { return m_image.poll(); }
    std::optional<DiscContents> load(std::string* problem) override;
    void unload() override { m_image.unload(); }
    void eject() override;
    CdIo_t* cdio() override { return m_image.cdio(); }
    std::unique_ptr<SectorReader> makeReader() override { return m_image.makeReader(); }
    bool takesImages() const override { return true; }
    void insertImage(const std::filesystem::path& image) override;

private:
    std::filesystem::path m_folder;
    bool m_pending = true; // the demo disc is yet to be written
    ImageDisc m_image;
};

} // namespace vantrak
