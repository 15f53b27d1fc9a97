/*
 * Asks which tracks to save, where, in what format and under what names, and gives the answer as
 * an ExportChoice. createControls() builds the widgets from the offer and cleans the programme's
 * list before it is shown. Edits that can make the answer incomplete lead to updateChoice(), which
 * enables Save only for a usable one. choice() reads the widgets when called, so it must be asked
 * while the dialog still exists.
 */
#include "export/ui/savetracksdialog.h"

#include "platform/ui/dialogrunner.h"
#include "platform/ui/dialogsupport.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vantrak {

namespace {

constexpr const char* kCaption = "Save Tracks as Files";

// A count of 1 gives "(1 track)"; 0 and 12 give "(0 tracks)" and "(12 tracks)".
QString tracksText(const char* what, std::size_t count)
{
    return QStringLiteral("%1 (%2 track%3)")
        .arg(QString::fromLatin1(what))
        .arg(count)
        .arg(count == 1 ? "" : "s");
}

} // namespace

SaveTracksDialog::SaveTracksDialog(
    const SaveTracksOffer& offer, DialogRunner& dialogs, QWidget* parent)
    : QDialog(parent)
    , m_trackNumbers(offer.trackNumbers)
    , m_programme(offer.programme)
    , m_dialogs(dialogs)
{
    nameControl(this, "SaveTracks");
    setWindowTitle(QString::fromLatin1(kCaption));
    createControls(offer);
}

void SaveTracksDialog::createControls(const SaveTracksOffer& offer)
{
    // The three radio buttons have this box as their common parent, which is what makes them
    // exclude one another.
    Which = nameControl(new QGroupBox("Tracks to save:", this), "Which");
    WholeDisc = nameControl(
        new QRadioButton(tracksText("The &whole disc", m_trackNumbers.size()), Which), "WholeDisc");
    // A programme may repeat a track or name one that is not offered. Each track is kept once, at
    // its first place: 3, 1, 3, 99 on a disc of 12 tracks becomes 3, 1.
    std::vector<int> programme;
    for (const int track : m_programme) {
        if (std::find(programme.begin(), programme.end(), track) == programme.end()
            && std::find(m_trackNumbers.begin(), m_trackNumbers.end(), track)
                != m_trackNumbers.end())
            programme.push_back(track);
    }
    // Stored before the button is made, so that the count it shows, its enabled state and the
    // tracks choice() returns all come from the same list.
    m_programme = programme;
    ProgrammeList = nameControl(
        new QRadioButton(tracksText("The &programme's list", m_programme.size()), Which),
        "ProgrammeList");
    ProgrammeList->setEnabled(!m_programme.empty());
    Highlighted = nameControl(new QRadioButton("The &highlighted tracks:", Which), "Highlighted");
    TrackChoice = nameControl(new QListWidget(Which), "TrackChoice");
    TrackChoice->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TrackChoice->addItems(offer.trackLines);
    // Row i stands for m_trackNumbers[i], here and in choice(), so the offer needs one line for
    // each number, in the same order.
    for (std::size_t i = 0; i < m_trackNumbers.size(); ++i) {
        const bool lit
            = std::find(offer.highlighted.begin(), offer.highlighted.end(), m_trackNumbers[i])
            != offer.highlighted.end();
        TrackChoice->item(static_cast<int>(i))->setSelected(lit);
    }
    // Tracks highlighted in the main window win over the programme, and the programme over the
    // whole disc. No signals are connected yet, so selecting rows above has not touched these
    // buttons.
    if (!offer.highlighted.empty())
        Highlighted->setChecked(true);
    else if (!m_programme.empty())
        ProgrammeList->setChecked(true);
    else
        WholeDisc->setChecked(true);
    auto* which = new QVBoxLayout(Which);
    which->addWidget(WholeDisc);
    which->addWidget(ProgrammeList);
    which->addWidget(Highlighted);
    which->addWidget(TrackChoice);

    Folder = nameControl(new QLineEdit(offer.folder, this), "Folder");
    FolderLabel = nameControl(new QLabel("&Folder:", this), "FolderLabel");
    FolderLabel->setBuddy(Folder);
    Browse = nameControl(new QPushButton("&Browse...", this), "Browse");
    Format = nameControl(new QComboBox(this), "Format");
    Format->addItem("FLAC (lossless, compressed)");
    Format->addItem("WAV (uncompressed)");
    // The positions 0 for FLAC and 1 for WAV follow the order of the addItem() calls, and choice()
    // relies on them too.
    Format->setCurrentIndex(offer.format == TrackFileFormat::Wav ? 1 : 0);
    FormatLabel = nameControl(new QLabel("F&ormat:", this), "FormatLabel");
    FormatLabel->setBuddy(Format);
    Pattern = nameControl(new QLineEdit(offer.pattern, this), "Pattern");
    PatternLabel = nameControl(new QLabel("File &names:", this), "PatternLabel");
    PatternLabel->setBuddy(Pattern);
    PatternHelp = nameControl(
        new QLabel("%n track number, %t title, %a artist, %d disc title", this), "PatternHelp");
    StopNote = nameControl(
        new QLabel("The disc stops playing while its tracks are saved.", this), "StopNote");
    StopNote->setVisible(offer.playing);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(Folder);
    folderRow->addWidget(Browse);
    auto* form = new QFormLayout;
    form->addRow(FolderLabel, folderRow);
    form->addRow(FormatLabel, Format);
    form->addRow(PatternLabel, Pattern);
    form->addRow(QString(), PatternHelp);

    OK = nameControl(new QPushButton("&Save", this), "OK");
    OK->setDefault(true);
    Cancel = nameControl(new QPushButton("&Cancel", this), "Cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StopNote);
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);

    auto* column = new QVBoxLayout(this);
    column->addWidget(Which);
    column->addLayout(form);
    column->addLayout(buttons);

    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Browse, &QPushButton::clicked, this, [this] { Browse_Click(); });
    // Only this button needs watching. The programme can be chosen only when it has tracks, all of
    // them on the disc, so switching between it and the whole disc cannot leave nothing to save.
    connect(Highlighted, &QRadioButton::toggled, this, [this] { updateChoice(); });
    connect(TrackChoice, &QListWidget::itemSelectionChanged, this, [this] {
        // Selecting a row also picks the highlighted tracks as the choice. Clearing the selection
        // leaves the buttons alone, and Save goes grey if that choice is the checked one.
        if (!TrackChoice->selectedItems().isEmpty())
            Highlighted->setChecked(true);
        updateChoice();
    });
    connect(Folder, &QLineEdit::textChanged, this, [this] { updateChoice(); });
    connect(Pattern, &QLineEdit::textChanged, this, [this] { updateChoice(); });
    // Sets the first state of Save, since the widgets were filled before the signals were
    // connected.
    updateChoice();
}

void SaveTracksDialog::updateChoice()
{
    // Asks choice() itself, so Save depends on the same list of tracks the caller will get.
    const bool tracks = !choice().tracks.empty();
    OK->setEnabled(tracks && !Folder->text().trimmed().isEmpty() && !Pattern->text().isEmpty());
}

void SaveTracksDialog::Browse_Click()
{
    QFileDialog dialog(this, "Save Tracks in Folder", Folder->text());
    dialog.setObjectName("SaveTracksFolder");
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Cancelling the folder dialog leaves the text in Folder as it was.
    if (m_dialogs.run(dialog) != QDialog::Accepted)
        return;
    const QStringList chosen = dialog.selectedFiles();
    // setText() emits textChanged, so updateChoice() runs without a call here.
    if (!chosen.isEmpty())
        Folder->setText(chosen.first());
}

ExportChoice SaveTracksDialog::choice() const
{
    ExportChoice chosen;
    if (WholeDisc->isChecked()) {
        chosen.tracks = m_trackNumbers;
    } else if (ProgrammeList->isChecked()) {
        chosen.tracks = m_programme;
    } else {
        // Walks the rows from the top, so the tracks come in list order however they were clicked:
        // with tracks 1, 2, 3 listed, picking the third row and then the first gives 1, 3.
        for (int i = 0; i < TrackChoice->count(); ++i) {
            if (TrackChoice->item(i)->isSelected())
                chosen.tracks.push_back(m_trackNumbers[static_cast<std::size_t>(i)]);
        }
    }
    // Spaces around the folder are dropped, as in the test in updateChoice(); the pattern is
    // passed on as typed.
    chosen.folder = Folder->text().trimmed().toStdString();
    chosen.format = Format->currentIndex() == 1 ? TrackFileFormat::Wav : TrackFileFormat::Flac;
    chosen.pattern = Pattern->text().toStdString();
    return chosen;
}

} // namespace vantrak
