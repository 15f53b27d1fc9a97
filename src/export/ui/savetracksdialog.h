#pragma once

#include "export/exportplan.h"

#include <QDialog>
#include <QStringList>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vantrak {

class DialogRunner;

// What the save dialog offers.
struct SaveTracksOffer {
    QStringList trackLines; // one line per audio track of the disc, as the track list shows it
    std::vector<int> trackNumbers; // the track each line is
    std::vector<int> programme; // the tracks of the current programme's list, in play order
    std::vector<int> highlighted; // the tracks highlighted in the main window
    QString folder;
    TrackFileFormat format = TrackFileFormat::Flac;
    QString pattern;
    bool playing = false; // playback will be stopped first: the dialog says so
};

// File > "Save Tracks as &Files...": which tracks (the whole disc, the current programme's
// list, or tracks highlighted in its own list), the folder, the format and the file-name
// pattern. Created for one opening.
class SaveTracksDialog final : public QDialog {
    Q_OBJECT
public:
    SaveTracksDialog(
        const SaveTracksOffer& offer, DialogRunner& dialogs, QWidget* parent = nullptr);

    ExportChoice choice() const;

    QGroupBox* Which = nullptr;
    QRadioButton* WholeDisc = nullptr;
    QRadioButton* ProgrammeList = nullptr;
    QRadioButton* Highlighted = nullptr;
    QListWidget* TrackChoice = nullptr;
    QLabel* FolderLabel = nullptr;
    QLineEdit* Folder = nullptr;
    QPushButton* Browse = nullptr;
    QLabel* FormatLabel = nullptr;
    QComboBox* Format = nullptr;
    QLabel* PatternLabel = nullptr;
    QLineEdit* Pattern = nullptr;
    QLabel* PatternHelp = nullptr;
    QLabel* StopNote = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;

    void Browse_Click();

private:
    void createControls(const SaveTracksOffer& offer);
    void updateChoice();

    std::vector<int> m_trackNumbers;
    std::vector<int> m_programme;
    DialogRunner& m_dialogs;
};

} // namespace vantrak
