#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vantrak {

// What the editor and the title dialog share: kept by the editor's owner, so TitleCancelled
// outlives each title dialog.
struct TitleEditState {
    int EditTrackNumber = 0; // the caption's number: the edited line's position + 1
    std::u16string EditTitle; // that line's title, trimmed
    bool TitleCancelled = false; // Cancel sets it, OK clears it; the editor reads it after
};

// The track titles dialog Titles: asks for the title of the highlighted line of the editor's
// AllTracks and writes it into that line and into every line of the same track in
// SelectedTracks. Cancel also unticks the editor's AutoScroll. Created for one opening.
class Titles final : public QDialog {
    Q_OBJECT
public:
    Titles(TitleEditState& state, QListWidget& AllTracks, QListWidget& SelectedTracks,
        QCheckBox& AutoScroll, QWidget* editor);

    void OK_Click();
    void Cancel_Click();

    // The AllTracks line being edited, taken when the dialog opens.
    int EditIndex() const { return m_editIndex; }

    QLabel* Label2 = nullptr;
    QLineEdit* TrackName = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void Form_Load(QWidget* editor);

    TitleEditState& m_state;
    QListWidget& m_allTracks;
    QListWidget& m_selectedTracks;
    QCheckBox& m_autoScroll;
    int m_editIndex = -1;
    QWidget* m_editor = nullptr;
    bool m_placed = false;
};

} // namespace vantrak
