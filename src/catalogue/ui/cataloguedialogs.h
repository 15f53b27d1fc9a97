#pragma once

#include "catalogue/ui/saveit.h"
#include "catalogue/ui/titles.h"

#include <QObject>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

namespace vantrak {

class CdDevice;
class ControlWrites;
class DiscCatalogue;
class PictureControl;
class PlayerModel;
class PlayerPanel;
class ProfileFile;
class Selection;
class SoundBar;

// The controls of the window the catalogue commands read, write and wire. The window parents
// this side and the dialogs it opens.
struct CatalogueDialogControls {
    QWidget* window = nullptr;
    QPushButton* Save = nullptr;
    PictureControl* CDisk = nullptr;
    QAction* DoCatalogue = nullptr;
    QAction* DoShowStats = nullptr;
    QRadioButton* Random = nullptr;
    QRadioButton* Specific = nullptr;
    QListWidget* TrackList = nullptr;
    QListWidget* Selected = nullptr;
    QListWidget* RandomTracks = nullptr;
    QLabel* TitleName = nullptr;
    QLabel* ArtistName = nullptr;
    QTimer* Timer1 = nullptr;
    SoundBar* Sound = nullptr;
};

// The main window's side of the catalogue editor, the track titles and the stats window: the
// commands that open them, and what a save or a deletion changes in the window. Lives as a
// child of the window and connects the window's controls and menu items itself.
class CatalogueDialogs final : public QObject, private SaveitHost {
    Q_OBJECT
public:
    CatalogueDialogs(const CatalogueDialogControls& controls, PlayerPanel& panel,
        PlayerModel& model, CdDevice& device, ControlWrites& writes, const Services& services,
        const ProfileFile& settings, DiscCatalogue& catalogue, Selection& selection);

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

    CatalogueDialogControls m_controls;
    PlayerPanel& m_panel;
    PlayerModel& m_model;
    CdDevice& m_device;
    ControlWrites& m_writes;
    const Services& m_services;
    const ProfileFile& m_settings;
    DiscCatalogue& m_catalogue;
    Selection& m_selection;
};

} // namespace vantrak
