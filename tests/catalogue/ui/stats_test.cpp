/*
 * Checks the texts, placing and opening of the disc and player statistics window. The first test
 * builds the window directly from its texts; the others start the main window with a disc and open
 * the statistics from there. A scripted handler runs while the dialog is open, copies its labels
 * and position into the fixture and closes it, so the checks work on the copies afterwards.
 * Settings the main window reads at its start must be written before startWithDisc(); later
 * changes are made on the running window itself.
 */
#include "catalogue/ui/stats.h"
#include "catalogue/ui/windowfixture.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/twips.h"
#include "player/ui/soundbar.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace vantrak {
namespace {

using test::EditorWindow;

TEST(Stats, EveryLabelCarriesItsNameAndCaption)
{
    RecordingBusyPointer pointer;
    // Set busy beforehand, so the check below proves that building the window is what clears it.
    pointer.setBusy(true);
    StatsTexts texts;
    texts.caption = u"Stats on... Disc";
    STATS stats(texts, pointer);
    EXPECT_FALSE(pointer.isBusy());
    EXPECT_EQ(stats.objectName(), "STATS");
    EXPECT_EQ(stats.windowTitle(), "Stats on... Disc");
    // Holds plain QWidget pointers so that labels and the button fit one table; the caption is
    // then read through the "text" property, which QLabel and QPushButton both have.
    struct Case {
        QWidget* control;
        const char* name;
        const char* caption;
    };
    const Case cases[] = {
        { stats.Label1, "Label1", "TITLE:" },
        { stats.Label2, "Label2", "ARTIST:" },
        { stats.Label3, "Label3", "LABEL:" },
        { stats.Label4, "Label4", "CATEGORY:" },
        { stats.Label6, "Label6", "TOTAL TRACKS:" },
        { stats.Label5, "Label5", "TOTAL PLAY TIME:" },
        { stats.Label7, "Label7", "SPECIFIC TRACKS:" },
        { stats.lab1, "lab1", "RANDOM TRACKS:" },
        { stats.Label8, "Label8", "Player Settings:" },
        { stats.Label9, "Label9", "Time Display Mode:" },
        { stats.Label10, "Label10", "Suppress Messages on Cat/Flush/Standby:" },
        { stats.Label11, "Label11", "Auto-Close Selection Window on Play:" },
        { stats.Label12, "Label12", "Scan Lock Interval (in Secs.)" },
        { stats.Label13, "Label13", "Seek Burst Setting:" },
        { stats.Label14, "Label14", "Player Sensitivity Setting:" },
        { stats.OK, "OK", "C&lose" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->objectName(), c.name);
        EXPECT_EQ(c.control->accessibleDescription(), c.name);
        EXPECT_EQ(c.control->property("text").toString(), c.caption);
    }
    for (QWidget* line : { stats.Line1, stats.Line2, stats.Line3 })
        EXPECT_FALSE(line->objectName().isEmpty());
}

class StatsWindowTest : public EditorWindow {
public:
    // Opens the stats window from CDisk and keeps a copy of what it showed.
    void openStats()
    {
        // The script has to be in place before the click, as it is what closes the dialog. The
        // cast relies on "STATS" being the name of a STATS window.
        s.dialogs.script("STATS", [this](QDialog& dialog) {
            auto& stats = static_cast<STATS&>(dialog);
            // Drops the texts of an earlier opening. If the window does not open, this does not
            // run and the earlier texts remain.
            shown.clear();
            shown["caption"] = stats.windowTitle();
            for (QLabel* label :
                { stats.Title, stats.Artist, stats.RLabel, stats.Category, stats.TotalTracks,
                    stats.TotalTime, stats.TotalSelected, stats.RandomTracks, stats.Elapsed,
                    stats.SM, stats.Sensi, stats.SBurst, stats.AutoClose, stats.scanlock })
                shown[label->objectName()] = label->text();
            // Taken while the window is still open, before the click on OK closes it.
            place = stats.frameGeometry();
            stats.OK->click();
            EXPECT_FALSE(stats.isVisible());
        });
        emit music->CDisk->clicked();
    }

    // Keyed by object name, plus "caption" for the window title. Reading a missing key with []
    // adds it with an empty text, so a misspelt name looks like an empty label.
    std::map<QString, QString> shown;
    QRect place;
};

TEST_F(StatsWindowTest, AnUncataloguedDiscAndThePlayerSettings)
{
    // These are written before the window starts, and 4700 comes out as 5 in the scan lock line.
    // Nothing is written for message suppression, so "SM" shows its default, "Off".
    writeSetting("Scanning", "Length", "4700");
    writeSetting("Timing", "Sensitivity", "450");
    writeSetting("Timing", "Sensitivity 2", "1200");
    writeSetting("Position", "Elapsed", "3");
    writeSetting("Timing", "SeekBurst", "-1");
    writeSetting("Position", "AutoClose", "-1");
    startWithDisc(test::DiscA());
    // Lines put in by hand: the counts follow the two lists, 2 and 3, while the total time stays
    // the disc's 16:30 and not the 07:25 these two add up to.
    music->Selected->addItems({ "1   (03:20)", "2   (04:05)" });
    music->RandomTracks->addItems({ "5   (06:01)", "1   (03:20)", "3   (05:10)" });
    openStats();
    const std::map<QString, QString> expected {
        { "caption", "Stats on... No CD's Are Catalogued" },
        { "Title", "No CD's Are Catalogued" },
        { "Artist", " " },
        { "RLabel", "" },
        { "Category", "" },
        { "TotalTracks", "5" },
        { "TotalTime", "16:30" },
        { "TotalSelected", "2" },
        { "RandomTracks", "3" },
        { "Elapsed", "Remaining Time Overall" },
        { "SM", "Off" },
        { "Sensi", "Default Medium" },
        { "SBurst", "On" },
        { "AutoClose", "On" },
        { "scanlock", "5" },
    };
    // Compares the whole map, so a label that is collected but not listed above fails the test
    // too.
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(s.pointer.isBusy());
}

TEST_F(StatsWindowTest, ACataloguedDiscShowsItsEntry)
{
    startWithDisc(test::DiscA());
    // The editor is given no category below; "Jazz" comes from this default.
    writeSetting("DefCat", "Cat", "4");
    catalogue([](Saveit& e) {
        e.Title->setEditText("Blue Train");
        e.Artist->setText("John Coltrane");
        // The blanks around the label are trimmed on saving, so the statistics show "Blue Note".
        e.RecordCompany->setText(" Blue Note ");
        e.OK->click();
    });
    openStats();
    EXPECT_EQ(shown["caption"], "Stats on... Blue Train");
    EXPECT_EQ(shown["Title"], "Blue Train");
    EXPECT_EQ(shown["Artist"], "John Coltrane");
    EXPECT_EQ(shown["RLabel"], "Blue Note");
    EXPECT_EQ(shown["Category"], "Jazz");
}

// The artist line and the total time are written by the catalogue, the transport and the
// tick; whoever wrote them last, the stats show what the window shows.
TEST_F(StatsWindowTest, TheArtistAndTotalTimeAreTheOnesShownWhoeverWroteThem)
{
    // Written before the start, so that the disc is recognised as soon as the window comes up.
    writeCatalogue({ test::EntryFor(u"Disc A", u"Band", test::DiscA()) });
    startWithDisc(test::DiscA());
    run(3000);
    struct Step {
        const char* name;
        std::function<void()> act;
        QString artistLine;
        QString totalTime;
        QString statsArtist;
    };
    // The steps build on one another and must stay in this order: the disc put in by the third is
    // the one the fourth takes out. The statistics drop the "by " of a catalogued artist, so "by
    // Band" becomes "Band", while "Artist Unknown" has no such prefix and stays whole.
    const Step steps[] = {
        { "catalogued_disc", [] {}, "by Band", "16:30", "Band" },
        { "ejected_by_the_button",
            [this] {
                music->Sound->press(SoundBar::Button::Eject);
                run(3000);
            },
            "", "", "" },
        { "uncatalogued_disc", [this] { insertDisc(test::DiscUnknown()); }, "Artist Unknown", "11:50",
            "Artist Unknown" },
        // Out of the drive behind the window's back: the tick clears the artist line, and the
        // total stays as it was.
        { "taken_out_by_the_drive",
            [this] {
                drive->eject();
                run(3000);
            },
            "", "11:50", "" },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        // Stops the test when the window is not in the expected state, since the later steps start
        // from it.
        ASSERT_EQ(music->ArtistName->text(), step.artistLine);
        ASSERT_EQ(music->TotalTime->text(), step.totalTime);
        // The model has to agree with the labels, or the statistics could show something other
        // than the window does.
        EXPECT_EQ(music->model().artistName(), step.artistLine);
        EXPECT_EQ(music->model().totalTime(), step.totalTime);
        openStats();
        EXPECT_EQ(shown["Artist"], step.statsArtist);
        EXPECT_EQ(shown["TotalTime"], step.totalTime);
    }
}

TEST_F(StatsWindowTest, TheScanLockValue)
{
    struct Case {
        const char* setting;
        QString shown;
    };
    // The stored value is divided by 940 and rounded, with halves going to the even number: 4700 /
    // 940 = 5, 1410 / 940 = 1.5 gives 2, and 2350 / 940 = 2.5 also gives 2. Rounding halves up
    // would give 3 for the last one.
    const Case cases[] = { { "4700", "5" }, { "9400", "10" }, { "14100", "15" }, { "", "0" },
        { "2820", "3" }, { "1410", "2" }, { "2350", "2" } };
    startWithDisc(test::DiscA());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        // Set on the running window, so one start serves the whole table. std::atol() turns the
        // empty text into 0.
        music->options().ScanLockInterval = std::atol(c.setting);
        openStats();
        EXPECT_EQ(shown["scanlock"], c.shown);
    }
}

// The two window options are shown as the window holds them, not as their check marks say.
TEST_F(StatsWindowTest, TheWindowOptionsAsTheWindowHoldsThem)
{
    startWithDisc(test::DiscA());
    for (const bool on : { true, false }) {
        SCOPED_TRACE(on ? "suppress_on" : "auto_close_on");
        // The two options get opposite values, so mixing them up would show.
        music->options().SuppressMessages = on;
        music->options().AutoCloseOnPlay = !on;
        // The check marks are set against the options. setChecked() emits toggled() but not
        // triggered(), so it does not act like a user choosing the menu item.
        music->menus.DoSuppress->setChecked(!on);
        music->menus.DoAutoClose->setChecked(on);
        openStats();
        EXPECT_EQ(shown["SM"], on ? "On" : "Off");
        EXPECT_EQ(shown["AutoClose"], on ? "Off" : "On");
    }
}

TEST_F(StatsWindowTest, TheSensitivityPairAsTheWindowHoldsIt)
{
    // A pair that matches no preset, unlike the 450 and 1200 that read as "Default Medium" in the
    // earlier test.
    writeSetting("Timing", "Sensitivity", "300");
    writeSetting("Timing", "Sensitivity 2", "900");
    startWithDisc(test::DiscA());
    openStats();
    EXPECT_EQ(shown["Sensi"], "User Defined");
    // Set by hand to exactly the Low pair.
    music->Timer1->setInterval(750);
    // The pair is read from the running timer and the sound bar, not from the settings file, which
    // still says 300 and 900.
    music->Sound->setUpdateInterval(1950);
    openStats();
    EXPECT_EQ(shown["Sensi"], "Default Low");
    // One millisecond off in one half of the pair is enough to lose the preset's name: the match
    // is exact and needs both values.
    music->Sound->setUpdateInterval(1951);
    openStats();
    EXPECT_EQ(shown["Sensi"], "User Defined");
}

TEST_F(StatsWindowTest, ItSitsCentredJustAboveTheWindowsBottom)
{
    // Fixes the resolution so that the twips conversion is known: 1440 twips make an inch, so 50
    // twips are 50 * 96 / 1440 = 3.33, cut to 3 pixels.
    setLogicalDpiForTests(96);
    startWithDisc(test::DiscA());
    music->move(120, 60);
    openStats();
    setLogicalDpiForTests(0);
    const QRect window = music->frameGeometry();
    // Each width is halved separately, and this matters for odd sizes: 100 and 51 give 50 - 25 =
    // 25, whereas (100 - 51) / 2 would give 24.
    EXPECT_EQ(place.left(), window.left() + window.width() / 2 - place.width() / 2);
    // 50 twips are 3 pixels here.
    EXPECT_EQ(place.top(), window.top() + window.height() - place.height() - 3);
}

TEST_F(StatsWindowTest, TheMenuItemOpensItAndStandbyKeepsItShut)
{
    startWithDisc(test::DiscA());
    EXPECT_TRUE(music->menus.DoShowStats->isEnabled());
    s.dialogs.script("STATS", [](QDialog& dialog) { static_cast<STATS&>(dialog).OK->click(); });
    music->menus.DoShowStats->trigger();
    EXPECT_EQ(s.dialogs.opened().size(), 1u);

    // In standby neither the CDisk click nor the menu item may open the window, so the count stays
    // at the 1 from before, and the refused attempts must not leave the pointer busy.
    music->player().StandbyActive = true;
    emit music->CDisk->clicked();
    music->menus.DoShowStats->trigger();
    EXPECT_EQ(s.dialogs.opened().size(), 1u);
    EXPECT_FALSE(s.pointer.isBusy());
}

} // namespace
} // namespace vantrak
