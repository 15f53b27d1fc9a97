#pragma once

#include "catalogue/ui/saveit.h"
#include "catalogue/ui/titles.h"

#include <QObject>

namespace vantrak {

class Music;

// The main window's side of the catalogue editor, the track titles and the stats window: the
// commands that open them, and what a save or a deletion changes in the window. Lives as a
// child of the window and connects the window's controls and menu items itself.
class CatalogueDialogs final : public QObject, private SaveitHost {
    Q_OBJECT
public:
    explicit CatalogueDialogs(Music& music);

    // The catalogue command: Save ("&Catalog") and DoCatalogue (F9).
    void Save_Click();
    // The stats window: CDisk and DoShowStats.
    void CDisk_Click();

    // Set by the catalogue command when the random list is to be saved as the programme; the
    // editor reads it while it loads, and the command clears it once the editor has closed.
    bool SaveRandomAsProgramme = false;
    TitleEditState titleEdit;

private:
    DiscIdentity readDiscIdentity() override;
    void showSavedDisc(const SavedDisc& disc) override;
    void LoadCatalogueIndex() override;
    void replaceLists(const TrackLines& TrackList, const TrackLines& Selected) override;

    Music& m_music;
};

} // namespace vantrak
