#include "platform/cdio/paranoiasectorreader.h"

#include "platform/cdio/cdiolog.h"
#include "platform/cdio/pcm.h"
#include "platform/drive.h"

#include <algorithm>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>
#include <cstring>

namespace vantrak {

namespace {

// Retries per sector before paranoia skips it: a few seconds at most on a bad scratch.
constexpr int kRetries = 20;

// What paranoia's progress callback (which carries no user data) saw during one sector.
thread_local bool t_readFailed = false;
thread_local bool t_skipped = false;

void noteProgress(long, paranoia_cb_mode_t mode)
{
    if (mode == PARANOIA_CB_READERR)
        t_readFailed = true;
    if (mode == PARANOIA_CB_SKIP)
        t_skipped = true;
}

struct DriveCloser {
    // cdio_cddap_close would destroy the CdIo_t too, which the drive's owner still holds.
    void operator()(cdrom_drive_t* drive) const { cdio_cddap_close_no_free_cdio(drive); }
};

struct ParanoiaFreer {
    void operator()(cdrom_paranoia_t* paranoia) const { paranoia_free(paranoia); }
};

} // namespace

struct ParanoiaSectorReader::Handles {
    // Declared in this order so the paranoia state goes before the drive it reads.
    std::unique_ptr<cdrom_drive_t, DriveCloser> drive;
    std::unique_ptr<cdrom_paranoia_t, ParanoiaFreer> paranoia;
};

std::unique_ptr<ParanoiaSectorReader> ParanoiaSectorReader::create(
    CdIo_t* cdio, std::function<bool()> discPresent)
{
    quietCdioLog();
    auto handles = std::make_unique<Handles>();
    handles->drive.reset(cdio_cddap_identify_cdio(cdio, CDDA_MESSAGE_FORGETIT, nullptr));
    if (!handles->drive || cdio_cddap_open(handles->drive.get()) != 0)
        return nullptr;
    handles->paranoia.reset(paranoia_init(handles->drive.get()));
    if (!handles->paranoia)
        return nullptr;
    // Full correction, but a sector that will not come is skipped rather than retried forever.
    paranoia_modeset(handles->paranoia.get(), PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
    return std::unique_ptr<ParanoiaSectorReader>(
        new ParanoiaSectorReader(std::move(handles), std::move(discPresent)));
}

ParanoiaSectorReader::ParanoiaSectorReader(
    std::unique_ptr<Handles> handles, std::function<bool()> discPresent)
    : m_handles(std::move(handles))
    , m_discPresent(std::move(discPresent))
{
}

ParanoiaSectorReader::~ParanoiaSectorReader() = default;

bool ParanoiaSectorReader::read(int frame, int count, std::span<char> out)
{
    cdrom_paranoia_t* paranoia = m_handles->paranoia.get();
    if (frame != m_nextFrame)
        paranoia_seek(paranoia, frame - kLeadInFrames, SEEK_SET);
    m_nextFrame = frame + count;
    for (int i = 0; i < count; ++i) {
        char* sector = out.data() + static_cast<std::ptrdiff_t>(i) * kSectorBytes;
        t_readFailed = false;
        t_skipped = false;
        const std::int16_t* samples = paranoia_read_limited(paranoia, noteProgress, kRetries);
        if ((samples == nullptr || t_readFailed) && m_discPresent && !m_discPresent())
            return false;
        if (t_readFailed)
            ++m_errors.retried;
        if (samples == nullptr || t_skipped) {
            ++m_errors.skipped;
            std::fill(sector, sector + kSectorBytes, 0);
        } else {
            std::memcpy(sector, samples, kSectorBytes);
        }
    }
    return true;
}

} // namespace vantrak
