#pragma once

#include "export/trackfilewriter.h"

#include <memory>
#include <vector>

namespace vantrak {

// FLAC through libFLAC++, written through the descriptor: the encoder seeks back at the end
// to complete the stream's header (sample count, MD5).
class FlacWriter final : public TrackFileWriter {
public:
    explicit FlacWriter(int level);
    ~FlacWriter() override;

    bool begin(int fd, std::int64_t sampleFrames, const TrackTags& tags) override;
    bool write(std::span<const std::int16_t> samples) override;
    bool finish() override;

private:
    class Encoder;
    int m_level;
    std::unique_ptr<Encoder> m_encoder;
    std::vector<std::int32_t> m_wide; // the samples as libFLAC takes them
};

} // namespace vantrak
