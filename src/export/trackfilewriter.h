#pragma once

#include "export/tracktags.h"

#include <cstdint>
#include <span>
#include <string>

namespace vantrak {

enum class TrackFileFormat { Flac, Wav };

// The extension of a format's files, with its dot.
const char* ExtensionOf(TrackFileFormat format);

// Writes one track of CD audio (44.1 kHz, 16 bits, two channels) as a file into an open file
// descriptor, which stays the caller's.
//
// Lifecycle: begin() once, write() the samples in order, finish() once. After a false return
// the file is unusable; error() tells why: an errno from the file system, or 0 when the
// encoder failed, with problem() saying how.
class TrackFileWriter {
public:
    virtual ~TrackFileWriter() = default;

    virtual bool begin(int fd, std::int64_t sampleFrames, const TrackTags& tags) = 0;
    // Interleaved left/right samples.
    virtual bool write(std::span<const std::int16_t> samples) = 0;
    virtual bool finish() = 0;

    int error() const { return m_error; }
    const std::string& problem() const { return m_problem; }

protected:
    bool fail(int error, std::string problem);
    // Writes every byte at the descriptor's position, through interrupted calls.
    bool writeAll(int fd, const void* data, std::size_t size);

private:
    int m_error = 0;
    std::string m_problem;
};

// FLAC at compression level 5 by default, as the flac tool's -5.
constexpr int kDefaultFlacLevel = 5;

} // namespace vantrak
