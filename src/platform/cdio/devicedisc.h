#pragma once

#include "platform/cdio/cdiohandle.h"
#include "platform/cdio/discsource.h"

namespace vantrak {

// A physical drive: its tray and disc are its own, read through libcdio, played through
// paranoia's error-corrected reads.
class DeviceDisc final : public DiscSource {
public:
    explicit DeviceDisc(std::string device);

    int pollIntervalMs() const override;
    Presence poll() override;
    std::optional<DiscContents> load(std::string* problem) override;
    void unload() override;
    void eject() override;
    CdIo_t* cdio() override { return m_cdio.get(); }
    std::unique_ptr<SectorReader> makeReader() override;

private:
    std::string m_device;
    CdioHandle m_cdio;
};

} // namespace vantrak
