// The catalogue editor opened from the main window on the simulated drive: what a save, a
// deletion and the track titles change in the catalogue file and in the window.

#include "catalogue/catalogueentry.h"
#include "catalogue/cataloguefiles.h"
#include "catalogue/ui/editorfixture.h"
#include "catalogue/ui/windowfixture.h"
#include "platform/cdwrapper.h"
#include "platform/ui/colors.h"
#include "player/ui/soundbar.h"
#include "programming/ui/trackprogramming.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>

namespace vantrak::test {
namespace {

// Red is the low byte here, so full red and green make yellow; read as red-green-blue the same
// value would be cyan.
constexpr std::uint32_t kYellowTitle = 0x00FFFF;

// Lines built from the drive alone carry no title. Disc A must show exactly these once its entry
// has gone to another disc.
const QStringList kDeviceLinesA { "1   (03:45)", "2   (04:05)", "3   (02:30)", "4   (05:00)",
    "5   (01:10)" };

using EditorSaves = EditorWindow;

// The file is read after each save and compared at byte offsets, so this test also pins the record
// layout: text fields are padded to a fixed width, the programme starts at 1685 and the disc
// identity at 1805. A change to a field's width moves the offsets behind it.
TEST_F(EditorSaves, ANewDiscIsAppendedOnceThenSavedInPlaceAndRecognisedWhenItComesBack)
{
    // Category 7, counted from 0, is Rock. The script below picks no category, so the Rock
    // expected at offset 110 comes from this setting.
    writeSetting("DefCat", "Cat", "7");
    startWithDisc(DiscA());
    run(3000);
    ASSERT_EQ(title(), "No CD's Are Catalogued");
    // Track 3 stands before track 1 so that the numbers stored at 1685 and 1687 show play order,
    // not track order.
    music->Selected->addItems({ "3   (02:30)", "1   (03:45)" });

    catalogue([](Saveit& e) {
        EXPECT_EQ(e.AllTracks->count(), 5);
        EXPECT_EQ(e.SelectedTracks->count(), 2);
        e.Title->setEditText("Disc A");
        e.Artist->setText("Band");
        e.RecordCompany->setText("Label");
        e.OK->click();
    });
    Bytes first = readFile("CDSAVE.CDP");
    ASSERT_EQ(first.size(), kRecordSize);
    EXPECT_EQ(TextAt(first, 0, 40), Padded("Disc A", 40));
    EXPECT_EQ(TextAt(first, 40, 40), Padded("Band", 40));
    EXPECT_EQ(TextAt(first, 80, 30), Padded("Label", 30));
    EXPECT_EQ(TextAt(first, 110, 15), Padded("Rock", 15));
    // The track lines start at 125 and take 52 characters each, so track 5 begins at 125 + 208 =
    // 333.
    EXPECT_EQ(TextAt(first, 125 + 4 * 52, 52), Padded("5   (01:10)", 52));
    EXPECT_EQ(Int16At(first, 1685), 3);
    EXPECT_EQ(Int16At(first, 1687), 1);
    EXPECT_EQ(Int16At(first, 1747), 1);
    const DiscIdentity id = IdentityOf(DiscA());
    for (std::size_t j = 0; j < 3; ++j)
        EXPECT_EQ(Int32At(first, 1805 + 4 * j), id[j]);

    // The window shows the entry at once.
    EXPECT_EQ(title(), "Disc A");
    EXPECT_EQ(titleColor(), kYellowTitle);
    EXPECT_EQ(artist(), "by Band");
    EXPECT_EQ(music->disc().DiscTitle, "Disc A");
    EXPECT_EQ(music->disc().DiscArtist, "Band");
    EXPECT_EQ(music->disc().DiscRecordCompany, "Label");
    EXPECT_EQ(music->disc().DiscCategory, "Rock");
    EXPECT_EQ(music->discCatalogue().index().size(), 1u);
    EXPECT_FALSE(s.pointer.isBusy());

    // Saved again under the same names: the same record, rewritten.
    catalogue([](Saveit& e) {
        // The editor now opens filled from the entry just saved. Title and artist stay untouched,
        // which makes the next save a rewrite instead of an append.
        EXPECT_EQ(e.Title->currentText(), "Disc A");
        EXPECT_EQ(e.Artist->text(), "Band");
        EXPECT_EQ(e.RecordCompany->text(), "Label");
        EXPECT_EQ(e.Categories->currentText(), "Rock");
        e.RecordCompany->setText("Other Label");
        e.SelectedTracks->clear();
        e.OK->click();
    });
    const Bytes second = readFile("CDSAVE.CDP");
    ASSERT_EQ(second.size(), kRecordSize);
    EXPECT_EQ(TextAt(second, 80, 30), Padded("Other Label", 30));
    EXPECT_EQ(Int16At(second, 1685), 0);
    // Nothing else of the record changed.
    for (std::size_t at :
        { std::size_t { 80 }, std::size_t { 1685 }, std::size_t { 1687 }, std::size_t { 1747 } })
        std::copy(second.begin() + static_cast<std::ptrdiff_t>(at),
            second.begin() + static_cast<std::ptrdiff_t>(at + (at == 80 ? 30 : 2)),
            first.begin() + static_cast<std::ptrdiff_t>(at));
    // The loop has copied the fields that may differ from the second save into the first: 30
    // characters at 80 and two bytes at each of the other offsets. Whatever still differs here is
    // something the save should have left alone.
    EXPECT_EQ(second, first);

    // Out and in again: the catalogue knows it now.
    music->Sound->press(SoundBar::Button::Eject);
    run(3000);
    EXPECT_EQ(title(), "");
    insertDisc(DiscA());
    EXPECT_EQ(title(), "Disc A");
    EXPECT_EQ(artist(), "by Band");
}

// An entry is matched by title and artist, not by the disc. Saving disc B as Shared by Band
// therefore replaces the identity in the existing record, and disc A loses its entry.
TEST_F(EditorSaves, AnotherDiscUnderAnExistingTitleAndArtistTakesOverTheEntry)
{
    // The second entry sits behind the one to be rewritten, so a save that wrote past its record
    // would show.
    writeCatalogue(
        { EntryFor(u"Shared", u"Band", DiscA()), EntryFor(u"Other", u"X", DiscUnknown()) });
    const Bytes before = readFile("CDSAVE.CDP");
    startWithDisc(DiscB());
    run(3000);
    ASSERT_EQ(title(), "Not Catalogued Yet!");

    save("Shared", "Band");
    const Bytes after = readFile("CDSAVE.CDP");
    // Equal size means that no record was appended. It must hold before the comparison below,
    // which runs over both buffers by the length of the first.
    ASSERT_EQ(after.size(), before.size());
    const DiscIdentity id = IdentityOf(DiscB());
    for (std::size_t j = 0; j < 3; ++j)
        EXPECT_EQ(Int32At(after, 1805 + 4 * j), id[j]);
    EXPECT_TRUE(std::equal(after.begin() + kRecordSize, after.end(), before.begin() + kRecordSize));
    EXPECT_EQ(title(), "Shared");

    // The first disc is no longer recognised.
    music->Sound->press(SoundBar::Button::Eject);
    run(3000);
    insertDisc(DiscA());
    EXPECT_EQ(title(), "Not Catalogued Yet!");
    EXPECT_EQ(lines(music->TrackList), kDeviceLinesA);
}

// With Random on, a question comes before the editor: should the random list become the programme?
// Yes copies it into Selected and ends in Specific; No keeps Selected and leaves Random on.
TEST_F(EditorSaves, TheRandomListSavedAsTheProgrammeEndsInSpecificMode)
{
    struct Case {
        const char* name;
        int answer;
        QStringList saved; // the programme stored and shown in Selected
        bool specificAfter;
    };
    const Case cases[] = {
        { "yes", kIdYes, { "5   (01:10)", "2   (04:05)", "5   (01:10)" }, true },
        { "no", kIdNo, { "1   (03:45)" }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A catalogue left by the first case would have disc A recognised in the second, and
        // Selected would then start with that entry's programme.
        std::filesystem::remove(cataloguePath());
        startWithDisc(DiscA());
        run(3000);
        music->Selected->addItem("1   (03:45)");
        music->trackProgramming().selection().choose(SelectionOption::Random);
        music->RandomTracks->addItems({ "5   (01:10)", "2   (04:05)", "5   (01:10)" });
        ASSERT_TRUE(music->Random->isChecked());

        QStringList inEditor;
        s.boxes.answer(c.answer); // asked before the notice
        catalogue([&](Saveit& e) {
            for (int row = 0; row < e.SelectedTracks->count(); ++row)
                inEditor << e.SelectedTracks->item(row)->text();
            e.Title->setEditText("Random Disc");
            e.OK->click();
        });
        ASSERT_GE(s.boxes.shown().size(), 2u);
        EXPECT_EQ(s.boxes.shown()[0].text,
            "Do you want these 'Random Selections' to be saved as your seleted tracks?");
        EXPECT_EQ(s.boxes.shown()[0].style, 36);
        EXPECT_EQ(inEditor, c.saved);
        EXPECT_EQ(lines(music->Selected), c.saved);
        const auto entry = ReadEntry(directory(), 1);
        ASSERT_TRUE(entry.has_value());
        // Yes stores 5, 2, 5 and No stores 1 alone; slots behind the last track hold 0.
        EXPECT_EQ(entry->ProgrammeTracks[0], c.saved.size() == 3 ? 5 : 1);
        EXPECT_EQ(entry->ProgrammeTracks[2], c.saved.size() == 3 ? 5 : 0);
        EXPECT_EQ(music->Specific->isChecked(), c.specificAfter);
        EXPECT_EQ(music->Random->isChecked(), !c.specificAfter);
        EXPECT_EQ(music->programme().PlayMode, c.specificAfter ? 1 : 4);
        EXPECT_FALSE(dialogs().SaveRandomAsProgramme);
        // The checks above count the boxes from 0, so the next case must start with an empty list.
        s.boxes.clear();
        music.reset();
    }
}

// The notice has two forms: with Selected empty, a paragraph about missing tracks stands in front
// of the warning; with a track in it, the warning comes alone. SuppressMessages drops the box
// altogether.
TEST_F(EditorSaves, TheNoticeBeforeTheEditor)
{
    const QString warning
        = "PLEASE MAKE SURE YOU ENTER THE TITLE AND THE ARTIST'S NAME OF THE CD IN THE PLAYER "
          "NOW!  Vantrak saves track lengths for later verification, and they MUST MATCH with "
          "this CD!";
    const QString noTracks = "You have not chosen any tracks for this CD yet.  Only the CD title "
                             "and artist name will be saved now, but you can program tracks "
                             "later on!\n\n";
    startWithDisc(DiscA());
    run(3000);
    // Clearing the boxes first lets each step compare the whole list of texts with its own notice.
    // The argument tells catalogue() whether a notice will come.
    const auto openAndCancel = [this](bool notice) {
        s.boxes.clear();
        catalogue([](Saveit& e) { e.Cancel->click(); }, notice);
    };

    openAndCancel(true);
    ASSERT_EQ(boxTexts(), QStringList { noTracks + warning });
    EXPECT_EQ(s.boxes.shown()[0].style, 48);

    music->Selected->addItem("1   (03:45)");
    openAndCancel(true);
    EXPECT_EQ(boxTexts(), QStringList { warning });

    music->options().SuppressMessages = true;
    openAndCancel(false);
    EXPECT_TRUE(boxTexts().isEmpty());
    // Cancel saved nothing and the pointer is normal again.
    EXPECT_EQ(std::filesystem::file_size(cataloguePath()), 0u);
    EXPECT_FALSE(s.pointer.isBusy());
}

// The shortcut is compared as a property of the action, and the action is triggered directly. No
// key event is sent, so keyboard focus plays no part.
TEST_F(EditorSaves, F9AndTheMenuItemOpenTheEditor)
{
    startWithDisc(DiscA());
    run(3000);
    ASSERT_TRUE(music->menus.DoCatalogue->isEnabled());
    EXPECT_EQ(music->menus.DoCatalogue->shortcut(), QKeySequence(Qt::Key_F9));
    s.boxes.answer(kIdOk);
    s.dialogs.script("Saveit", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Save CD Title and Track Selection Information");
    });
    music->menus.DoCatalogue->trigger();
    EXPECT_EQ(s.dialogs.opened(), (std::vector<QString> { "Saveit" }));
}

TEST_F(EditorSaves, DeletingTheOnlyEntryLeavesNothingCatalogued)
{
    writeCatalogue({ EntryFor(u"Disc A", u"Band", DiscA(), {}, { 2 }) });
    startWithDisc(DiscA());
    run(3000);
    ASSERT_EQ(title(), "Disc A");

    catalogue([this](Saveit& e) {
        EXPECT_EQ(e.Title->currentText(), "Disc A");
        EXPECT_EQ(e.Artist->text(), "Band");
        // Queued inside the script, when the notice has already been answered, so the Yes reaches
        // the deletion question.
        s.boxes.answer(kIdYes);
        e.Delete->click();
    });
    EXPECT_EQ(boxTexts().last(), "Delete 'Disc A' by 'Band'?");
    EXPECT_EQ(std::filesystem::file_size(cataloguePath()), 0u);
    EXPECT_TRUE(music->discCatalogue().index().empty());
    // The lines keep the deleted entry until the disc is identified again.
    EXPECT_EQ(title(), "Disc A");
    EXPECT_EQ(artist(), "by Band");

    music->Sound->press(SoundBar::Button::Eject);
    run(3000);
    insertDisc(DiscA());
    // An empty catalogue gives this text; one that holds only other discs gives "Not Catalogued
    // Yet!".
    EXPECT_EQ(title(), "No CD's Are Catalogued");
    EXPECT_EQ(artist().trimmed(), "");
}

// The catalogue already holds another disc, so the file has bytes to damage and the index an entry
// to lose. Both must come through the refused save unchanged.
TEST_F(EditorSaves, AFailedSaveLeavesTheFileAndTheWindowAsTheyWere)
{
    writeCatalogue({ EntryFor(u"Other", u"X", DiscUnknown()) });
    const Bytes before = readFile("CDSAVE.CDP");
    startWithDisc(DiscA());
    run(3000);
    ASSERT_EQ(title(), "Not Catalogued Yet!");
    const QStringList trackList = lines(music->TrackList);

    s.boxes.answer(kIdOk); // the notice
    s.boxes.answer(kIdOk); // the failure
    s.dialogs.script("Saveit", [this](QDialog& dialog) {
        auto& e = static_cast<Saveit&>(dialog);
        e.Title->setEditText("Disc A");
        // Changed only in the editor's list. The comparison of TrackList below shows that the
        // title is not passed on when the save fails.
        e.AllTracks->item(0)->setText("1   (03:45) Retitled");
        // A named object, so the refusal lasts to the end of the script and covers the click on
        // OK. A temporary would be gone before it.
        const RefusedWrites refused(directory(), readFile("CDSAVE.CDP").size());
        e.OK->click();
        EXPECT_TRUE(e.isVisible());
    });
    music->Save->click();

    EXPECT_TRUE(boxTexts().last().endsWith("Nothing was changed."))
        << boxTexts().last().toStdString();
    EXPECT_EQ(s.boxes.shown().back().style, 16);
    EXPECT_EQ(readFile("CDSAVE.CDP"), before);
    EXPECT_EQ(title(), "Not Catalogued Yet!");
    EXPECT_EQ(music->disc().DiscTitle, "Not Catalogued Yet!");
    EXPECT_EQ(lines(music->TrackList), trackList);
    EXPECT_EQ(music->discCatalogue().index().size(), 1u);
    EXPECT_FALSE(s.pointer.isBusy());
}

TEST_F(EditorSaves, TrackTitlesReachTheWindowTheProgrammeAndTheCatalogue)
{
    startWithDisc(DiscA());
    run(3000);
    // Track 2 is in the programme twice, and both lines must get the title.
    music->Selected->addItems({ "2   (04:05)", "1   (03:45)", "2   (04:05)" });
    s.dialogs.script("Titles", [](QDialog& dialog) {
        auto& titles = static_cast<Titles&>(dialog);
        EXPECT_EQ(titles.windowTitle(), "Title for Track 2");
        titles.TrackName->setText("Bravo");
        titles.OK->click();
    });
    // The editor starts with AutoScroll checked, so OK on track 2 leads to a second Titles dialog.
    // This script, used second, cancels it, which ends the run of dialogs and leaves AutoScroll
    // unchecked.
    s.dialogs.script(
        "Titles", [](QDialog& dialog) { static_cast<Titles&>(dialog).Cancel->click(); });
    catalogue([](Saveit& e) {
        // Row 1 is track 2. The signal is emitted by hand, and both Titles dialogs have run by the
        // time the emit returns.
        e.AllTracks->setCurrentRow(1);
        emit e.AllTracks->itemDoubleClicked(e.AllTracks->item(1));
        EXPECT_FALSE(e.AutoScroll->isChecked());
        e.Title->setEditText("Disc A");
        e.OK->click();
    });
    EXPECT_EQ(lines(music->TrackList),
        (QStringList {
            "1   (03:45)", "2   (04:05) Bravo", "3   (02:30)", "4   (05:00)", "5   (01:10)" }));
    EXPECT_EQ(lines(music->Selected),
        (QStringList { "2   (04:05) Bravo", "1   (03:45)", "2   (04:05) Bravo" }));
    const auto entry = ReadEntry(directory(), 1);
    ASSERT_TRUE(entry.has_value());
    // The titled line has 17 characters and is stored with 35 blanks behind it to fill 52.
    EXPECT_EQ(
        entry->TrackLines[1], QString("2   (04:05) Bravo").leftJustified(52).toStdU16String());

    // The next time the disc comes in, its lines carry the title.
    music->Sound->press(SoundBar::Button::Eject);
    run(3000);
    insertDisc(DiscA());
    EXPECT_EQ(lines(music->TrackList)[1], "2   (04:05) Bravo");
}

} // namespace
} // namespace vantrak::test
