/*
 * Translates between absolute frames and the minute, second and frame addresses that libcdio's
 * audio calls use. Playing converts both ends of the range, and reporting converts the
 * subchannel's absolute address back and reduces the drive's audio status to one of the report's
 * own.
 */
#include "platform/cdio/cdioanalogcontrol.h"

#include <cdio/audio.h>
#include <cdio/mmc.h>
#include <cdio/sector.h>

namespace vantrak {

CdioAnalogControl::CdioAnalogControl(CdIo_t* cdio)
    : m_cdio(cdio)
{
}

bool CdioAnalogControl::play(int fromFrame, int toFrame)
{
    // libcdio's LBA counts the lead-in, as our absolute frames do.
    msf_t from {};
    msf_t to {};
    cdio_lba_to_msf(fromFrame, &from);
    cdio_lba_to_msf(toFrame, &to);
    return cdio_audio_play_msf(m_cdio, &from, &to) == DRIVER_OP_SUCCESS;
}

void CdioAnalogControl::stop()
{
    cdio_audio_stop(m_cdio);
}

std::optional<AnalogControl::Report> CdioAnalogControl::report()
{
    cdio_subchannel_t subchannel {};
    // No report means the drive did not answer, which differs from an Idle report, where it
    // answered but is not playing.
    if (cdio_audio_read_subchannel(m_cdio, &subchannel) != DRIVER_OP_SUCCESS)
        return std::nullopt;
    Report report;
    report.frame = cdio_msf_to_lba(&subchannel.abs_addr);
    switch (subchannel.audio_status) {
    case CDIO_MMC_READ_SUB_ST_PLAY:
        report.status = Status::Playing;
        break;
    case CDIO_MMC_READ_SUB_ST_PAUSED:
        report.status = Status::Paused;
        break;
    // An error ends the run just as completion does, so the caller has no separate error status to
    // handle.
    case CDIO_MMC_READ_SUB_ST_COMPLETED:
    case CDIO_MMC_READ_SUB_ST_ERROR:
        report.status = Status::Completed;
        break;
    default:
        report.status = Status::Idle;
        break;
    }
    return report;
}

} // namespace vantrak
