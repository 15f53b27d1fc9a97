/*
 * Edits one track title: the dialog notes the highlighted row when it is built, shows the title it
 * was handed, and on OK writes the new one back into the editor's two lists. It works on
 * references to those lists, the check box and the shared state, so they must outlive it. OK and
 * Cancel each record their outcome in the shared state before they end the dialog.
 */
#include "catalogue/ui/titles.h"

#include "catalogue/tracktitles.h"
#include "platform/ui/dialogsupport.h"
#include "programming/tracklines.h"
#include "programming/ui/listlines.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrak {

namespace {

// Writes the lines that differ, so the list keeps its highlighted entry.
void rewriteLines(QListWidget& list, const TrackLines& lines)
{
    // Stops at the shorter of the two, so a row without a line, or a line without a row, is left
    // alone.
    for (int row = 0; row < list.count() && row < static_cast<int>(lines.size()); ++row) {
        const QString text = toQString(lines[static_cast<std::size_t>(row)]);
        if (list.item(row)->text() != text)
            list.item(row)->setText(text);
    }
}

} // namespace

Titles::Titles(TitleEditState& state, QListWidget& AllTracks, QListWidget& SelectedTracks,
    QCheckBox& AutoScroll, QWidget* editor)
    : QDialog(editor)
    , m_state(state)
    , m_allTracks(AllTracks)
    , m_selectedTracks(SelectedTracks)
    , m_autoScroll(AutoScroll)
{
    nameControl(this, "Titles");
    createControls();
    Form_Load(editor);
}

void Titles::createControls()
{
    Label2 = nameControl(new QLabel("Track Name:", this), "Label2");
    TrackName = nameControl(new QLineEdit(this), "TrackName");
    TrackName->setMaxLength(kTrackTitleWidth);
    TrackName->setAccessibleName("Track Name:");
    Label2->setBuddy(TrackName);
    OK = nameControl(new QPushButton("&OK", this), "OK");
    OK->setDefault(true);
    Cancel = nameControl(new QPushButton("&Cancel", this), "Cancel");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Label2);
    column->addWidget(TrackName);
    column->addLayout(buttons);
    // Room for the longest title the field accepts plus four average characters; a title of wide
    // letters can still scroll.
    TrackName->setMinimumWidth(fontMetrics().averageCharWidth() * (kTrackTitleWidth + 4));

    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
}

void Titles::Form_Load(QWidget* editor)
{
    m_editor = editor;
    setWindowTitle(toQString(TitlesCaption(m_state.EditTrackNumber)));
    // Taken once, so a highlight that moves while the dialog is open does not redirect the edit.
    // It is -1 when the list has no current row.
    m_editIndex = m_allTracks.currentRow();
    TrackName->setText(toQString(m_state.EditTitle));
    // With the whole title selected, the first character typed replaces it.
    TrackName->selectAll();
}

void Titles::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_placed || !m_editor)
        return;
    // Centred once it is shown, when the size of its frame is known.
    m_placed = true;
    centreOnWindow(*this, m_editor);
}

void Titles::OK_Click()
{
    // Both lists are copied into plain lines, changed there and written back, so the retitling
    // itself needs no widgets.
    TrackLines all = linesOf(&m_allTracks);
    TrackLines selected = linesOf(&m_selectedTracks);
    RetitleTrack(all, selected, m_editIndex, toU16(TrackName->text()));
    rewriteLines(m_allTracks, all);
    rewriteLines(m_selectedTracks, selected);
    // Stored before accept(), which ends the dialog and emits its signals.
    m_state.TitleCancelled = false;
    accept();
}

void Titles::Cancel_Click()
{
    m_state.TitleCancelled = true;
    m_autoScroll.setChecked(false);
    reject();
}

} // namespace vantrak
