/*
 * Copies the planned tracks from a disc to files, one at a time and in plan order. Each track is
 * read in batches of sectors, passed as samples to a writer that fills a work file, and given its
 * final name only once the writer has finished. A failure or a cancel ends the run at once, and
 * the result still counts the tracks saved before it.
 */
#include "export/trackexport.h"

#include "export/workfile.h"

#include <algorithm>
#include <cstring>

namespace vantrak {

namespace {

// Sectors per read: about half a second of audio.
constexpr int kReadSectors = 40;

std::string trackName(const ExportTrack& track)
{
    return "Track " + std::to_string(track.number) + " (\"" + track.fileName + "\")";
}

// Works on a copy of the result so far, so the count of saved tracks and their read errors are
// kept in the failed one.
ExportResult failed(ExportResult result, std::string message)
{
    result.outcome = ExportResult::Outcome::Failed;
    result.message = std::move(message);
    return result;
}

// A text that is not empty starts with a space, so callers can append it directly after their full
// stop.
std::string savedBefore(const ExportResult& result)
{
    if (result.saved == 0)
        return "";
    return result.saved == 1
        ? " The track saved before it is in the folder."
        : " The " + std::to_string(result.saved) + " tracks saved before it are in the folder.";
}

} // namespace

ExportResult RunExport(const ExportPlan& plan, DiscReader& disc, TrackFileWriters& writers,
    const std::atomic<bool>& cancel, const std::function<void(const ExportProgress&)>& progress)
{
    ExportResult result;
    ExportProgress at;
    // Summed up front, so that even the first progress report carries the full total.
    for (const ExportTrack& track : plan.tracks)
        at.total += track.lengthFrames;

    // Both buffers hold one full batch and are reused for the whole run; a shorter batch fills
    // only their front part.
    std::vector<char> sectors(static_cast<std::size_t>(kReadSectors) * DiscReader::kSectorBytes);
    std::vector<std::int16_t> samples(sectors.size() / sizeof(std::int16_t));
    for (std::size_t i = 0; i < plan.tracks.size(); ++i) {
        const ExportTrack& track = plan.tracks[i];
        at.track = i;
        at.trackDone = 0;
        at.trackTotal = track.lengthFrames;
        const std::string name = trackName(track);

        WorkFile file(plan.folder);
        if (!file.open())
            return failed(result,
                name + " could not be saved: the folder \"" + plan.folder.string()
                    + "\" does not take a new file (" + std::strerror(file.error()) + ")."
                    + savedBefore(result));
        // The counts are taken before and after the track and subtracted to get its own share: 5
        // retries before and 7 after give 2.
        const ReadErrors before = disc.errors();
        // Declared after the work file and therefore destroyed before it, so the writer is gone
        // before the file object whose descriptor it uses.
        auto writer = writers.make(plan.format);
        // A stereo sample takes 4 bytes, so an audio CD sector of 2352 bytes holds 588 of them.
        const std::int64_t frames
            = static_cast<std::int64_t>(track.lengthFrames) * (DiscReader::kSectorBytes / 4);
        bool written = writer->begin(file.fd(), frames, track.tags);
        for (int frame = track.startFrame;
             written && frame < track.startFrame + track.lengthFrames;) {
            // Checked before each batch, so a cancel waits for at most one read and one write.
            if (cancel.load()) {
                result.outcome = ExportResult::Outcome::Cancelled;
                return result;
            }
            // The last batch may be shorter: a track of 100 frames is read as 40, 40 and 20.
            const int count = std::min(kReadSectors, track.startFrame + track.lengthFrames - frame);
            const std::size_t bytes = static_cast<std::size_t>(count) * DiscReader::kSectorBytes;
            if (!disc.read(frame, count, std::span(sectors).first(bytes)))
                return failed(result,
                    name + " could not be read: the disc or the drive has gone away."
                        + savedBefore(result));
            std::memcpy(samples.data(), sectors.data(), bytes);
            written = writer->write(std::span(samples).first(bytes / sizeof(std::int16_t)));
            frame += count;
            at.trackDone += count;
            at.done += count;
            if (progress)
                progress(at);
        }
        // Runs only if everything before it succeeded, so the single check below covers begin(),
        // write() and finish() alike.
        if (written)
            written = writer->finish();
        if (!written)
            return failed(result,
                name + " could not be written: " + writer->problem() + "." + savedBefore(result));
        // Catches a cancel that came during the last batch or finish(), before the track gets its
        // name.
        if (cancel.load()) {
            result.outcome = ExportResult::Outcome::Cancelled;
            return result;
        }
        if (const int error = file.commit(track.fileName, track.replace); error != 0)
            return failed(result,
                name + " could not be given its name: "
                    + (error == EEXIST ? std::string("a file of that name is already there")
                                       : std::string(std::strerror(error)))
                    + "." + savedBefore(result));
        const ReadErrors after = disc.errors();
        // Each round either returns or adds one entry here, so entry i belongs to track i of the
        // plan and the list stays as long as the saved count.
        result.readErrors.push_back(
            { after.retried - before.retried, after.skipped - before.skipped });
        ++result.saved;
    }
    return result;
}

} // namespace vantrak
