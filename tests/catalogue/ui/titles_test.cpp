/*
 * Drives the catalogue editor's track list and checks what its title dialog does to the track
 * lines. A test opens a Saveit over made-up lines, queues answers with answerTitle and sends a
 * double click; the editor then shows Titles, the queued answer types a title or cancels, and the
 * test reads the lists back. Editor and dialog share titleEdit, which carries the track number,
 * the title and the cancelled flag. Answers must be queued before the double click, because the
 * dialogs run inside it.
 */
#include "catalogue/catalogueindex.h"
#include "catalogue/ui/editorfixture.h"
#include "programming/tracklines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

namespace vantrak {
namespace {

using test::CatalogueDirectoryTest;
using test::RecordingHost;

QStringList itemsOf(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Track n lasts 100 + n seconds, so no two lines show the same time: track 1 takes 101 seconds and
// reads (01:41), track 10 takes 110 and reads (01:50).
TrackLines twelveTracks()
{
    TrackLines lines;
    for (int track = 1; track <= 12; ++track)
        lines.push_back(MakeTrackLine(track, 100L + track));
    return lines;
}

// The editor on a disc, with the title dialog scripted as the user answers it.
class TitlesTest : public CatalogueDirectoryTest {
public:
    void TearDown() override
    {
        // The editor was built on the base fixture's services, so it has to go before the base
        // class tears down.
        editor.reset();
        CatalogueDirectoryTest::TearDown();
    }

    // Replacing profile destroys the ProfileFile an earlier editor was built with, so a test that
    // opens more than one editor resets the old one first.
    Saveit& open(TrackLines trackList, TrackLines programme = {})
    {
        profile = std::make_unique<ProfileFile>(SettingsFilePath());
        const SaveitSources sources { *profile, directory(), index, u"Not Catalogued Yet!",
            std::move(trackList), std::move(programme) };
        editor = std::make_unique<Saveit>(s.services(), host, titleEdit, sources);
        editor->show();
        return *editor;
    }

    // The next title dialog: checks its caption and starting text, then types `name` and
    // presses OK, or Cancel when `name` is null.
    void answerTitle(QString caption, QString shown, QString name)
    {
        // The strings are captured by value because the script runs later, after answerTitle has
        // returned. Calls queue up: with two answers waiting, the first dialog takes the first and
        // the next dialog the second.
        s.dialogs.script("Titles", [=, this](QDialog& dialog) {
            auto& titles = static_cast<Titles&>(dialog);
            captions.push_back(titles.windowTitle());
            EXPECT_EQ(titles.windowTitle(), caption);
            EXPECT_EQ(titles.TrackName->text(), shown);
            // The old title must come up fully selected, so that typing replaces it; with no title
            // both strings are empty.
            EXPECT_EQ(titles.TrackName->selectedText(), shown);
            // Null and empty differ: QString() cancels, while "" is a real answer that clears the
            // title and presses OK.
            if (name.isNull()) {
                if (cancelWithEscape) {
                    // Typed into the title box, as the user does; the box passes it on.
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(titles.TrackName, &escape);
                } else
                    titles.Cancel->click();
                return;
            }
            titles.TrackName->setText(name);
            titles.OK->click();
        });
    }

    void doubleClick(int row)
    {
        // Emitting the signal by hand does not move the current row as a real click would, so the
        // row is set first. The dialogs have been answered when the emit returns, which lets a
        // test read the lists straight away.
        editor->AllTracks->setCurrentRow(row);
        emit editor->AllTracks->itemDoubleClicked(editor->AllTracks->item(row));
    }

    RecordingHost host;
    TitleEditState titleEdit;
    CatalogueIndex index;
    std::unique_ptr<ProfileFile> profile;
    std::unique_ptr<Saveit> editor;
    // Captions of the dialogs shown, in order, which tells a test which tracks were asked for and
    // how often.
    QStringList captions;
    bool cancelWithEscape = false; // a null answer presses Escape instead of Cancel
};

TEST_F(TitlesTest, TheDialogCarriesItsNamesAndLimits)
{
    Saveit& e = open({ u"1   (03:00) Old" });
    // The only line in the list is track 1, so a caption with 7 proves that the dialog takes the
    // number from titleEdit and not from the current line.
    titleEdit.EditTrackNumber = 7;
    titleEdit.EditTitle = u"Old";
    e.AllTracks->setCurrentRow(0);
    Titles titles(titleEdit, *e.AllTracks, *e.SelectedTracks, *e.AutoScroll, &e);
    EXPECT_EQ(titles.objectName(), "Titles");
    EXPECT_EQ(titles.windowTitle(), "Title for Track 7");
    struct Case {
        QWidget* control;
        const char* name;
        QString caption;
    };
    const Case cases[] = {
        { titles.Label2, "Label2", "Track Name:" },
        { titles.TrackName, "TrackName", "Old" },
        { titles.OK, "OK", "&OK" },
        { titles.Cancel, "Cancel", "&Cancel" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->objectName(), c.name);
        EXPECT_EQ(c.control->accessibleDescription(), c.name);
        // Label, line edit and button each have a Qt property called text, so one table can check
        // them through plain QWidget pointers.
        EXPECT_EQ(c.control->property("text").toString(), c.caption);
    }
    EXPECT_TRUE(titles.OK->isDefault());
    EXPECT_EQ(titles.EditIndex(), 0);
    // No more than forty characters go in.
    titles.TrackName->setText(QString(45, 'n'));
    EXPECT_EQ(titles.TrackName->text(), QString(40, 'n'));
}

TEST_F(TitlesTest, ItOpensCentredOnTheEditor)
{
    Saveit& e = open({ u"1   (03:00)" });
    e.setGeometry(100, 80, 600, 400);
    e.AllTracks->setCurrentRow(0);
    Titles titles(titleEdit, *e.AllTracks, *e.SelectedTracks, *e.AutoScroll, &e);
    titles.show();
    const QRect editor = e.frameGeometry();
    const QRect own = titles.frameGeometry();
    // Each width is halved on its own, and the rounding matters: with an editor 600 wide at 100
    // and a dialog 301 wide, this gives 100 + 300 - 150 = 250, whereas halving the difference
    // would give 249.
    EXPECT_EQ(own.left(), editor.left() + editor.width() / 2 - own.width() / 2);
    EXPECT_EQ(own.top(), editor.top() + editor.height() / 2 - own.height() / 2);
}

TEST_F(TitlesTest, ATitleGoesIntoTheLineAndEveryProgrammeLineOfTheTrack)
{
    const QString forty(40, 't');
    struct Case {
        const char* name;
        std::u16string line;
        QString shown;
        QString typed;
        QString result;
    };
    // Blanks around a typed title are dropped, so "  New  " goes in as "New", and an emptied title
    // leaves the line ending in the blank after the time. The last case starts from a full line to
    // see that forty characters are read back uncut.
    const Case cases[] = {
        { "untitled", u"2   (04:05)", "", "Take Five", "2   (04:05) Take Five" },
        { "retitled", u"2   (04:05) Old Name", "Old Name", "  New  ", "2   (04:05) New" },
        { "emptied", u"2   (04:05) Old Name", "Old Name", "", "2   (04:05) " },
        { "forty_characters", u"2   (04:05)", "", forty, "2   (04:05) " + forty },
        { "forty_read_back", u"2   (04:05) " + forty.toStdU16String(), forty, forty,
            "2   (04:05) " + forty },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Track 2 stands three times in the programme with track 1 in between, so stopping at the
        // first match or writing to every line would show.
        Saveit& e = open(
            { u"1   (03:00)", c.line, u"3   (05:00)" }, { c.line, u"1   (03:00)", c.line, c.line });
        // With AutoScroll on, OK would move on to track 3 and need a second answer.
        e.AutoScroll->setChecked(false);
        answerTitle("Title for Track 2", c.shown, c.typed);
        doubleClick(1);
        EXPECT_EQ(itemsOf(e.AllTracks), (QStringList { "1   (03:00)", c.result, "3   (05:00)" }));
        EXPECT_EQ(itemsOf(e.SelectedTracks),
            (QStringList { c.result, "1   (03:00)", c.result, c.result }));
        EXPECT_FALSE(titleEdit.TitleCancelled);
        // Twelve characters precede the title: four for the number, seven for the time and one
        // blank. Forty more make 52.
        EXPECT_LE(e.AllTracks->item(1)->text().size(), 52);
        editor.reset();
    }
}

TEST_F(TitlesTest, TheTenthLineOfATwelveTrackDisc)
{
    // A two-digit number uses up one of the blanks after it, so the title still begins at the
    // thirteenth character. Track 1 is in the programme because its number is also the first digit
    // of 10, and its line must stay untouched.
    Saveit& e = open(twelveTracks(), { u"10  (01:50)", u"1   (01:41)" });
    e.AutoScroll->setChecked(false);
    answerTitle("Title for Track 10", "", "Tenth");
    doubleClick(9);
    EXPECT_EQ(e.AllTracks->item(9)->text(), "10  (01:50) Tenth");
    EXPECT_EQ(itemsOf(e.SelectedTracks), (QStringList { "10  (01:50) Tenth", "1   (01:41)" }));
}

TEST_F(TitlesTest, AutoScrollAsksForEachTrackToTheLast)
{
    Saveit& e = open({ u"1   (03:00)", u"2   (04:00)", u"3   (05:00) Three" });
    EXPECT_TRUE(e.AutoScroll->isChecked());
    answerTitle("Title for Track 2", "", "Two");
    answerTitle("Title for Track 3", "Three", "Drei");
    // The pass runs forward from the clicked line, so starting on row 1 leaves track 1 unasked.
    doubleClick(1);
    EXPECT_EQ(captions, (QStringList { "Title for Track 2", "Title for Track 3" }));
    EXPECT_EQ(itemsOf(e.AllTracks),
        (QStringList { "1   (03:00)", "2   (04:00) Two", "3   (05:00) Drei" }));
    // OK on the last line ends the pass.
    EXPECT_EQ(e.AllTracks->currentRow(), 2);
    EXPECT_TRUE(e.AutoScroll->isChecked());
}

// Escape in the dialog is its Cancel, with everything Cancel does.
TEST_F(TitlesTest, CancelEndsAutoScrollAndUnticksIt)
{
    for (const bool escape : { false, true }) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel button");
        cancelWithEscape = escape;
        // The old editor must be gone before open() replaces the profile; in the first round there
        // is none and the reset does nothing.
        editor.reset();
        captions.clear();
        Saveit& e
            = open({ u"1   (03:00) One", u"2   (04:00)", u"3   (05:00)" }, { u"1   (03:00) One" });
        answerTitle("Title for Track 1", "One", "Uno");
        answerTitle("Title for Track 2", "", QString());
        doubleClick(0);
        EXPECT_EQ(captions, (QStringList { "Title for Track 1", "Title for Track 2" }));
        // Uno was confirmed before the cancel and stays in both lists: cancelling on track 2 ends
        // the pass but takes nothing back.
        EXPECT_EQ(itemsOf(e.AllTracks),
            (QStringList { "1   (03:00) Uno", "2   (04:00)", "3   (05:00)" }));
        EXPECT_EQ(itemsOf(e.SelectedTracks), (QStringList { "1   (03:00) Uno" }));
        EXPECT_FALSE(e.AutoScroll->isChecked());
        // The editor has taken note of the cancel.
        EXPECT_FALSE(titleEdit.TitleCancelled);

        // It stays off: the next title is asked for alone.
        answerTitle("Title for Track 3", "", "Three");
        doubleClick(2);
        EXPECT_EQ(captions.size(), 3);
        EXPECT_EQ(e.AllTracks->item(2)->text(), "3   (05:00) Three");
    }
}

TEST_F(TitlesTest, TheEditedTitlesAreSavedWithTheEntry)
{
    Saveit& e = open({ u"1   (03:00)", u"2   (04:00)" }, { u"2   (04:00)" });
    e.AutoScroll->setChecked(false);
    answerTitle("Title for Track 2", "", "Second");
    doubleClick(1);
    e.Title->setEditText("Disc");
    e.OK->click();
    const auto entry = ReadEntry(directory(), 1);
    // Fatal on purpose, since the entry is dereferenced next.
    ASSERT_TRUE(entry.has_value());
    // TrackLines counts from 0, so [1] is track 2. The twelve characters before the title and the
    // six of Second make the 18 compared; what follows them in the stored line is not looked at.
    EXPECT_EQ(entry->TrackLines[1].substr(0, 18), u"2   (04:00) Second");
    EXPECT_EQ(host.TrackList, (TrackLines { u"1   (03:00)", u"2   (04:00) Second" }));
    EXPECT_EQ(host.Selected, (TrackLines { u"2   (04:00) Second" }));
}

} // namespace
} // namespace vantrak
