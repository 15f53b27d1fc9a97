#include "catalogue/catalogueentry.h"
#include "catalogue/cataloguefiles.h"
#include "catalogue/ui/saveit.h"
#include "platform/trimmed.h"
#include "player/ui/playerrig.h"
#include "programming/tracklines.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vantrak {
namespace {

// A disc whose CD-Text names it: a title longer than the catalogue's 40 characters, a
// performer with a character Windows-1252 has no byte for, and two of its three tracks titled.
DiscContents namedDisc()
{
    return simulatedDisc(
        { { 0, 30, 0, true, "Morning Bells" },
            { 0, 40, 0, true, "\xCE\xA9mega: a title that goes on past forty characters" },
            { 0, 35 } },
        "Vantrak Demo Disc With A Rather Long Title", "Vantrak \xCE\xA9rchestra");
}

QStringList lines(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

class SaveitCdText : public testing::Test {
protected:
    SaveitCdText() { QFile::remove(QDir::current().filePath("CDSAVE.CDP")); }
    ~SaveitCdText() override { QFile::remove(QDir::current().filePath("CDSAVE.CDP")); }

    // Opens the editor from the Catalog button, the notice before it answered.
    void catalogue(PlayerRig& rig, std::function<void(Saveit&)> fill)
    {
        rig.s.boxes.answer(kIdOk);
        rig.s.dialogs.script(
            "Saveit", [fill](QDialog& dialog) { fill(static_cast<Saveit&>(dialog)); });
        rig.music->Save->click();
    }
    int entries() { return CountEntries(std::filesystem::current_path()).value(); }
};

TEST_F(SaveitCdText, ANewDiscsEditorStartsFromItsCdTextAsTypedAndSavesOnlyOnOk)
{
    PlayerRig rig(namedDisc());
    // Track 1 is in the programme, so its programme line takes the title too.
    rig.music->Selected->addItem(rig.music->TrackList->item(0)->text());

    catalogue(rig, [](Saveit& editor) {
        EXPECT_EQ(editor.Title->currentText(), "Vantrak Demo Disc With A Rather Long Tit");
        EXPECT_EQ(editor.Title->currentIndex(), -1);
        EXPECT_EQ(editor.Artist->text(), "Vantrak ?rchestra");
        EXPECT_EQ(lines(editor.AllTracks),
            (QStringList { "1   (00:30) Morning Bells",
                "2   (00:40) ?mega: a title that goes on past forty c", "3   (00:35)" }));
        EXPECT_EQ(lines(editor.SelectedTracks), QStringList { "1   (00:30) Morning Bells" });
        editor.Cancel->click();
    });
    EXPECT_EQ(entries(), 0) << "Cancel saved the CD-Text";

    catalogue(rig, [](Saveit& editor) {
        // The user keeps the CD-Text but for the artist, and saves.
        editor.Artist->setText("Someone Else");
        editor.OK->click();
    });
    ASSERT_EQ(entries(), 1);
    const auto saved = ReadEntry(std::filesystem::current_path(), 1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(RightTrimmed(saved->Title), u"Vantrak Demo Disc With A Rather Long Tit");
    EXPECT_EQ(RightTrimmed(saved->Artist), u"Someone Else");
    EXPECT_EQ(Trimmed(saved->TrackLines[0]), u"1   (00:30) Morning Bells");

    // Catalogued now: the editor shows the entry, not the CD-Text.
    catalogue(rig, [](Saveit& editor) {
        EXPECT_EQ(editor.Title->currentIndex(), 0);
        EXPECT_EQ(editor.Artist->text(), "Someone Else");
        editor.Cancel->click();
    });
}

TEST_F(SaveitCdText, ADiscWithoutCdTextKeepsTheEmptyEditor)
{
    PlayerRig rig(simulatedDisc({ { 0, 30 }, { 0, 40 } }));
    catalogue(rig, [](Saveit& editor) {
        EXPECT_EQ(editor.Title->currentText(), "");
        EXPECT_EQ(editor.Artist->text(), "");
        EXPECT_EQ(lines(editor.AllTracks), (QStringList { "1   (00:30)", "2   (00:40)" }));
        editor.Cancel->click();
    });
}

} // namespace
} // namespace vantrak
