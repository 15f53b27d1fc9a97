#pragma once

#include "catalogue/catalogueindex.h"
#include "catalogue/editorentry.h"
#include "platform/cdwrapper.h"
#include "platform/drive.h"
#include "platform/ui/services.h"
#include "programming/tracklist.h"

#include <QDialog>
#include <filesystem>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vantrak {

class ProfileFile;
class TitleListModel;
struct TitleEditState;

// What the catalogue editor changes in the main window it was opened from.
class SaveitHost {
public:
    virtual ~SaveitHost() = default;
    // The identity of the disc in the drive, read from the device now.
    virtual DiscIdentity readDiscIdentity() = 0;
    // An entry was saved: the disc state takes it over and the title and artist lines show it.
    virtual void showSavedDisc(const SavedDisc& disc) = 0;
    // The catalogue changed on disk.
    virtual void LoadCatalogueIndex() = 0;
    // After a save: TrackList and Selected take the editor's two lists.
    virtual void replaceLists(const TrackLines& TrackList, const TrackLines& Selected) = 0;
};

// What the editor fills itself from when it opens.
struct SaveitSources {
    const ProfileFile& settings;
    std::filesystem::path directory; // where the catalogue is
    const CatalogueIndex& index;
    std::u16string DiscTitle;
    TrackLines TrackList;
    // Selected, or RandomTracks when the random list is to be saved as the programme.
    TrackLines programme;
    // The disc in the drive, whose CD-Text fills the fields while it has no entry; read only
    // while the editor loads.
    const DiscContents* disc = nullptr;
};

constexpr const char* kSaveitCaption = "Save CD Title and Track Selection Information";

// The catalogue editor Saveit: names the disc in the drive, its category and label, titles its
// tracks and stores all of it with the programme as one catalogue entry; deletes entries and
// keeps the user's tenth category and the default category. Created for one opening.
class Saveit final : public QDialog {
    Q_OBJECT
public:
    Saveit(const Services& services, SaveitHost& host, TitleEditState& titleEdit,
        const SaveitSources& sources, QWidget* parent = nullptr);
    ~Saveit() override;

    void OK_Click();
    void Cancel_Click();
    void Delete_Click();
    void Apply_Click();
    void SetDefault_Click();
    void Categories_Click();
    void Title_Click(int position);
    void AllTracks_DblClick();

    // For each title position, the artist choosing it shows.
    std::vector<std::u16string> ArtistsByPosition() const;

    QLabel* Label1 = nullptr;
    QComboBox* Title = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Artist = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* AllTracks = nullptr;
    QLabel* Label4 = nullptr;
    QListWidget* SelectedTracks = nullptr;
    QCheckBox* AutoScroll = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* Categories = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* UD = nullptr;
    QPushButton* Apply = nullptr;
    QPushButton* SetDefault = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* RecordCompany = nullptr;
    QPushButton* Delete = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;

    // Escape and the window's close button are Cancel.
    void reject() override;

protected:
    // Every way the editor closes goes through here, which keeps its position.
    void done(int result) override;

private:
    void createControls();
    void layOutControls();
    void wireHandlers();
    void Form_Load(const SaveitSources& sources);
    void loadCategories(const ProfileFile& settings);
    void loadTitles(const SaveitSources& sources);
    void loadSelectedRecord();
    // An uncatalogued disc: its CD-Text fills the fields, as if the user had typed it.
    void fillFromCdText(const DiscContents& disc);
    void Form_Unload();
    EditorFields fields() const;
    // A write that failed: the user hears why and the editor stays open.
    void reportFailure(const std::u16string& message);

    Services m_services;
    SaveitHost& m_host;
    TitleEditState& m_titleEdit;
    const ProfileFile& m_settings;
    std::filesystem::path m_directory;
    const CatalogueIndex& m_index;
    TitleListModel* m_titles = nullptr;
};

} // namespace vantrak
