/*
 * Checks the catalogue editor as a dialog of its own, with a recording host in place of the main
 * window. The fixture's open() builds it from the settings file, the catalogue index, the disc
 * title and the two track lists; a test then works the controls and reads back the controls, the
 * settings or the catalogue. Settings and catalogue are written before open(), because the editor
 * takes its starting values from them. The pointer is set busy before each opening: showing the
 * editor has to end that, and cancelling has to bring it back.
 */
#include "catalogue/catalogueindex.h"
#include "catalogue/ui/editorfixture.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <fstream>
#include <functional>
#include <memory>

namespace vantrak {
namespace {

using test::CatalogueDirectoryTest;
using test::Entry;
using test::RecordingHost;

// Reads the caption through Qt's property system, so one function serves labels, line edits and
// buttons, which share no base class with text(). A control without that property gives an empty
// string.
QString text(QWidget* control)
{
    return control->property("text").toString();
}

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QStringList itemsOf(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

class SaveitTest : public CatalogueDirectoryTest {
public:
    void SetUp() override
    {
        CatalogueDirectoryTest::SetUp();
        // Fixes the scale, so that stored positions convert to the same pixels on every screen.
        setLogicalDpiForTests(96);
    }
    void TearDown() override
    {
        // The editor goes first, while the host, titleEdit, the profile and the scale it was
        // opened with still exist.
        editor.reset();
        setLogicalDpiForTests(0);
        CatalogueDirectoryTest::TearDown();
    }

    // The returned reference is valid until editor is reset or open() is called again. Tests that
    // open more than once reset editor first, so no earlier dialog outlives the profile and index
    // replaced here. The defaults stand for an uncatalogued disc with no tracks.
    Saveit& open(std::u16string DiscTitle = u"Not Catalogued Yet!", TrackLines trackList = {},
        TrackLines programme = {})
    {
        profile = std::make_unique<ProfileFile>(SettingsFilePath());
        index = LoadCatalogueIndex(directory());
        const SaveitSources sources { *profile, directory(), index, std::move(DiscTitle),
            std::move(trackList), std::move(programme) };
        s.pointer.setBusy(true);
        editor = std::make_unique<Saveit>(s.services(), host, titleEdit, sources);
        editor->show();
        return *editor;
    }

    RecordingHost host;
    TitleEditState titleEdit;
    CatalogueIndex index;
    std::unique_ptr<ProfileFile> profile;
    // Declared last so that it is destroyed first, before the objects it was built from.
    std::unique_ptr<Saveit> editor;
};

TEST_F(SaveitTest, EveryControlCarriesItsNameAndCaption)
{
    Saveit& e = open();
    EXPECT_EQ(e.objectName(), "Saveit");
    EXPECT_EQ(e.windowTitle(), "Save CD Title and Track Selection Information");
    struct Case {
        QWidget* control;
        const char* name;
        // A null caption skips the check, while "" demands an empty text; isNull() tells the two
        // apart.
        QString caption;
    };
    const Case cases[] = {
        { e.Label1, "Label1", "TITLE:" },
        { e.Title, "Title", {} },
        { e.Label2, "Label2", "ARTIST:" },
        { e.Artist, "Artist", "" },
        { e.Label3, "Label3", "ALL TRACKS ON CD:" },
        { e.AllTracks, "AllTracks", {} },
        { e.Label4, "Label4", "SELECTED TRACKS:" },
        { e.SelectedTracks, "SelectedTracks", {} },
        { e.AutoScroll, "AutoScroll", "Au&to-Scroll" },
        { e.Frame1, "Frame1", {} },
        { e.Label5, "Label5", "Categories:" },
        { e.Categories, "Categories", {} },
        { e.Label6, "Label6", "1 User Defined Category:" },
        { e.UD, "UD", "" },
        { e.Apply, "Apply", "&Apply User Category" },
        { e.SetDefault, "SetDefault", "&Default to Blues" },
        { e.Label7, "Label7", "Record Company Label:" },
        { e.RecordCompany, "RecordCompany", "" },
        { e.Delete, "Delete", "&Delete" },
        { e.OK, "OK", "&OK" },
        { e.Cancel, "Cancel", "&Cancel" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->objectName(), c.name);
        EXPECT_EQ(c.control->accessibleDescription(), c.name);
        if (!c.caption.isNull()) {
            EXPECT_EQ(text(c.control), c.caption);
        }
    }
    // A group box has a title and no text property, so text() cannot read it.
    EXPECT_EQ(e.Frame1->title(), "Categories and Record Label Info:");
    EXPECT_EQ(e.Artist->maxLength(), 40);
    EXPECT_EQ(e.UD->maxLength(), 25);
    EXPECT_EQ(e.RecordCompany->maxLength(), 40);
    EXPECT_TRUE(e.Title->isEditable());
    EXPECT_FALSE(e.Categories->isEditable());
    EXPECT_EQ(e.Categories->count(), 10);
    EXPECT_TRUE(e.AutoScroll->isChecked());
    EXPECT_TRUE(e.OK->isDefault());
    EXPECT_FALSE(s.pointer.isBusy());
}

TEST_F(SaveitTest, TheCategoriesComeFromTheSettings)
{
    struct Case {
        const char* name;
        const char* cat; // nullptr: key missing
        const char* ud;
        QString tenth;
        QString box;
        int selected;
    };
    // An index outside 0 to 9, such as 12 or -3, falls back to 0, as does one that is missing or
    // not a number. A name is trimmed; an empty one, or "User Defined" itself, leaves the tenth
    // item as "User Defined" and the box empty.
    const Case cases[] = {
        { "missing_keys", nullptr, nullptr, "User Defined", "", 0 },
        { "first_start", "5", "", "User Defined", "", 5 },
        { "marker_text", "2", "User Defined", "User Defined", "", 2 },
        { "named", "9", "  Gospel ", "Gospel", "Gospel", 9 },
        { "beyond_the_list", "12", "Gospel", "Gospel", "Gospel", 0 },
        { "negative", "-3", "", "User Defined", "", 0 },
        { "not_a_number", "Jazz", "", "User Defined", "", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys of the previous case must go: a null entry writes nothing and would otherwise find
        // the old value.
        QFile::remove(SettingsFilePath());
        if (c.cat)
            writeSetting("DefCat", "Cat", c.cat);
        if (c.ud)
            writeSetting("DefCat", "UD", c.ud);
        Saveit& e = open();
        EXPECT_EQ(itemsOf(e.Categories),
            (QStringList { "Blues", "Classical", "Country", "Heavy Metal", "Jazz", "Pop", "Rap",
                "Rock", "Soul", c.tenth }));
        EXPECT_EQ(e.UD->text(), c.box);
        EXPECT_EQ(e.Categories->currentIndex(), c.selected);
        EXPECT_EQ(e.SetDefault->text(), "&Default to " + e.Categories->itemText(c.selected));
        editor.reset();
    }
}

TEST_F(SaveitTest, TheDiscsEntryIsChosenByItsTitle)
{
    CatalogueEntry first = Entry(u"Greatest Hits", u"Queen", { 1, 1, 1 });
    first.Category = u"Rock";
    first.RecordCompany = u"EMI";
    CatalogueEntry second = Entry(u"Greatest Hits", u"ABBA", { 2, 2, 2 });
    second.Category = u"Pop";
    second.RecordCompany = u"Polar";
    CatalogueEntry third = Entry(u"Blue Train", u"John Coltrane", { 3, 3, 3 });
    third.Category = u"Jazz";
    third.RecordCompany = u"  Blue Note ";
    writeCatalogue({ first, second, third });
    // Index 8 is Soul. It may show only for the disc without an entry; the other cases must take
    // the category from their entry.
    writeSetting("DefCat", "Cat", "8");

    struct Case {
        const char* name;
        std::u16string DiscTitle;
        int position;
        QString title;
        QString artist;
        QString category;
        QString label;
    };
    const Case cases[] = {
        { "single", u"Blue Train", 2, "Blue Train", "John Coltrane", "Jazz", "Blue Note" },
        { "trailing_blanks", u"Blue Train  ", 2, "Blue Train", "John Coltrane", "Jazz",
            "Blue Note" },
        // Two entries of one title: the first one's artist, category and label.
        { "shared_title", u"Greatest Hits", 0, "Greatest Hits", "Queen", "Rock", "EMI" },
        { "not_catalogued", u"Not Catalogued Yet!", -1, "", "", "Soul", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Saveit& e = open(c.DiscTitle);
        EXPECT_EQ(
            itemsOf(e.Title), (QStringList { "Greatest Hits", "Greatest Hits", "Blue Train" }));
        // ABBA's position also gets Queen: entries that share a title take the artist of the first
        // of them.
        EXPECT_EQ(e.ArtistsByPosition(),
            (std::vector<std::u16string> { u"Queen", u"Queen", u"John Coltrane" }));
        EXPECT_EQ(e.Title->currentIndex(), c.position);
        EXPECT_EQ(e.Title->currentText(), c.title);
        EXPECT_EQ(e.Artist->text(), c.artist);
        EXPECT_EQ(e.Categories->currentText(), c.category);
        EXPECT_EQ(e.RecordCompany->text(), c.label);
        editor.reset();
    }
}

// With no title matched, the lookup still finds the entry whose title is empty. Its category and
// label are shown, its artist is not. Without that entry Categories would stand at Blues, the
// default when nothing is set.
TEST_F(SaveitTest, WithNoTitleChosenAnEntryWithoutATitleGivesItsCategoryAndLabel)
{
    CatalogueEntry untitled = Entry(u"", u"Nobody", { 1, 1, 1 });
    untitled.Category = u"Soul";
    untitled.RecordCompany = u"Motown";
    writeCatalogue({ Entry(u"Titled", u"Somebody", { 2, 2, 2 }), untitled });
    Saveit& e = open(u"Not Catalogued Yet!");
    EXPECT_EQ(e.Title->currentIndex(), -1);
    EXPECT_EQ(e.Artist->text(), "");
    EXPECT_EQ(e.Categories->currentText(), "Soul");
    EXPECT_EQ(e.RecordCompany->text(), "Motown");
}

TEST_F(SaveitTest, ChoosingATitleShowsTheArtistOfItsPosition)
{
    writeCatalogue({ Entry(u"Greatest Hits", u"Queen", { 1, 1, 1 }),
        Entry(u"Blue Train", u"John Coltrane", { 3, 3, 3 }),
        Entry(u"Greatest Hits", u"ABBA", { 2, 2, 2 }) });
    Saveit& e = open();
    EXPECT_EQ(e.Artist->text(), "");
    struct Case {
        int position;
        QString artist;
    };
    for (const Case& c :
        { Case { 1, "John Coltrane" }, Case { 2, "Queen" }, Case { 0, "Queen" } }) {
        SCOPED_TRACE(c.position);
        e.Title->setCurrentIndex(c.position);
        // setCurrentIndex() sends no activated(), which Qt keeps for choices made by the user, so
        // the test sends it once the index is in place.
        emit e.Title->activated(c.position);
        EXPECT_EQ(e.Artist->text(), c.artist);
    }
}

TEST_F(SaveitTest, TypingATitleCompletesItFromTheCatalogue)
{
    writeCatalogue({ Entry(u"Greatest Hits", u"Queen", { 1, 1, 1 }),
        Entry(u"Blue Train", u"John Coltrane", { 3, 3, 3 }) });
    Saveit& e = open(u"Greatest Hits");
    e.Title->setEditText(QString());
    QApplication::setActiveWindow(&e);
    e.Title->lineEdit()->setFocus();
    for (const QChar c : QString("blu")) {
        // The key code is counted from 'a', so this works for lower-case letters only: 'b' gives
        // Key_A + 1, which is Key_B.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (c.unicode() - 'a'), Qt::NoModifier, c);
        QApplication::sendEvent(e.Title->lineEdit(), &press);
    }
    // The typed letters keep their case although the match ignores it. The completed rest is
    // selected, so the next key typed replaces it.
    EXPECT_EQ(e.Title->currentText(), "blue Train");
    EXPECT_EQ(e.Title->lineEdit()->selectedText(), "e Train");
}

TEST_F(SaveitTest, AnEmptyCatalogueListsNoTitles)
{
    // A partial record is no entry.
    std::ofstream(catalogue(), std::ios::binary) << std::string(100, 'x');
    Saveit& e = open(u"No CD's Are Catalogued");
    // Neither the 100 loose bytes nor the window's text for an empty catalogue may turn up as a
    // title.
    EXPECT_EQ(e.Title->count(), 0);
    EXPECT_EQ(e.Title->currentText(), "");
    EXPECT_TRUE(e.ArtistsByPosition().empty());
}

TEST_F(SaveitTest, TheListsAreTheWindowsLinesTrimmed)
{
    // 17 characters and 35 blanks fill the stored width of 52.
    const std::u16string stored = u"1   (03:20) Intro" + std::u16string(35, u' ');
    Saveit& e = open(
        u"Not Catalogued Yet!", { stored, u"2   (04:05)" }, { u"  2   (04:05)  ", stored, u" " });
    EXPECT_EQ(itemsOf(e.AllTracks), (QStringList { "1   (03:20) Intro", "2   (04:05)" }));
    // The blank programme line stays as an empty item, so the list keeps its length.
    EXPECT_EQ(itemsOf(e.SelectedTracks), (QStringList { "2   (04:05)", "1   (03:20) Intro", "" }));
}

TEST_F(SaveitTest, ItOpensWhereItWasLastClosed)
{
    writeSetting("SavePosition", "Top", "1500");
    writeSetting("SavePosition", "Left", "3000");
    struct Case {
        const char* name;
        std::function<void(Saveit&)> close;
    };
    const Case cases[] = {
        { "cancel", [](Saveit& e) { e.Cancel->click(); } },
        { "window_close", [](Saveit& e) { e.close(); } },
        { "ok", [](Saveit& e) { e.OK->click(); } },
    };
    // Each pass closes the editor 10 pixels further up and left, so a way of closing that stored
    // nothing would leave the old numbers. After the first pass Top is 90 * 15 = 1350 and Left is
    // 190 * 15 = 2850.
    int shift = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Saveit& e = open();
        // 1500 and 3000 twips are 100 and 200 pixels at 96 dots per inch.
        EXPECT_EQ(e.pos(), QPoint(200 - shift, 100 - shift));
        shift += 10;
        e.move(200 - shift, 100 - shift);
        c.close(e);
        EXPECT_FALSE(e.isVisible());
        // Read before the editor is destroyed: the position has to be written on closing.
        EXPECT_EQ(readSetting("SavePosition", "Top"), QString::number((100 - shift) * 15));
        EXPECT_EQ(readSetting("SavePosition", "Left"), QString::number((200 - shift) * 15));
        editor.reset();
    }
}

TEST_F(SaveitTest, CancelSavesNothingAndLeavesTheHourglass)
{
    struct Case {
        const char* name;
        std::function<void(Saveit&)> cancel;
    };
    const Case cases[] = {
        { "button", [](Saveit& e) { e.Cancel->click(); } },
        { "escape",
            [](Saveit& e) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&e, &escape);
            } },
        { "window_close", [](Saveit& e) { e.close(); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Saveit& e = open(u"Not Catalogued Yet!", { u"1   (03:20)" });
        // A title is typed so that there would be something to save.
        e.Title->setEditText("Something");
        c.cancel(e);
        EXPECT_FALSE(e.isVisible());
        EXPECT_EQ(e.result(), QDialog::Rejected);
        EXPECT_TRUE(s.pointer.isBusy());
        EXPECT_EQ(CountEntries(directory()), 0);
        EXPECT_EQ(host.listReplacements, 0);
        EXPECT_EQ(host.identityReads, 0);
        editor.reset();
    }
}

TEST_F(SaveitTest, ApplyNamesTheTenthCategory)
{
    struct Case {
        const char* name;
        const char* setting;
        QString typed;
        std::vector<int> answers; // to each box in turn
        std::vector<QString> boxes;
        QString tenth;
        QString stored; // "DefCat"/"UD" afterwards
    };
    // The typed name is trimmed before it is compared and stored. One equal to the current tenth
    // item only brings a notice. An empty name differs from "User Defined", so it is asked about
    // and, on Yes, stored as empty.
    const Case cases[] = {
        { "already_defined", "Gospel", " Gospel ", { kIdOk },
            { "'Gospel' is already the user defined category!\n\n(It's the last item on the "
              "list!)" },
            "Gospel", "Gospel" },
        { "new_name_no", "Gospel", "Big Band", { kIdNo },
            { "Replace the 10th item in the category list with: 'Big Band'?" }, "Gospel",
            "Gospel" },
        { "new_name_yes", "Gospel", "  Big Band ", { kIdYes },
            { "Replace the 10th item in the category list with: 'Big Band'?" }, "Big Band",
            "Big Band" },
        { "empty_yes", "", "", { kIdYes },
            { "Replace the 10th item in the category list with: ''?" }, "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSetting("DefCat", "UD", c.setting);
        writeSetting("DefCat", "Cat", "3");
        Saveit& e = open();
        e.UD->setText(c.typed);
        s.boxes.clear();
        for (const int answer : c.answers)
            s.boxes.answer(answer);
        e.Apply->click();
        ASSERT_EQ(s.boxes.shown().size(), c.boxes.size());
        for (std::size_t i = 0; i < c.boxes.size(); ++i)
            EXPECT_EQ(s.boxes.shown()[i].text, c.boxes[i]);
        EXPECT_EQ(e.Categories->itemText(9), c.tenth);
        EXPECT_EQ(readSetting("DefCat", "UD"), c.stored);
        const bool replaced = c.answers.back() == kIdYes;
        // Yes selects the new tenth item, index 9; otherwise the choice stays at 3, the stored
        // default.
        EXPECT_EQ(e.Categories->currentIndex(), replaced ? 9 : 3);
        EXPECT_EQ(e.SetDefault->text(), "&Default to " + e.Categories->currentText());
        EXPECT_TRUE(e.isVisible());
        editor.reset();
    }
    // The empty name stored last shows as "User Defined" the next time.
    EXPECT_EQ(open().Categories->itemText(9), "User Defined");
}

// The index stays 9, and Qt signals no index change for that. The button text must therefore
// follow the renaming by another way than a changed selection.
TEST_F(SaveitTest, ApplyWhenTheTenthIsAlreadySelectedRenamesTheDefaultButton)
{
    writeSetting("DefCat", "Cat", "9");
    Saveit& e = open();
    EXPECT_EQ(e.SetDefault->text(), "&Default to User Defined");
    e.UD->setText("Gospel");
    s.boxes.answer(kIdYes);
    e.Apply->click();
    EXPECT_EQ(e.SetDefault->text(), "&Default to Gospel");
}

TEST_F(SaveitTest, SetDefaultStoresTheChosenCategoryAndStaysOpen)
{
    Saveit& e = open();
    e.Categories->setCurrentIndex(4);
    EXPECT_EQ(e.SetDefault->text(), "&Default to Jazz");
    // Choosing a category only renames the button; the setting is written by the click.
    // "<missing>" is what readSetting() gives for an absent key.
    EXPECT_EQ(readSetting("DefCat", "Cat"), "<missing>");
    e.SetDefault->click();
    EXPECT_EQ(readSetting("DefCat", "Cat"), "4");
    EXPECT_TRUE(e.isVisible());
    editor.reset();
    EXPECT_EQ(open().Categories->currentText(), "Jazz");
}

TEST_F(SaveitTest, TheTextBoxesSelectTheirWholeTextOnFocus)
{
    Saveit& e = open();
    e.Title->setEditText("Title text");
    e.Artist->setText("Artist text");
    e.RecordCompany->setText("Label text");
    e.UD->setText("Category text");
    e.activateWindow();
    QApplication::setActiveWindow(&e);
    struct Case {
        const char* name;
        // For the title, focus is given to the combo box while the text and selection are in its
        // line edit, hence two pointers.
        QWidget* focused;
        QLineEdit* box;
    };
    const Case cases[] = {
        { "Title", e.Title, e.Title->lineEdit() },
        { "Artist", e.Artist, e.Artist },
        { "RecordCompany", e.RecordCompany, e.RecordCompany },
        { "UD", e.UD, e.UD },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A control that already has focus gets no focus event, so focus is first moved away.
        // Clearing the selection and placing the cursor then rules out a selection left over from
        // before.
        e.OK->setFocus(Qt::OtherFocusReason);
        c.box->deselect();
        c.box->setCursorPosition(2);
        // A line edit selects its text by itself when reached with the Tab key. With
        // OtherFocusReason it does not, so the selection must come from the editor.
        c.focused->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(c.box->hasFocus());
        EXPECT_EQ(c.box->selectedText(), c.box->text());
    }
}

} // namespace
} // namespace vantrak
