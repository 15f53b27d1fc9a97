/*
 * Supplies the export tests with discs to read, plans to carry out and a way to check the result.
 * MemoryDisc serves sectors from a byte vector and can fail on demand, ImageDrive runs a real
 * CdioDrive over a disc image with a silent sink, and planOf lays out tracks that match
 * MemoryDisc's frame numbering. Finished files are read back raw with readBytes or decoded with
 * decodeFlac.
 */
#include "exportfixtures.h"

#include "platform/cdio/digitalplayback.h"
#include "platform/cdio/imagedisc.h"
#include "platform/cdio/nullaudiosink.h"

#include <FLAC++/decoder.h>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace vantrak::test {

// Sorted because directory_iterator gives entries in no fixed order.
std::vector<std::string> Folder::names() const
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(path()))
        found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<char> readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

namespace {

class Decoder final : public FLAC::Decoder::File {
public:
    DecodedFlac decoded;

protected:
    ::FLAC__StreamDecoderWriteStatus write_callback(
        const ::FLAC__Frame* frame, const FLAC__int32* const buffer[]) override
    {
        // FLAC delivers one buffer per channel; the samples are interleaved left, right, left,
        // right as on a CD. The stream must have two channels, and the cast expects 16-bit
        // samples.
        for (unsigned i = 0; i < frame->header.blocksize; ++i) {
            decoded.samples.push_back(static_cast<std::int16_t>(buffer[0][i]));
            decoded.samples.push_back(static_cast<std::int16_t>(buffer[1][i]));
        }
        return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
    }
    void metadata_callback(const ::FLAC__StreamMetadata* metadata) override
    {
        if (metadata->type == FLAC__METADATA_TYPE_STREAMINFO)
            decoded.totalSamples = metadata->data.stream_info.total_samples;
        if (metadata->type == FLAC__METADATA_TYPE_VORBIS_COMMENT) {
            const auto& comments = metadata->data.vorbis_comment;
            // Comment entries carry their own length, which is passed on instead of relying on a
            // terminator.
            for (unsigned i = 0; i < comments.num_comments; ++i)
                decoded.comments.emplace_back(
                    reinterpret_cast<const char*>(comments.comments[i].entry),
                    comments.comments[i].length);
        }
    }
    void error_callback(::FLAC__StreamDecoderErrorStatus) override { failed = true; }

public:
    bool failed = false;
};

} // namespace

DecodedFlac decodeFlac(const std::filesystem::path& file)
{
    Decoder decoder;
    // These settings only take effect before init. By default the decoder reports STREAMINFO
    // alone, so the comments have to be asked for.
    decoder.set_md5_checking(true);
    decoder.set_metadata_respond(FLAC__METADATA_TYPE_VORBIS_COMMENT);
    if (decoder.init(file.string()) != FLAC__STREAM_DECODER_INIT_STATUS_OK)
        return {};
    const bool whole = decoder.process_until_end_of_stream();
    // finish() checks the MD5 of what was decoded against the stream's header.
    const bool md5 = decoder.finish();
    // The error flag is needed as well, since decoding can carry on to the end after a damaged
    // frame.
    decoder.decoded.ok = whole && md5 && !decoder.failed;
    return decoder.decoded;
}

ImageDrive::ImageDrive(const std::filesystem::path& cue)
    : drive(std::make_unique<CdioDrive>(std::make_unique<ImageDisc>(cue),
        std::make_unique<DigitalPlayback>(std::make_unique<NullAudioSink>(clock)), clock))
{
    drive->sync();
    // EXPECT is used because a fatal ASSERT contains a return that a constructor does not allow.
    EXPECT_EQ(drive->state(), Drive::State::Stopped) << drive->loadProblem();
}

MemoryDisc::MemoryDisc(std::vector<char> bytes, int failAfter)
    : m_bytes(std::move(bytes))
    , m_failAfter(failAfter)
{
}

// A negative m_failAfter never fails. With 2, the first two calls go ahead and the third and later
// ones return false.
bool MemoryDisc::read(int frame, int count, std::span<char> out)
{
    if (m_failAfter >= 0 && m_reads >= m_failAfter)
        return false;
    ++m_reads;
    // Frame 150 is the first sector in memory, so frame 152 starts at 2 * kSectorBytes.
    const auto from = static_cast<std::size_t>(frame - 150) * kSectorBytes;
    const auto size = static_cast<std::size_t>(count) * kSectorBytes;
    if (from + size > m_bytes.size() || out.size() < size)
        return false;
    std::memcpy(out.data(), m_bytes.data() + from, size);
    return true;
}

// Tracks follow each other without gaps: with 75 sectors each they start at frames 150, 225 and
// 300. The leading "0" gives two-digit names for up to nine tracks.
ExportPlan planOf(
    const std::filesystem::path& folder, TrackFileFormat format, int count, int sectors)
{
    ExportPlan plan;
    plan.folder = folder;
    plan.format = format;
    for (int i = 0; i < count; ++i) {
        ExportTrack track;
        track.number = i + 1;
        track.startFrame = 150 + i * sectors;
        track.lengthFrames = sectors;
        track.fileName = "0" + std::to_string(i + 1) + ExtensionOf(format);
        track.tags.title = "Track " + std::to_string(i + 1);
        track.tags.trackNumber = i + 1;
        track.tags.trackTotal = count;
        plan.tracks.push_back(track);
    }
    return plan;
}

TrackFileWriters builtWriters()
{
    return TrackFileWriters({ VANTRAK_MODULE_BUILD_DIR });
}

} // namespace vantrak::test
