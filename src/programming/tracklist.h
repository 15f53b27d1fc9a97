#pragma once

#include <string>
#include <vector>

namespace vantrak {

// The entries of TrackList, Selected or RandomTracks, in list order, one track line each.
using TrackLines = std::vector<std::u16string>;

} // namespace vantrak
