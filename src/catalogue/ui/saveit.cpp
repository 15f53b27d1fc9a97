// The catalogue editor's load handler, its commands and what closing it keeps.

#include "catalogue/ui/saveit.h"

#include "catalogue/cataloguefiles.h"
#include "catalogue/editorcategories.h"
#include "catalogue/editormessages.h"
#include "catalogue/editorsave.h"
#include "catalogue/editortitlelist.h"
#include "catalogue/entrysearch.h"
#include "catalogue/identifydisc.h"
#include "catalogue/tracktitles.h"
#include "catalogue/ui/titlelistmodel.h"
#include "catalogue/ui/titles.h"
#include "platform/profile.h"
#include "platform/trimmed.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/dialogsupport.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/twips.h"
#include "programming/tracklines.h"
#include "programming/ui/listlines.h"
#include "shell/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>

namespace vantrak {

Saveit::Saveit(const Services& services, SaveitHost& host, TitleEditState& titleEdit,
    const SaveitSources& sources, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , m_host(host)
    , m_titleEdit(titleEdit)
    , m_settings(sources.settings)
    , m_directory(sources.directory)
    , m_index(sources.index)
{
    nameControl(this, "Saveit");
    setWindowTitle(QString::fromLatin1(kSaveitCaption));
    createControls();
    layOutControls();
    wireHandlers();
    Form_Load(sources);
}

Saveit::~Saveit()
{
    // The title box's list goes before the box while the dialog is taken down, and the box
    // then tells of a new choice; this dialog is no longer there to take it.
    Title->disconnect(this);
}

void Saveit::Form_Load(const SaveitSources& sources)
{
    move(twipsToPixels(static_cast<double>(ReadNumber(m_settings, kSavePositionLeft))),
        twipsToPixels(static_cast<double>(ReadNumber(m_settings, kSavePositionTop))));
    loadCategories(m_settings);
    loadTitles(sources);
    loadSelectedRecord();
    AllTracks->clear();
    for (const std::u16string& line : sources.TrackList)
        AllTracks->addItem(toQString(Trimmed(line)));
    SelectedTracks->clear();
    for (const std::u16string& line : sources.programme)
        SelectedTracks->addItem(toQString(Trimmed(line)));
    if (sources.disc && IsStandInTitle(sources.DiscTitle))
        fillFromCdText(*sources.disc);
    AutoScroll->setChecked(true);
    m_services.pointer.setBusy(false);
}

void Saveit::loadCategories(const ProfileFile& settings)
{
    const int position = DefaultCategoryPosition(ReadNumber(settings, kDefCatCat));
    Categories->clear();
    for (std::size_t i = 0; i < kCategoryCount; ++i)
        Categories->addItem(QString());
    const UserCategory user = UserCategoryFrom(toU16(ReadKey(settings, kDefCatUD)));
    Categories->setItemText(kUserCategoryPosition, toQString(user.listText));
    UD->setText(toQString(user.boxText));
    for (std::size_t i = 0; i < kFixedCategories.size(); ++i)
        Categories->setItemText(static_cast<int>(i), toQString(kFixedCategories[i]));
    Categories->setCurrentIndex(position);
    Categories_Click();
}

void Saveit::loadTitles(const SaveitSources& sources)
{
    Title->clear();
    // The titles come from the index in memory (a catalogue that cannot be counted lists
    // none; saving then fails with its message); the box shows them through a model of its
    // own, so it needs no item of its own per entry.
    m_titles = new TitleListModel(
        CountEntries(m_directory).value_or(0) > 0 ? TitleListOf(sources.index) : TitleList(), this);
    Title->setModel(m_titles);
    // Choosing the disc's title would have the completer look for it through the list
    // first; it gets the list once the choice is made.
    QCompleter* completer = Title->completer();
    if (completer)
        completer->setModel(nullptr);
    if (const auto position = TitlePositionOf(m_titles->list(), sources.DiscTitle)) {
        Title->setCurrentIndex(*position);
        Artist->setText(
            toQString(m_titles->list().artist(static_cast<std::size_t>(*position)).toU16String()));
    } else {
        // Filling the list chose its first title; the disc in the drive has none of them.
        Title->setCurrentIndex(-1);
        Title->setEditText(QString());
    }
    if (completer)
        completer->setModel(m_titles);
}

void Saveit::loadSelectedRecord()
{
    const int position = Title->currentIndex();
    const std::u16string title = position >= 0 ? Trimmed(toU16(Title->itemText(position))) : u"";
    // A record whose title is the chosen one has it in the index too: its control
    // characters, which the index shows as spaces, would keep it from equalling the title.
    const EntrySearch search = FirstEntryWhere(
        m_directory, m_index,
        [this, &title](std::size_t at) { return m_index.IndexTitles(at).trimmed() == title; },
        [&title](const CatalogueIndexFields& fields) { return Trimmed(fields.Title) == title; });
    // Unreadable or not there: the defaults stay.
    const std::optional<FoundEntry> found = search.value_or(std::nullopt);
    if (!found)
        return;
    std::vector<std::u16string> categories;
    for (int i = 0; i < Categories->count(); ++i)
        categories.push_back(toU16(Categories->itemText(i)));
    Categories->setCurrentIndex(CategoryPositionOf(categories, found->entry.Category));
    Categories_Click();
    RecordCompany->setText(toQString(Trimmed(found->entry.RecordCompany)));
}

std::vector<std::u16string> Saveit::ArtistsByPosition() const
{
    std::vector<std::u16string> artists;
    for (std::size_t position = 0; position < m_titles->list().size(); ++position)
        artists.push_back(m_titles->list().artist(position).toU16String());
    return artists;
}

EditorFields Saveit::fields() const
{
    return { toU16(Title->currentText()), toU16(Artist->text()), toU16(RecordCompany->text()),
        toU16(Categories->currentText()), linesOf(AllTracks), linesOf(SelectedTracks) };
}

void Saveit::OK_Click()
{
    m_services.pointer.setBusy(true);
    const EditorFields saving = fields();
    const EditorSave saved
        = SaveEditorEntry(m_directory, m_index, saving, m_host.readDiscIdentity());
    if (saved.error) {
        // What the main window shows of the catalogue follows the file, whatever it holds.
        if (saved.error->mayHaveChanged)
            m_host.LoadCatalogueIndex();
        reportFailure(saved.error->message);
        return;
    }
    m_host.showSavedDisc(SavedDiscOf(saved.entry));
    m_host.LoadCatalogueIndex();
    m_host.replaceLists(saving.AllTracks, saving.SelectedTracks);
    done(QDialog::Accepted);
}

void Saveit::Cancel_Click()
{
    m_services.pointer.setBusy(true);
    done(QDialog::Rejected);
}

void Saveit::reject()
{
    Cancel_Click();
}

void Saveit::Delete_Click()
{
    const std::u16string title = toU16(Title->currentText());
    const std::u16string artist = toU16(Artist->text());
    if (showMessage(m_services.boxes, DeleteEntryQuestion(title, artist)) != kIdYes)
        return;
    const EntryNames named(title, artist);
    const RewriteResult result = RewriteWithout(
        m_directory, m_index, [&](std::size_t at) { return named.mayBe(m_index, at); }, named);
    if (result.error) {
        if (result.error->mayHaveChanged)
            m_host.LoadCatalogueIndex();
        reportFailure(result.error->message);
        return;
    }
    m_host.LoadCatalogueIndex();
    done(QDialog::Accepted);
}

void Saveit::Apply_Click()
{
    const std::u16string name = toU16(UD->text());
    if (const auto already
        = AlreadyUserCategory(toU16(Categories->itemText(kUserCategoryPosition)), name)) {
        showMessage(m_services.boxes, *already);
        return;
    }
    if (showMessage(m_services.boxes, ReplaceUserCategoryQuestion(name)) != kIdYes)
        return;
    const QString trimmed = toQString(Trimmed(name));
    // The new name shows in the list either way; a settings file that could not be written is
    // left whole, and the category reverts to its saved name at the next start.
    static_cast<void>(WriteKey(m_settings, kDefCatUD, trimmed));
    Categories->setItemText(kUserCategoryPosition, trimmed);
    Categories->setCurrentIndex(kUserCategoryPosition);
    Categories_Click();
}

void Saveit::SetDefault_Click()
{
    // A default that could not be saved only means the editor opens on the old default again.
    static_cast<void>(
        WriteKey(m_settings, kDefCatCat, QString::number(Categories->currentIndex())));
}

void Saveit::Categories_Click()
{
    SetDefault->setText(toQString(DefaultToCaption(toU16(Categories->currentText()))));
}

void Saveit::Title_Click(int position)
{
    if (position >= 0 && static_cast<std::size_t>(position) < m_titles->list().size())
        Artist->setText(
            toQString(m_titles->list().artist(static_cast<std::size_t>(position)).toU16String()));
}

void Saveit::AllTracks_DblClick()
{
    for (;;) {
        const int row = AllTracks->currentRow();
        if (row < 0)
            return;
        m_titleEdit.EditTrackNumber = row + 1;
        m_titleEdit.EditTitle = TitleOf(toU16(AllTracks->item(row)->text()));
        {
            Titles dialog(m_titleEdit, *AllTracks, *SelectedTracks, *AutoScroll, this);
            m_services.dialogs.run(dialog);
        }
        if (m_titleEdit.TitleCancelled) {
            m_titleEdit.TitleCancelled = false;
            return;
        }
        if (!AutoScroll->isChecked() || row + 1 >= AllTracks->count())
            return;
        AllTracks->setCurrentRow(row + 1);
        AllTracks->setFocus();
    }
}

void Saveit::reportFailure(const std::u16string& message)
{
    m_services.pointer.setBusy(false);
    m_services.boxes.show(toQString(message), kMbOk | kMbIconCritical);
}

void Saveit::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void Saveit::Form_Unload()
{
    const ProfileEntry position[] = {
        { QString::fromLatin1(kSavePositionTop.section), QString::fromLatin1(kSavePositionTop.key),
            QString::number(std::lround(pixelsToTwips(pos().y()))) },
        { QString::fromLatin1(kSavePositionLeft.section),
            QString::fromLatin1(kSavePositionLeft.key),
            QString::number(std::lround(pixelsToTwips(pos().x()))) },
    };
    // The editor is closing; a position that could not be saved only means it opens where it
    // opened last time.
    static_cast<void>(m_settings.write(position));
}

} // namespace vantrak
