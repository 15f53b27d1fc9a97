#pragma once

#include "catalogue/catalogueentry.h"
#include "catalogue/discids.h"
#include "export/trackexport.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vantrak {

// What the user chose in the save dialog.
struct ExportChoice {
    std::vector<int> tracks; // track numbers, in the order to save them
    std::filesystem::path folder;
    TrackFileFormat format = TrackFileFormat::Flac;
    std::string pattern; // the file-name pattern, UTF-8
};

// The plan for a choice: each audio track once, in the order chosen, tagged (catalogue entry,
// CD-Text, "Track N") and named by the pattern. Empty, with the reason for the user in
// *problem, when a name is no file name or two tracks would get the same file.
std::optional<ExportPlan> PlanExport(const ExportChoice& choice, const DiscContents& disc,
    const CatalogueEntry* entry, const std::optional<DiscIds>& ids, std::string* problem);

// The planned files that are in the folder already.
std::vector<std::string> ExistingFiles(const ExportPlan& plan);

// What the progress dialog shows: the speed as a multiple of real time and the time left.
struct ExportRates {
    double timesRealTime = 0;
    long secondsLeft = -1; // -1 while there is no measure yet
};
ExportRates RatesOf(const ExportProgress& progress, double elapsedSeconds);

} // namespace vantrak
