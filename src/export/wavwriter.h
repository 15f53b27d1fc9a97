#pragma once

#include "export/trackfilewriter.h"

#include <vector>

namespace vantrak {

// A RIFF WAVE file of 16-bit PCM; the tags go into a LIST INFO chunk before the samples
// (INAM title, IART artist, IPRD album, ITRK track number).
class WavWriter final : public TrackFileWriter {
public:
    bool begin(int fd, std::int64_t sampleFrames, const TrackTags& tags) override;
    bool write(std::span<const std::int16_t> samples) override;
    bool finish() override;

private:
    int m_fd = -1;
    std::int64_t m_expectedBytes = 0;
    std::int64_t m_writtenBytes = 0;
};

} // namespace vantrak
