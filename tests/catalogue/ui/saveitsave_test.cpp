/*
 * Drives the catalogue editor's OK and Delete buttons against a catalogue file on disk and checks
 * the bytes left there. A test writes its starting records and settings, opens the editor through
 * the fixture, then types, clicks and reads the file back. The index is loaded at the moment of
 * opening, so the starting records must be written first. A recording host takes the place of the
 * player window and shows what the editor reported: saved texts, index reloads and track lists.
 */
#include "catalogue/catalogueentry.h"
#include "catalogue/catalogueindex.h"
#include "catalogue/ui/editorfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

namespace vantrak {
namespace {

using test::CatalogueDirectoryTest;
using test::Entry;
using test::Int16At;
using test::Int32At;
using test::Padded;
using test::RecordingHost;
using test::RefusedWrites;
using test::TextAt;

class SaveitSaveTest : public CatalogueDirectoryTest {
public:
    void TearDown() override
    {
        // The editor was built from the profile, the index and the services, so it goes before the
        // base class takes down its part.
        editor.reset();
        CatalogueDirectoryTest::TearDown();
    }

    Saveit& open(std::u16string DiscTitle, TrackLines trackList, TrackLines programme)
    {
        profile = std::make_unique<ProfileFile>(SettingsFilePath());
        // The editor is handed this index, so it is loaded before the editor is built and reflects
        // the records on disk at this moment.
        index = LoadCatalogueIndex(directory());
        const SaveitSources sources { *profile, directory(), index, std::move(DiscTitle),
            std::move(trackList), std::move(programme) };
        editor = std::make_unique<Saveit>(s.services(), host, titleEdit, sources);
        editor->show();
        return *editor;
    }
    Saveit& openWithDisc(std::u16string DiscTitle = u"Not Catalogued Yet!")
    {
        // The programme is track 3, then track 1. Being out of disc order, it shows up a save that
        // followed the track list instead.
        return open(std::move(DiscTitle), kTracks, { kTracks[2], kTracks[0] });
    }

    const TrackLines kTracks { u"1   (03:20) Intro", u"2   (04:05)", u"3   (05:10) Finale" };
    RecordingHost host;
    TitleEditState titleEdit;
    CatalogueIndex index;
    std::unique_ptr<ProfileFile> profile;
    // Declared last because members are destroyed in reverse order: the editor goes before the
    // host, index and profile it was built from.
    std::unique_ptr<Saveit> editor;
};

TEST_F(SaveitSaveTest, ANewDiscIsAppendedAsOneRecord)
{
    writeCatalogue({ Entry(u"Older", u"Someone", { 7, 7, 7 }) });
    // The test chooses no category in the editor; the "Jazz" in the record comes from this
    // setting.
    writeSetting("DefCat", "Cat", "4");
    Saveit& e = openWithDisc();
    e.Title->setEditText("Blue Train  ");
    e.Artist->setText("John Coltrane");
    e.RecordCompany->setText("  Blue Note  ");
    e.OK->click();

    const test::Bytes bytes = catalogueBytes();
    ASSERT_EQ(bytes.size(), 2 * kRecordSize);
    // One older record lies in front, so the new one starts here. Within it, thirty track lines of
    // 52 bytes run from 125 to 1685, thirty 16-bit track numbers to 1745, thirty 16-bit positions
    // to 1805, and three 32-bit identity numbers end the record.
    const std::size_t at = kRecordSize;
    EXPECT_EQ(TextAt(bytes, at + 0, 40), Padded("Blue Train", 40));
    EXPECT_EQ(TextAt(bytes, at + 40, 40), Padded("John Coltrane", 40));
    EXPECT_EQ(TextAt(bytes, at + 80, 30), Padded("Blue Note", 30));
    EXPECT_EQ(TextAt(bytes, at + 110, 15), Padded("Jazz", 15));
    EXPECT_EQ(TextAt(bytes, at + 125, 52), Padded("1   (03:20) Intro", 52));
    EXPECT_EQ(TextAt(bytes, at + 125 + 52, 52), Padded("2   (04:05)", 52));
    // The fourth line's field, at 125 + 156 = 281: the disc has three tracks, so it holds blanks.
    EXPECT_EQ(TextAt(bytes, at + 125 + 3 * 52, 52), Padded("", 52));
    // The programme is stored as track numbers, 3 then 1, with 0 in the first unused slot. The
    // positions at 1745 count from 0.
    EXPECT_EQ(Int16At(bytes, at + 1685), 3);
    EXPECT_EQ(Int16At(bytes, at + 1687), 1);
    EXPECT_EQ(Int16At(bytes, at + 1689), 0);
    EXPECT_EQ(Int16At(bytes, at + 1745), 0);
    EXPECT_EQ(Int16At(bytes, at + 1747), 1);
    for (std::size_t j = 0; j < 3; ++j)
        EXPECT_EQ(Int32At(bytes, at + 1805 + 4 * j), host.identity[j]);

    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_EQ(host.identityReads, 1);
    ASSERT_EQ(host.saved.size(), 1u);
    // In the file, typed trailing blanks look the same as padding; the host's copy shows that the
    // title really was trimmed.
    EXPECT_EQ(host.saved[0].DiscTitle, u"Blue Train");
    EXPECT_EQ(host.saved[0].DiscArtist, u"John Coltrane");
    EXPECT_EQ(host.saved[0].DiscRecordCompany, u"Blue Note");
    EXPECT_EQ(host.saved[0].DiscCategory, u"Jazz");
    EXPECT_EQ(host.indexLoads, 1);
    EXPECT_EQ(host.TrackList, kTracks);
    EXPECT_EQ(host.Selected, (TrackLines { kTracks[2], kTracks[0] }));
}

TEST_F(SaveitSaveTest, TheSameTitleAndArtistAreSavedInPlace)
{
    CatalogueEntry old = Entry(u"Blue Train", u"John Coltrane", { 1, 2, 3 });
    // Leftovers in slots the new disc does not fill, as it has three tracks and a programme of
    // two. A save that wrote just the slots in use would leave them behind.
    old.TrackLines[5] = u"6   (01:00) Gone";
    old.ProgrammeTracks[4] = 6;
    old.Category = u"Pop";
    // The first record shares the title but not the artist, so a match on the title alone would
    // overwrite the wrong disc.
    writeCatalogue({ Entry(u"Blue Train", u"Someone Else", { 5, 5, 5 }), old,
        Entry(u"Last", u"X", { 9, 9, 9 }) });
    const test::Bytes before = catalogueBytes();

    Saveit& e = openWithDisc(u"Blue Train");
    // The list chose the first "Blue Train", whose artist is someone else's.
    EXPECT_EQ(e.Artist->text(), "Someone Else");
    // The trailing blank must not keep this artist from matching the second record.
    e.Artist->setText("John Coltrane ");
    e.Categories->setCurrentIndex(7);
    e.OK->click();

    const test::Bytes after = catalogueBytes();
    // Must hold before the comparisons below: std::equal with three iterators reads as many bytes
    // from the second range as the first one has.
    ASSERT_EQ(after.size(), before.size());
    // Only the second record changed.
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + kRecordSize, after.begin()));
    EXPECT_TRUE(std::equal(
        before.begin() + 2 * kRecordSize, before.end(), after.begin() + 2 * kRecordSize));
    const auto saved = DecodeEntry(std::span(after).subspan(kRecordSize).first<kRecordSize>());
    EXPECT_EQ(saved.Title, u"Blue Train" + std::u16string(30, u' '));
    EXPECT_EQ(saved.Category.substr(0, 4), u"Rock");
    EXPECT_EQ(saved.TrackLines[0].substr(0, 17), u"1   (03:20) Intro");
    EXPECT_EQ(saved.TrackLines[5], std::u16string(52, u' '));
    EXPECT_EQ(saved.ProgrammeTracks[4], 0);
    EXPECT_EQ(saved.DiscId, host.identity);
    EXPECT_EQ(host.saved.at(0).DiscCategory, u"Rock");
}

TEST_F(SaveitSaveTest, TextsLongerThanTheirFieldsAreCutAndFoundAgain)
{
    const QString title = "A title of more than forty characters, which is cut";
    // The first round adds the record and the second types the same long title again. It has to be
    // compared in its cut form of 40 characters; compared whole, it would match nothing and the
    // file would grow to two records.
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        Saveit& e = openWithDisc();
        e.Title->setEditText(title);
        e.Artist->setText("Artist");
        e.RecordCompany->setText(QString(40, 'r'));
        e.OK->click();
        EXPECT_EQ(catalogueBytes().size(), kRecordSize);
        // open() replaces the profile and the index, so the editor built from the old ones goes
        // first.
        editor.reset();
    }
    const test::Bytes bytes = catalogueBytes();
    EXPECT_EQ(TextAt(bytes, 0, 40), "A title of more than forty characters, w");
    EXPECT_EQ(TextAt(bytes, 80, 30), std::string(30, 'r'));
    EXPECT_EQ(host.saved.at(1).DiscTitle, u"A title of more than forty characters, w");
}

TEST_F(SaveitSaveTest, AnEmptyTitleAndArtistAreSavedLikeAnyOther)
{
    Saveit& e = openWithDisc();
    e.OK->click();
    const test::Bytes bytes = catalogueBytes();
    ASSERT_EQ(bytes.size(), kRecordSize);
    EXPECT_EQ(TextAt(bytes, 0, 80), std::string(80, ' '));
    // The disc title given to the editor, "Not Catalogued Yet!", is not in the catalogue and does
    // not end up in the saved entry.
    EXPECT_EQ(host.saved.at(0).DiscTitle, u"");
}

TEST_F(SaveitSaveTest, AFailedSaveSaysSoAndChangesNothing)
{
    writeCatalogue({ Entry(u"Old", u"Artist", { 1, 2, 3 }) });
    const test::Bytes before = catalogueBytes();
    Saveit& e = openWithDisc(u"Old");
    e.Title->setEditText("New Title");
    s.boxes.answer(kIdOk);
    {
        // Writes are refused until the closing brace, so the second OK further down can succeed.
        const RefusedWrites refused(directory(), before.size());
        e.OK->click();
    }
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    const auto& box = s.boxes.shown()[0];
    EXPECT_TRUE(box.text.startsWith("Vantrak could not save the catalogue \"CDSAVE.CDP\""))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith("Nothing was changed."));
    EXPECT_EQ(box.style, 16);
    EXPECT_EQ(catalogueBytes(), before);
    // The editor stays open with what the user typed, so the save can be tried again.
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.Title->currentText(), "New Title");
    EXPECT_FALSE(s.pointer.isBusy());
    EXPECT_TRUE(host.saved.empty());
    EXPECT_EQ(host.indexLoads, 0);
    EXPECT_EQ(host.listReplacements, 0);

    e.OK->click();
    // The new title matches no entry, so the retry appends: the old record plus one.
    EXPECT_EQ(CountEntries(directory()), 2);
    EXPECT_FALSE(e.isVisible());
}

TEST_F(SaveitSaveTest, DeleteAsksThenRemovesEveryEntryOfTheTitleAndArtist)
{
    // Records 1 and 3 match in both title and artist. Record 2 differs in the artist and record 4
    // in the title, so both must survive.
    writeCatalogue({ Entry(u"Greatest Hits", u"Queen", { 1, 1, 1 }),
        Entry(u"Greatest Hits", u"ABBA", { 2, 2, 2 }),
        Entry(u"Greatest Hits", u"Queen", { 3, 3, 3 }), Entry(u"Other", u"Queen", { 4, 4, 4 }) });
    const test::Bytes before = catalogueBytes();

    Saveit& e = openWithDisc(u"Greatest Hits");
    s.boxes.answer(kIdNo);
    e.Delete->click();
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].text, "Delete 'Greatest Hits' by 'Queen'?");
    EXPECT_EQ(s.boxes.shown()[0].style, 36);
    EXPECT_EQ(catalogueBytes(), before);
    EXPECT_TRUE(e.isVisible());

    s.boxes.answer(kIdYes);
    e.Delete->click();
    EXPECT_FALSE(e.isVisible());
    const CatalogueIndex left = LoadCatalogueIndex(directory());
    ASSERT_EQ(left.size(), 2u);
    // The index counts from 0 and the survivors keep their order: records 2 and 4 become 0 and 1.
    EXPECT_EQ(left.IndexDiscIds(0), (DiscIdentity { 2, 2, 2 }));
    EXPECT_EQ(left.IndexDiscIds(1), (DiscIdentity { 4, 4, 4 }));
    EXPECT_EQ(host.indexLoads, 1);
    EXPECT_TRUE(host.saved.empty());
    EXPECT_EQ(host.listReplacements, 0);
}

TEST_F(SaveitSaveTest, DeletingTheOnlyEntryLeavesAnEmptyCatalogue)
{
    writeCatalogue({ Entry(u"Only", u"One", { 1, 1, 1 }) });
    Saveit& e = openWithDisc(u"Only");
    s.boxes.answer(kIdYes);
    e.Delete->click();
    // The file stays, with no bytes in it; file_size() would throw if it had been removed.
    EXPECT_EQ(std::filesystem::file_size(catalogue()), 0u);
    EXPECT_TRUE(LoadCatalogueIndex(directory()).empty());
}

} // namespace
} // namespace vantrak
