/*
 * Decides, without showing anything, whether the load-programme and flush commands may go ahead:
 * each function returns the box to show, or nullopt to carry on. For a flush the caller asks
 * FlushRefusal first and FlushQuestion only when that returns nothing.
 */
#include "catalogue/cataloguecommands.h"

#include "catalogue/identifydisc.h"
#include "platform/cddevice.h"
#include "platform/trimmed.h"
#include "programming/tracklines.h"

namespace vantrak {

std::optional<Message> LoadProgrammeRefusal(std::u16string_view DiscTitle, int entryCount)
{
    // Trailing blanks are dropped because a title decoded from a record is padded to 40
    // characters. This test comes first, so an uncatalogued disc gets this message even when
    // entryCount is 0.
    if (RightTrimmed(DiscTitle) == kNotCataloguedTitle)
        return Message { u"The CD which is playing has not been catalogued yet!  Choose the "
                         u"Catalogue button from the expanded player window or hit the 'F9' key "
                         u"to save this title!",
            kMbOk | kMbIconExclamation, {} };
    if (entryCount == 0)
        return Message { u"Sorry but no CD's have been saved yet!  First make your choices, then "
                         u"'Catalog' this CD.",
            kMbOk | kMbIconExclamation, {} };
    return std::nullopt;
}

std::optional<Message> FlushRefusal(int mode, bool Paused, bool selectedEmpty)
{
    // All three must hold to refuse: stopped, not paused and nothing selected.
    if (mode != kModeStopped || Paused || !selectedEmpty)
        return std::nullopt;
    return Message { u"The Player is stopped, positioned at the first track, and no you have not "
                     u"selected any tracks!  There's nothing to flush!",
        kMbOk | kMbIconExclamation, {} };
}

std::optional<Message> FlushQuestion(bool SuppressMessages)
{
    if (SuppressMessages)
        return std::nullopt;
    return Message { u"This will STOP THE PLAYER if not already stopped, will REPOSITION the heads "
                     u"at TRACK 1, and all Selected Tracks will be cleared.  Continue?",
        kStyleCriticalYesNo, u"FLUSH THE PLAYER???" };
}

} // namespace vantrak
