#pragma once

#include "platform/cdio/imageopener.h"
#include "platform/cdio/imagewriter.h"
#include "platform/fileops.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vantrak {

// The demo disc: five short pieces of synthesised bells and chimes, with CD-Text.
ImageLayout demoDiscLayout();
// The demo disc's cue sheet as writeCueImage writes it for demoDiscLayout(), made without
// the music.
std::string demoDiscSheet();

// The demo disc's cue sheet in `folder`. It is written there once, and again whenever the
// files are missing or do not hold the demo disc any more. Empty, with a message, when it
// cannot be written. *written tells whether it was written this time. When the files found
// already hold it, *opened takes the image as the check opened it, so it need not be opened
// again to be played.
std::optional<std::filesystem::path> ensureDemoDisc(const std::filesystem::path& folder,
    std::string* message, bool* written = nullptr, std::optional<OpenedImage>* opened = nullptr);

// Where the demo disc's cue sheet is, or goes, in `folder`.
std::filesystem::path demoDiscCue(const std::filesystem::path& folder);
// Whether the demo disc could be written into `folder`: the folder is there, or can be made,
// and may be written in. Empty when so; otherwise the message ensureDemoDisc gives.
std::string demoDiscFolderProblem(const std::filesystem::path& folder);

} // namespace vantrak
