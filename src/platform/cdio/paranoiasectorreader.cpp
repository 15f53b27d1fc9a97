#include "platform/cdio/paranoiasectorreader.h"

#include "platform/cdio/cdiolog.h"
#include "platform/cdio/pcm.h"
#include "platform/drive.h"
#include "platform/sharedlibrary.h"

#include <algorithm>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>
#include <cstring>
#include <optional>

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

// The calls of libcdio-paranoia and its drive layer, taken from the libraries when a physical
// drive is first read: images, the demo disc among them, are read without them, so a start
// does not load them.
struct ParanoiaCalls {
    decltype(&cdio_cddap_identify_cdio) identify = nullptr;
    decltype(&cdio_cddap_open) open = nullptr;
    decltype(&cdio_cddap_close_no_free_cdio) close = nullptr;
    decltype(&cdio_paranoia_init) init = nullptr;
    decltype(&cdio_paranoia_free) free = nullptr;
    decltype(&cdio_paranoia_modeset) modeset = nullptr;
    decltype(&cdio_paranoia_seek) seek = nullptr;
    decltype(&cdio_paranoia_read_limited) read = nullptr;
};

std::optional<ParanoiaCalls> loadParanoia()
{
    SharedLibrary cdda(ParanoiaSectorReader::kCddaLibrary);
    SharedLibrary paranoia(ParanoiaSectorReader::kParanoiaLibrary);
    ParanoiaCalls calls;
    cdda.find(calls.identify, "cdio_cddap_identify_cdio");
    cdda.find(calls.open, "cdio_cddap_open");
    cdda.find(calls.close, "cdio_cddap_close_no_free_cdio");
    paranoia.find(calls.init, "cdio_paranoia_init");
    paranoia.find(calls.free, "cdio_paranoia_free");
    paranoia.find(calls.modeset, "cdio_paranoia_modeset");
    paranoia.find(calls.seek, "cdio_paranoia_seek");
    paranoia.find(calls.read, "cdio_paranoia_read_limited");
    if (!cdda.complete() || !paranoia.complete())
        return std::nullopt;
    return calls;
}

// Null without the libraries: drives are then read without error correction.
const ParanoiaCalls* paranoiaCalls()
{
    static const std::optional<ParanoiaCalls> calls = loadParanoia();
    return calls ? &*calls : nullptr;
}

struct DriveCloser {
    // cdio_cddap_close would destroy the CdIo_t too, which the drive's owner still holds.
    void operator()(cdrom_drive_t* drive) const { paranoiaCalls()->close(drive); }
};

struct ParanoiaFreer {
    void operator()(cdrom_paranoia_t* paranoia) const { paranoiaCalls()->free(paranoia); }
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
    const ParanoiaCalls* calls = paranoiaCalls();
    if (calls == nullptr)
        return nullptr;
    quietCdioLog();
    auto handles = std::make_unique<Handles>();
    handles->drive.reset(calls->identify(cdio, CDDA_MESSAGE_FORGETIT, nullptr));
    if (!handles->drive || calls->open(handles->drive.get()) != 0)
        return nullptr;
    handles->paranoia.reset(calls->init(handles->drive.get()));
    if (!handles->paranoia)
        return nullptr;
    // Full correction, but a sector that will not come is skipped rather than retried forever.
    calls->modeset(handles->paranoia.get(), PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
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
    const ParanoiaCalls* calls = paranoiaCalls();
    cdrom_paranoia_t* paranoia = m_handles->paranoia.get();
    if (frame != m_nextFrame)
        calls->seek(paranoia, frame - kLeadInFrames, SEEK_SET);
    m_nextFrame = frame + count;
    for (int i = 0; i < count; ++i) {
        char* sector = out.data() + static_cast<std::ptrdiff_t>(i) * kSectorBytes;
        t_readFailed = false;
        t_skipped = false;
        const std::int16_t* samples = calls->read(paranoia, noteProgress, kRetries);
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
