// The catalogue editor's load handler, its commands and what closing it keeps.

#include "catalogue/ui/saveit.h"

#include "catalogue/cataloguefiles.h"
#include "catalogue/editorcategories.h"
#include "catalogue/editormessages.h"
#include "catalogue/editortitlelist.h"
#include "catalogue/entrysearch.h"
#include "catalogue/tracktitles.h"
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
{
    nameControl(this, "Saveit");
    setWindowTitle(QString::fromLatin1(kSaveitCaption));
    createControls();
    layOutControls();
    wireHandlers();
    Form_Load(sources);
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
    m_artistsByPosition.clear();
    if (CountEntries(m_directory) > 0) {
        TitleList list = TitleListOf(sources.index);
        QStringList titles;
        titles.reserve(static_cast<qsizetype>(list.titles.size()));
        for (const std::u16string& title : list.titles)
            titles << toQString(title);
        Title->addItems(titles);
        m_artistsByPosition = std::move(list.ArtistsByPosition);
        if (const auto position = TitlePositionOf(list.titles, sources.DiscTitle)) {
            Title->setCurrentIndex(*position);
            Artist->setText(toQString(m_artistsByPosition[static_cast<std::size_t>(*position)]));
            return;
        }
    }
    // Filling the list chose its first title; the disc in the drive has none of them.
    Title->setCurrentIndex(-1);
    Title->setEditText(QString());
}

void Saveit::loadSelectedRecord()
{
    const int position = Title->currentIndex();
    const std::u16string title = position >= 0 ? Trimmed(toU16(Title->itemText(position))) : u"";
    const auto found = FirstEntryWhere(m_directory,
        [&title](const CatalogueIndexFields& fields) { return Trimmed(fields.Title) == title; });
    if (!found)
        return;
    std::vector<std::u16string> categories;
    for (int i = 0; i < Categories->count(); ++i)
        categories.push_back(toU16(Categories->itemText(i)));
    Categories->setCurrentIndex(CategoryPositionOf(categories, found->entry.Category));
    Categories_Click();
    RecordCompany->setText(toQString(Trimmed(found->entry.RecordCompany)));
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
    const auto found = FirstEntryWhere(m_directory, EntryNames(saving.Title, saving.Artist));
    const DiscIdentity DiscId = m_host.readDiscIdentity();
    CatalogueEntry entry;
    int record = 0;
    if (found) {
        entry = found->entry;
        FillEntry(entry, saving, DiscId);
        record = found->record;
    } else {
        entry = NewEntry(saving, DiscId);
        record = CountEntries(m_directory) + 1;
    }
    if (const auto error = WriteEntry(m_directory, record, entry)) {
        reportFailure(error->message);
        return;
    }
    m_host.showSavedDisc(SavedDiscOf(entry));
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
    const RewriteResult result = RewriteWithout(m_directory, [&named](const CatalogueEntry& entry) {
        return named({ entry.Title, entry.Artist, entry.DiscId });
    });
    if (result.error) {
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
    if (position >= 0 && static_cast<std::size_t>(position) < m_artistsByPosition.size())
        Artist->setText(toQString(m_artistsByPosition[static_cast<std::size_t>(position)]));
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
