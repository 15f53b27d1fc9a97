#pragma once

#include "export/trackexport.h"
#include "platform/cdio/cdiodrive.h"
#include "platform/clock.h"

#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vantrak::test {

// A folder of its own, removed with everything in it.
struct Folder {
    QTemporaryDir dir;
    std::filesystem::path path() const { return dir.path().toStdString(); }
    std::filesystem::path operator/(const std::string& name) const { return path() / name; }
    // The names in it, hidden ones too, sorted.
    std::vector<std::string> names() const;
};

std::vector<char> readBytes(const std::filesystem::path& file);

// A FLAC file decoded: its interleaved samples and its Vorbis comments ("NAME=value").
struct DecodedFlac {
    bool ok = false;
    std::vector<std::int16_t> samples;
    std::vector<std::string> comments;
    std::uint64_t totalSamples = 0;
};
DecodedFlac decodeFlac(const std::filesystem::path& file);

// A disc image played by the real drive of the program, on a silent sink; ready once made.
struct ImageDrive {
    explicit ImageDrive(const std::filesystem::path& cue);
    SystemClock clock;
    std::unique_ptr<CdioDrive> drive;
};

// The audio of a disc held in memory; reads past `failAfter` reads fail, as a disc pulled out.
class MemoryDisc final : public DiscReader {
public:
    explicit MemoryDisc(std::vector<char> bytes, int failAfter = -1);
    bool read(int frame, int count, std::span<char> out) override;
    ReadErrors errors() const override { return {}; }
    int reads() const { return m_reads; }

private:
    std::vector<char> m_bytes; // from frame 150 on
    int m_failAfter;
    int m_reads = 0;
};

// The writers the program uses, with the FLAC module the build made.
TrackFileWriters builtWriters();

// A plan of `count` tracks of `sectors` each, one after the other from frame 150.
ExportPlan planOf(
    const std::filesystem::path& folder, TrackFileFormat format, int count, int sectors);

} // namespace vantrak::test
