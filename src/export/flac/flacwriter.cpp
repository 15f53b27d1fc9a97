/*
 * Encodes 16-bit stereo samples to FLAC and writes the stream through the caller's file
 * descriptor, which is not closed here. begin() must come first, since write() and finish() use
 * the encoder it creates. The nested Encoder receives libFLAC's callbacks, passes the bytes to its
 * owner's writeAll() and reports seek and tell errors through the owner's fail().
 */
#include "export/flac/flacwriter.h"

#include "export/vorbiscomments.h"

#include <FLAC++/encoder.h>
#include <FLAC++/metadata.h>
#include <cerrno>
#include <unistd.h>

namespace vantrak {

namespace {

// Room to edit the tags later without rewriting the file.
constexpr unsigned kPaddingBytes = 4096;

} // namespace

class FlacWriter::Encoder final : public FLAC::Encoder::Stream {
public:
    // Owner and descriptor are both borrowed and must stay valid for as long as the encoder may
    // call back.
    Encoder(FlacWriter& owner, int fd)
        : m_owner(owner)
        , m_fd(fd)
    {
    }

    // An encoder still running is finished here, while the callbacks are still ours, and
    // writes nothing more: its file is being abandoned.
    ~Encoder() override
    {
        // Set before finish(), which would otherwise flush pending audio into the file; the write
        // and seek callbacks now fail at once. If the stream was already finished, this second
        // finish() has nothing to do.
        m_abandoned = true;
        finish();
    }

    // libFLAC keeps pointers to the metadata blocks until the stream is finished. As members they
    // outlast the finish() in the destructor's body.
    FLAC::Metadata::VorbisComment comments;
    FLAC::Metadata::Padding padding { kPaddingBytes };

protected:
    ::FLAC__StreamEncoderWriteStatus write_callback(
        const FLAC__byte buffer[], size_t bytes, uint32_t, uint32_t) override
    {
        if (m_abandoned)
            return FLAC__STREAM_ENCODER_WRITE_STATUS_FATAL_ERROR;
        return m_owner.writeAll(m_fd, buffer, bytes)
            ? FLAC__STREAM_ENCODER_WRITE_STATUS_OK
            : FLAC__STREAM_ENCODER_WRITE_STATUS_FATAL_ERROR;
    }

    ::FLAC__StreamEncoderSeekStatus seek_callback(FLAC__uint64 offset) override
    {
        if (m_abandoned)
            return FLAC__STREAM_ENCODER_SEEK_STATUS_ERROR;
        if (::lseek(m_fd, static_cast<off_t>(offset), SEEK_SET) < 0) {
            m_owner.fail(errno, {});
            return FLAC__STREAM_ENCODER_SEEK_STATUS_ERROR;
        }
        return FLAC__STREAM_ENCODER_SEEK_STATUS_OK;
    }

    ::FLAC__StreamEncoderTellStatus tell_callback(FLAC__uint64* offset) override
    {
        const off_t at = ::lseek(m_fd, 0, SEEK_CUR);
        if (at < 0) {
            m_owner.fail(errno, {});
            return FLAC__STREAM_ENCODER_TELL_STATUS_ERROR;
        }
        *offset = static_cast<FLAC__uint64>(at);
        return FLAC__STREAM_ENCODER_TELL_STATUS_OK;
    }

private:
    FlacWriter& m_owner;
    int m_fd;
    bool m_abandoned = false;
};

FlacWriter::FlacWriter(int level)
    : m_level(level)
{
}

// Defined here, where Encoder is a complete type, as deleting it through the unique_ptr requires.
FlacWriter::~FlacWriter() = default;

bool FlacWriter::begin(int fd, std::int64_t sampleFrames, const TrackTags& tags)
{
    m_encoder = std::make_unique<Encoder>(*this, fd);
    for (const auto& [name, value] : VorbisComments(tags)) {
        // The comment block takes its own copy, so the entry may end with each turn of the loop.
        FLAC::Metadata::VorbisComment::Entry entry(name.c_str(), value.c_str());
        m_encoder->comments.append_comment(entry);
    }
    FLAC::Metadata::Prototype* blocks[] = { &m_encoder->comments, &m_encoder->padding };
    // Settings have to be made before init(), because a running encoder refuses them. The chain
    // stops at the first refusal.
    const bool set = m_encoder->set_channels(2) && m_encoder->set_bits_per_sample(16)
        && m_encoder->set_sample_rate(44100)
        && m_encoder->set_compression_level(static_cast<uint32_t>(m_level))
        && m_encoder->set_total_samples_estimate(static_cast<FLAC__uint64>(sampleFrames))
        && m_encoder->set_metadata(blocks, 2);
    if (!set)
        return fail(0, "the FLAC encoder refused its settings");
    if (m_encoder->init() != FLAC__STREAM_ENCODER_INIT_STATUS_OK)
        return fail(0, "the FLAC encoder could not start");
    return true;
}

bool FlacWriter::write(std::span<const std::int16_t> samples)
{
    m_wide.assign(samples.begin(), samples.end());
    // The count is per channel, so 1176 interleaved values are passed as 588.
    if (!m_encoder->process_interleaved(m_wide.data(), static_cast<uint32_t>(samples.size() / 2)))
        return fail(0, m_encoder->get_state().resolved_as_cstring(*m_encoder));
    return true;
}

bool FlacWriter::finish()
{
    // The last partial block is encoded only here, so a write error can still appear after every
    // write() has succeeded.
    if (!m_encoder->finish())
        return fail(0, m_encoder->get_state().resolved_as_cstring(*m_encoder));
    return true;
}

} // namespace vantrak
