#include "platform/cdio/plainsectorreader.h"

#include "platform/cdio/pcm.h"
#include "platform/drive.h"

#include <algorithm>

namespace vantrak {

PlainSectorReader::PlainSectorReader(CdIo_t* cdio)
    : m_cdio(cdio)
{
}

bool PlainSectorReader::read(int frame, int count, std::span<char> out)
{
    const lsn_t lsn = frame - kLeadInFrames;
    // libcdio reports a read cut short by the end of the data file as a success, leaving the
    // rest of the buffer as it was: what it does not fill stays silent.
    std::fill(out.begin(), out.end(), 0);
    if (cdio_read_audio_sectors(m_cdio, out.data(), lsn, static_cast<unsigned>(count))
        == DRIVER_OP_SUCCESS)
        return true;
    // Something in the run is missing (a data file cut short): find which sectors, one by one.
    for (int i = 0; i < count; ++i) {
        char* sector = out.data() + static_cast<std::ptrdiff_t>(i) * kSectorBytes;
        if (cdio_read_audio_sector(m_cdio, sector, lsn + i) != DRIVER_OP_SUCCESS)
            std::fill(sector, sector + kSectorBytes, 0);
    }
    return true;
}

} // namespace vantrak
