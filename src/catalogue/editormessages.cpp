/*
 * Builds the texts and button flags of the catalogue's message boxes; showing them and acting on
 * the answer is left to the caller.
 */
#include "catalogue/editormessages.h"

#include "platform/trimmed.h"
#include "programming/tracklines.h"

namespace vantrak {

Message SaveRandomQuestion()
{
    return { u"Do you want these 'Random Selections' to be saved as your seleted tracks?",
        kMbYesNo | kMbIconQuestion, {} };
}

std::optional<Message> CatalogueNotice(
    bool SuppressMessages, bool specificSelected, bool selectedEmpty)
{
    // Suppression also drops the warning about an empty programme.
    if (SuppressMessages)
        return std::nullopt;
    std::u16string text;
    // Both conditions are needed: an empty list under another option gets the general notice
    // alone.
    if (specificSelected && selectedEmpty)
        text = u"You have not chosen any tracks for this CD yet.  Only the CD title and artist "
               u"name will be saved now, but you can program tracks later on!\n\n";
    text += u"PLEASE MAKE SURE YOU ENTER THE TITLE AND THE ARTIST'S NAME OF THE CD IN THE "
            u"PLAYER NOW!  Vantrak saves track lengths for later verification, and they MUST "
            u"MATCH with this CD!";
    return Message { text, kMbOk | kMbIconExclamation, {} };
}

Message DeleteEntryQuestion(std::u16string_view title, std::u16string_view artist)
{
    // Leading spaces stay. "Blue  " and "Ann " give: Delete 'Blue' by 'Ann'?
    return { u"Delete '" + RightTrimmed(title) + u"' by '" + RightTrimmed(artist) + u"'?",
        kMbYesNo | kMbIconQuestion, {} };
}

} // namespace vantrak
