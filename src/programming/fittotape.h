#pragma once

#include "platform/message.h"
#include "programming/selectionmodes.h"
#include "programming/tapelength.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrak {

// Fit to tape: whether the list about to be played fits on a cassette. The programme keeps
// the tape length; FitCap's caption shows it.

// The four lines "Fit", "to", "30 Mi&n" (or 45, 60), "Tape?", joined by CR LF.
std::u16string FitCaption(TapeLength length);

// The caption is greyed while a check runs, then black again (&HBBGGRR).
constexpr std::uint32_t kFitCaptionBusyColor = 0x808080;
constexpr std::uint32_t kFitCaptionColor = 0x000000;

// The list being measured follows the selected mode option; a range is the TrackList
// entries from track From to track To (the range box texts to the nearest whole number).
struct MeasuredList {
    SelectionOption option = SelectionOption::Specific;
    std::span<const std::u16string> selected;
    std::span<const std::u16string> randomTracks;
    std::span<const std::u16string> trackList;
    std::u16string_view fromTrackText;
    std::u16string_view toTrackText;
};

// TapeSeconds: the length of each measured entry. Range indexes outside TrackList count
// nothing; a range with From above To has no entries.
std::vector<long> TapeSecondsOf(const MeasuredList& list);
long ListTotal(const MeasuredList& list);

// The fit check's message for a list total against the tape (no tape length gives a tape of
// 0 seconds and an empty tape text).
Message FitMessage(SelectionOption option, long totalSeconds, std::optional<TapeLength> tape);

// Heading of the tape-length dialog Tapes.
std::u16string TapeHeading(SelectionOption option, long totalSeconds);
constexpr std::u16string_view kTapesTitle = u"Tape Lengths";

} // namespace vantrak
