#pragma once

#include "platform/cdio/sectorreader.h"

#include <cdio/cdio.h>

namespace vantrak {

// Plain sector reads, as for disc images: they have no scratches for error correction to
// work on. Also what a drive falls back to when paranoia cannot take it.
class PlainSectorReader final : public SectorReader {
public:
    explicit PlainSectorReader(CdIo_t* cdio);
    bool read(int frame, int count, std::span<char> out) override;

private:
    CdIo_t* m_cdio;
};

} // namespace vantrak
