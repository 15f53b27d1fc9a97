#pragma once

#include "platform/cdio/cdiohandle.h"
#include "platform/cdio/imagedatafiles.h"
#include "platform/cdio/stagedsheet.h"
#include "platform/drive.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrak {

// A disc image open in libcdio with its table of contents.
struct OpenedImage {
    std::unique_ptr<StagedSheet> staging; // declared first: it must outlive the handle
    CdioHandle cdio;
    DiscContents contents;
    std::vector<ImageDataFile> dataFiles; // what the audio is read from, as it was
};

// Opens a CUE/BIN, cdrdao TOC or NRG image through libcdio's own image drivers. A bad path or
// an image libcdio cannot read gives nothing, with a message for the user in *message.
// libcdio first reads the image in a forked copy of the process, as a file from anywhere may
// crash it; not when knownSheet is given and the cue sheet read is exactly that text, one this
// program wrote (then only what it wrote reaches libcdio's parser).
std::optional<OpenedImage> openImage(const std::filesystem::path& path, std::string* message,
    std::string_view knownSheet = {});

} // namespace vantrak
