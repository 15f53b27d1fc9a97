/*
 * Gives the format writers one way to record an error and to send bytes to a descriptor.
 */
#include "export/trackfilewriter.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace vantrak {

const char* ExtensionOf(TrackFileFormat format)
{
    return format == TrackFileFormat::Flac ? ".flac" : ".wav";
}

bool TrackFileWriter::fail(int error, std::string problem)
{
    // Keeps the first failure only, so error() and problem() name the original cause and not a
    // later consequence.
    if (m_error == 0 && m_problem.empty()) {
        m_error = error;
        m_problem = error != 0 ? std::strerror(error) : std::move(problem);
    }
    return false;
}

bool TrackFileWriter::writeAll(int fd, const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(errno, {});
        // A zero return sets no errno; taking it as a full disk also keeps the loop from spinning.
        if (n == 0)
            return fail(ENOSPC, {});
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace vantrak
