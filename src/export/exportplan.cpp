/*
 * Works out what an export will write before it starts, and turns its progress into figures for
 * display. PlanExport settles the tracks, their tags and file names; ExistingFiles checks the
 * names of such a plan against its folder. RatesOf is independent of both and works on numbers
 * alone.
 */
#include "export/exportplan.h"

#include "export/filenames.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <system_error>

namespace vantrak {

std::optional<ExportPlan> PlanExport(const ExportChoice& choice, const DiscContents& disc,
    const CatalogueEntry* entry, const std::optional<DiscIds>& ids, std::string* problem)
{
    const auto refuse = [problem](std::string why) {
        if (problem != nullptr)
            *problem = std::move(why);
        return std::nullopt;
    };
    ExportPlan plan;
    plan.folder = choice.folder;
    plan.format = choice.format;
    // Two sets for two kinds of repeat: a track number that comes again is skipped silently, while
    // two different tracks with one name refuse the whole plan.
    std::set<int> taken;
    std::set<std::string> names;
    for (const int number : choice.tracks) {
        // Numbers start at 1, so on a disc of 12 tracks both 0 and 13 are skipped rather than
        // refused.
        if (number < 1 || static_cast<std::size_t>(number) > disc.tracks.size())
            continue;
        const DiscTrack& onDisc = disc.tracks[static_cast<std::size_t>(number) - 1];
        // A programme may hold a track more than once; its file is saved once.
        if (!onDisc.audio || !taken.insert(number).second)
            continue;
        ExportTrack track;
        track.number = number;
        track.startFrame = onDisc.startFrame;
        track.lengthFrames = onDisc.lengthFrames;
        track.tags = TagsFor(number, disc, entry, ids);
        const std::string expanded = ExpandNamePattern(
            choice.pattern, { number, track.tags.title, track.tags.artist, track.tags.album });
        track.fileName = SafeFileName(expanded, ExtensionOf(choice.format));
        if (track.fileName.empty())
            return refuse("The file-name pattern gives track " + std::to_string(number)
                + " the name \"" + expanded + "\", which cannot name a file.");
        // Checked on the finished name, so titles that differ only in a slash against a dash, or
        // only beyond the length cut, are caught as well.
        if (!names.insert(track.fileName).second)
            return refuse("The file-name pattern gives two tracks the name \"" + track.fileName
                + "\". Add %n to the pattern to tell them apart.");
        plan.tracks.push_back(std::move(track));
    }
    if (plan.tracks.empty())
        return refuse("There are no audio tracks to save.");
    return plan;
}

std::vector<std::string> ExistingFiles(const ExportPlan& plan)
{
    std::vector<std::string> existing;
    for (const ExportTrack& track : plan.tracks) {
        std::error_code error;
        // symlink_status() does not follow links, so a dangling link counts as present. So does a
        // name whose lookup fails for another reason, since its type is then not not_found.
        if (std::filesystem::symlink_status(plan.folder / track.fileName, error).type()
            != std::filesystem::file_type::not_found)
            existing.push_back(track.fileName);
    }
    return existing;
}

ExportRates RatesOf(const ExportProgress& progress, double elapsedSeconds)
{
    ExportRates rates;
    // Guards both divisions below, which would otherwise divide by zero time or by zero speed.
    if (elapsedSeconds <= 0 || progress.done <= 0)
        return rates;
    const double audioSeconds = static_cast<double>(progress.done) / kFramesPerSecond;
    rates.timesRealTime = audioSeconds / elapsedSeconds;
    const double leftSeconds
        = static_cast<double>(progress.total - progress.done) / kFramesPerSecond;
    // If 100 seconds of audio took 10 seconds, the speed is 10, and 300 seconds of audio left need
    // another 30.
    rates.secondsLeft = std::lround(leftSeconds / rates.timesRealTime);
    return rates;
}

} // namespace vantrak
