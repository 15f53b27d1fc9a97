// The catalogue editor of a disc without an entry, filled from the disc's own CD-Text.

#include "catalogue/cdtextprefill.h"
#include "catalogue/ui/saveit.h"
#include "platform/ui/dialogsupport.h"
#include "programming/ui/listlines.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace vantrak {

void Saveit::fillFromCdText(const DiscContents& disc)
{
    CdTextFields fields { toU16(Title->currentText()), toU16(Artist->text()), linesOf(AllTracks),
        linesOf(SelectedTracks) };
    PrefillFromCdText(disc, fields);
    // Only the edit text: the title list keeps no position, so OK still adds a new entry.
    Title->setEditText(toQString(fields.Title));
    Artist->setText(toQString(fields.Artist));
    setLines(AllTracks, fields.AllTracks);
    setLines(SelectedTracks, fields.SelectedTracks);
}

} // namespace vantrak
