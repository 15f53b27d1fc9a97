/*
 * Writes CD audio as a WAV file in a single pass. begin() puts out the whole header with sizes
 * worked out from the promised frame count, write() appends samples and counts their bytes, and
 * finish() fails unless the count matches the promise. The header is not revisited, so the calls
 * must come in that order, and the byte count is not reset, so each file needs its own writer.
 */
#include "export/wavwriter.h"

#include <cstring>

namespace vantrak {

namespace {

// The largest data a RIFF file's 32-bit sizes can describe.
constexpr std::int64_t kMaxDataBytes = 0xFFFFFFFFLL - 4096;

void put32(std::vector<char>& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void put16(std::vector<char>& out, std::uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void putId(std::vector<char>& out, const char* id)
{
    out.insert(out.end(), id, id + 4);
}

// One INFO text: zero-terminated, padded to an even size.
void putInfo(std::vector<char>& out, const char* id, const std::string& text)
{
    if (text.empty())
        return;
    putId(out, id);
    // The size counts the terminator but not the padding: "abc" gives 4 and no padding, "abcd"
    // gives 5 and one more zero byte.
    put32(out, static_cast<std::uint32_t>(text.size() + 1));
    out.insert(out.end(), text.begin(), text.end());
    out.push_back('\0');
    if ((text.size() + 1) % 2 != 0)
        out.push_back('\0');
}

} // namespace

bool WavWriter::begin(int fd, std::int64_t sampleFrames, const TrackTags& tags)
{
    m_fd = fd;
    // A sample frame is two channels of 2 bytes.
    m_expectedBytes = sampleFrames * 4;
    if (m_expectedBytes > kMaxDataBytes)
        return fail(0, "the track is too long for a WAV file");

    std::vector<char> info;
    putId(info, "INFO");
    putInfo(info, "INAM", tags.title);
    putInfo(info, "IART", tags.artist);
    putInfo(info, "IPRD", tags.album);
    putInfo(info, "ITRK", std::to_string(tags.trackNumber));

    std::vector<char> header;
    putId(header, "RIFF");
    // The RIFF size leaves out its own 8-byte header. With the title "abc", track number 1 and no
    // other tags, info is 26 bytes and the sum is 70 plus the samples.
    put32(header,
        static_cast<std::uint32_t>(4 + (8 + 16) + (8 + info.size()) + (8 + m_expectedBytes)));
    putId(header, "WAVE");
    putId(header, "fmt ");
    put32(header, 16);
    put16(header, 1); // PCM
    put16(header, 2);
    put32(header, 44100);
    put32(header, 44100 * 4);
    put16(header, 4);
    put16(header, 16);
    putId(header, "LIST");
    put32(header, static_cast<std::uint32_t>(info.size()));
    header.insert(header.end(), info.begin(), info.end());
    putId(header, "data");
    put32(header, static_cast<std::uint32_t>(m_expectedBytes));
    return writeAll(m_fd, header.data(), header.size());
}

bool WavWriter::write(std::span<const std::int16_t> samples)
{
    // CD audio is little-endian already, as WAV wants it.
    m_writtenBytes += static_cast<std::int64_t>(samples.size_bytes());
    return writeAll(m_fd, samples.data(), samples.size_bytes());
}

bool WavWriter::finish()
{
    if (m_writtenBytes != m_expectedBytes)
        return fail(0, "the track did not come whole");
    return true;
}

} // namespace vantrak
