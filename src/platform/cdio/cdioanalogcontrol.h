#pragma once

#include "platform/cdio/analogcontrol.h"

#include <cdio/cdio.h>

namespace vantrak {

// The drive's play, stop and subchannel position through libcdio. Disc images answer
// "unsupported" to all of it.
class CdioAnalogControl final : public AnalogControl {
public:
    explicit CdioAnalogControl(CdIo_t* cdio);

    bool play(int fromFrame, int toFrame) override;
    void stop() override;
    std::optional<Report> report() override;

private:
    CdIo_t* m_cdio;
};

} // namespace vantrak
