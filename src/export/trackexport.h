#pragma once

#include "export/trackfilewriter.h"
#include "export/trackfilewriters.h"
#include "export/tracktags.h"
#include "platform/drive.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vantrak {

// One track to save: where it lies on the disc, its file's name in the folder and its tags.
struct ExportTrack {
    int number = 0;
    int startFrame = 0;
    int lengthFrames = 0;
    std::string fileName;
    TrackTags tags;
    // The user agreed to replace a file of that name; otherwise one there is never touched.
    bool replace = false;
};

struct ExportPlan {
    std::filesystem::path folder;
    TrackFileFormat format = TrackFileFormat::Flac;
    std::vector<ExportTrack> tracks;
};

// How far the job is, in sectors (75 a second of audio).
struct ExportProgress {
    std::size_t track = 0; // index into the plan's tracks
    std::int64_t trackDone = 0;
    std::int64_t trackTotal = 0;
    std::int64_t done = 0;
    std::int64_t total = 0;
};

struct ExportResult {
    enum class Outcome { Saved, Cancelled, Failed };
    Outcome outcome = Outcome::Saved;
    std::size_t saved = 0; // tracks whose files are complete, in plan order
    // Failed: what went wrong, naming the track and the cause, for the user.
    std::string message;
    // For each saved track: what error correction met while reading it.
    std::vector<ReadErrors> readErrors;
};

// Saves the plan's tracks one after the other, reading through `disc`, each file written by a
// writer from `writers`. Each file is written as a hidden work file created new in the folder,
// flushed to disk and then given its name; Cancel and every failure remove the work file, so no
// file ever holds part of a track under its own name. Files finished before a failure stay.
// `progress` is called after each read. Runs on the caller's thread; `cancel` may be set from
// another one.
ExportResult RunExport(const ExportPlan& plan, DiscReader& disc, TrackFileWriters& writers,
    const std::atomic<bool>& cancel,
    const std::function<void(const ExportProgress&)>& progress = {});

} // namespace vantrak
