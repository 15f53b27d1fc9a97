/*
 * Turns a layout of tracks into a raw 2352-byte-per-sector data file and the cue sheet that
 * describes it. Both halves take track lengths from sectorsOf(), which keeps the INDEX times in
 * the sheet in step with the sectors in the data file. The sheet text can also be made alone, for
 * tracks that give only a length.
 */
#include "platform/cdio/imagewriter.h"

#include "platform/drive.h"

#include <array>
#include <cstdio>
#include <fstream>

namespace vantrak {

namespace {

// A data length wins over samples, and audioSectors counts only when there are no samples. Samples
// are rounded up to whole sectors: at 588 sample frames a sector, 589 frames take 2.
int sectorsOf(const ImageTrack& track)
{
    if (track.dataSectors > 0)
        return track.dataSectors;
    if (track.samples.empty() && track.audioSectors > 0)
        return track.audioSectors;
    const std::size_t frames = track.samples.size() / kChannels;
    return static_cast<int>((frames + kSampleFramesPerSector - 1) / kSampleFramesPerSector);
}

// Formats a sector count as minutes, seconds and frames: at 75 frames a second, 4575 gives
// 01:01:00.
std::string msf(int frames)
{
    std::array<char, 16> text {};
    std::snprintf(text.data(), text.size(), "%02d:%02d:%02d", frames / (60 * kFramesPerSecond),
        frames / kFramesPerSecond % 60, frames % kFramesPerSecond);
    return text.data();
}

// UTF-8 to Latin-1; double quotes would end the cue string, so they become single ones.
std::string latin1(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += c == '"' ? '\'' : static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[++i]);
            // The lead byte's low two bits become the top bits of the result: 0xC3 0xA9 gives 0xC0
            // | 0x29 = 0xE9. Only the leads 0xC2 and 0xC3 encode characters that fit in Latin-1.
            out += static_cast<char>(((c & 0x03) << 6) | (next & 0x3F));
        } else if (c >= 0xC0) {
            // One mark stands for the whole character, so its continuation bytes are skipped. A
            // continuation byte without a lead matches no branch and is dropped.
            out += '?';
            while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80)
                ++i;
        }
    }
    return out;
}

void writeCdText(
    std::string& cue, const char* indent, const std::string& title, const std::string& performer)
{
    if (!title.empty())
        cue += std::string(indent) + "TITLE \"" + latin1(title) + "\"\n";
    if (!performer.empty())
        cue += std::string(indent) + "PERFORMER \"" + latin1(performer) + "\"\n";
}

// Builds a sector with only its first 16 bytes filled in: the sync pattern (0x00, ten 0xFF, 0x00),
// the address and the mode. The rest stays zero.
std::array<char, kSectorBytes> dataSector(int absoluteFrame)
{
    std::array<char, kSectorBytes> sector {};
    for (int i = 1; i <= 10; ++i)
        sector[i] = static_cast<char>(0xFF);
    // Two decimal digits, one per half byte: 59 becomes 0x59. This holds for values up to 99.
    const auto bcd = [](int value) { return static_cast<char>((value / 10) << 4 | value % 10); };
    sector[12] = bcd(absoluteFrame / (60 * kFramesPerSecond));
    sector[13] = bcd(absoluteFrame / kFramesPerSecond % 60);
    sector[14] = bcd(absoluteFrame % kFramesPerSecond);
    sector[15] = 1;
    return sector;
}

} // namespace

std::string cueSheetText(const ImageLayout& layout, const std::string& dataFile)
{
    std::string cue;
    writeCdText(cue, "", layout.title, layout.performer);
    cue += "FILE \"" + dataFile + "\" BINARY\n";
    // Times in the sheet count from the start of the data file, so there is no lead-in here,
    // unlike the addresses in writeCueImage().
    int offset = 0;
    for (std::size_t i = 0; i < layout.tracks.size(); ++i) {
        const ImageTrack& track = layout.tracks[i];
        std::array<char, 48> header {};
        std::snprintf(header.data(), header.size(), "  TRACK %02zu %s\n", i + 1,
            track.dataSectors > 0 ? "MODE1/2352" : "AUDIO");
        cue += header.data();
        writeCdText(cue, "    ", track.title, track.performer);
        cue += "    INDEX 01 " + msf(offset) + "\n";
        // Tracks of 300 and 450 sectors put the second at 00:04:00 and a third at 00:10:00, at 75
        // frames a second.
        offset += sectorsOf(track);
    }
    return cue;
}

bool writeCueImage(
    const std::filesystem::path& cue, const ImageLayout& layout, std::string* problem)
{
    const auto fail = [&](const std::filesystem::path& file) {
        if (problem != nullptr)
            *problem = "the file \"" + file.string() + "\" cannot be written";
        return false;
    };
    std::filesystem::path bin = cue;
    bin.replace_extension(".bin");

    std::ofstream data(bin, std::ios::binary | std::ios::trunc);
    // Headers of data sectors hold absolute disc addresses, which begin after the lead-in.
    int frame = kLeadInFrames;
    for (const ImageTrack& track : layout.tracks) {
        const int sectors = sectorsOf(track);
        if (track.dataSectors > 0) {
            for (int s = 0; s < sectors; ++s)
                data.write(dataSector(frame + s).data(), kSectorBytes);
        } else {
            // Samples are written little-endian, as CD audio is stored.
            std::vector<char> bytes(static_cast<std::size_t>(sectors) * kSectorBytes, 0);
            for (std::size_t i = 0; i < track.samples.size(); ++i) {
                // Made unsigned so that the shift yields the plain high byte: -2 is 0xFFFE and is
                // stored as FE FF.
                const auto value = static_cast<std::uint16_t>(track.samples[i]);
                bytes[2 * i] = static_cast<char>(value & 0xFF);
                bytes[2 * i + 1] = static_cast<char>(value >> 8);
            }
            data.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        frame += sectors;
    }
    // Stream errors stick, so this one check also covers a failed open and the writes above.
    if (!data.flush())
        return fail(bin);
    data.close();

    // Written last, so a data file that fails leaves any existing sheet untouched.
    std::ofstream sheet(cue, std::ios::binary | std::ios::trunc);
    sheet << cueSheetText(layout, bin.filename().string());
    if (!sheet.flush())
        return fail(cue);
    return true;
}

} // namespace vantrak
