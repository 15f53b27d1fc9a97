#pragma once

#include <string_view>

namespace vantrak {

constexpr std::u16string_view kNotCataloguedMessage
    = u"The CD which is playing has not been catalogued yet!  Choose the Catalogue button from "
      u"the expanded player window or hit the 'F9' key to save this title!";
constexpr std::u16string_view kNothingSavedMessage
    = u"Sorry but no CD's have been saved yet!  First make your choices, then 'Catalog' this CD.";
constexpr std::u16string_view kNothingToFlushMessage
    = u"The Player is stopped, positioned at the first track, and no you have not selected any "
      u"tracks!  There's nothing to flush!";
constexpr std::u16string_view kFlushQuestion
    = u"This will STOP THE PLAYER if not already stopped, will REPOSITION the heads at TRACK 1, "
      u"and all Selected Tracks will be cleared.  Continue?";
constexpr std::u16string_view kFlushCaption = u"FLUSH THE PLAYER???";

// The load-programme command (CD, DoLoad) after the Specific option is selected.
enum class LoadProgrammeStep {
    ShowNotCatalogued, // kNotCataloguedMessage, exclamation, OK
    ShowNothingSaved, // kNothingSavedMessage, exclamation, OK
    Identify, // IdentifyDisc without showing, its programme into Selected
};
LoadProgrammeStep PlanLoadProgramme(std::u16string_view DiscTitle, int entryCount);

enum class FlushStep {
    ShowNothingToFlush, // kNothingToFlushMessage, exclamation, OK; nothing else
    Ask, // kFlushQuestion titled kFlushCaption, critical, Yes/No; Yes flushes
    Flush,
};
FlushStep PlanFlush(int mode, bool Paused, bool selectedEmpty, bool SuppressMessages);

} // namespace vantrak
