#pragma once

#include "platform/drive.h"

#include <cdio/cdio.h>
#include <optional>
#include <string>

namespace vantrak {

// The table of contents and CD-Text of an open disc or image, in absolute frames. Refused (with
// the reason in *problem) when there are no tracks or a track has no sectors, as in an image
// whose data file ends before its last track begins.
std::optional<DiscContents> readDiscContents(CdIo_t* cdio, std::string* problem);

} // namespace vantrak
