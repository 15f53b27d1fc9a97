// Loading the saved programme of the disc (CD, DoLoad) and Flush, as the user gives them.

#include "catalogue/ui/catalogue_window.h"
#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/picturestrip.h"
#include "player/ui/soundbar.h"
#include "programming/ui/trackprogramming.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace vantrak::test {
namespace {

// The messages are compared whole, so a change of a single character, even one of the double
// blanks, fails a test.
const QString kNotCataloguedMessage
    = "The CD which is playing has not been catalogued yet!  Choose the Catalogue button from "
      "the expanded player window or hit the 'F9' key to save this title!";
const QString kNothingSavedMessage = "Sorry but no CD's have been saved yet!  First make your "
                                     "choices, then 'Catalog' this CD.";
const QString kNothingToFlushMessage
    = "The Player is stopped, positioned at the first track, and no you have not selected any "
      "tracks!  There's nothing to flush!";
const QString kFlushQuestion = "This will STOP THE PLAYER if not already stopped, will "
                               "REPOSITION the heads at TRACK 1, and all Selected Tracks will be "
                               "cleared.  Continue?";

void sendMouse(QWidget* widget, QEvent::Type type)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    // On release the left button is the one that caused the event but is no longer held, so the
    // set of held buttons is empty. A press has it in both places.
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

using LoadProgramme = CatalogueWindow;

TEST_F(LoadProgramme, DoLoadPutsTheSavedProgrammeBackAfterAFlush)
{
    // With this setting Flush does not ask, so the test queues no answer and can expect no boxes
    // at the end.
    writeSetting("Readouts", "Suppress", "-1");
    writeCatalogue({ EntryFor(u"Disc A", u"Band", DiscA(), {}, { 5, 2, 5 }) });
    startWithDisc(DiscA());
    run(1000);
    // The programme that the window loaded by itself at the start is the reference for what the
    // later load must bring back.
    const QStringList saved = lines(music->Selected);
    ASSERT_EQ(saved.size(), 3);
    music->Flush->click();
    ASSERT_TRUE(lines(music->Selected).isEmpty());
    // Disabled by hand, so that finding it enabled below proves that the load switched it on.
    music->PlaySelected->setEnabled(false);

    QAction* load = music->menus.DoLoad;
    EXPECT_EQ(load->shortcut(), QKeySequence(Qt::Key_F8));
    ASSERT_TRUE(load->isEnabled());
    load->trigger();

    EXPECT_EQ(lines(music->Selected), saved);
    EXPECT_TRUE(music->PlaySelected->isEnabled());
    EXPECT_EQ(title(), "Disc A");
    EXPECT_EQ(artist(), "by Band");
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(LoadProgramme, TheCdPictureShowsTheHourglassWhileHeldAndLoadsOnRelease)
{
    writeCatalogue({ EntryFor(u"Disc A", u"Band", DiscA(), {}, { 4 }) });
    startWithDisc(DiscA());
    run(1000);
    // Emptied directly instead of through Flush, which would bring up its question here.
    music->Selected->clear();
    music->OpenSelectionWindow();

    sendMouse(music->CD, QEvent::MouseButtonPress);
    EXPECT_TRUE(s.pointer.isBusy());
    EXPECT_TRUE(lines(music->Selected).isEmpty());
    sendMouse(music->CD, QEvent::MouseButtonRelease);
    EXPECT_FALSE(s.pointer.isBusy());
    EXPECT_EQ(lines(music->Selected).size(), 1);
}

TEST_F(LoadProgramme, IsRefusedForADiscWithoutAnEntry)
{
    const struct {
        const char* name;
        std::vector<CatalogueEntry> catalogue;
        const char* title;
        const QString& message;
    } cases[] = {
        { "not_catalogued", { EntryFor(u"Disc A", u"Band", DiscA(), {}, { 1 }) },
            "Not Catalogued Yet!", kNotCataloguedMessage },
        { "nothing_catalogued", {}, "No CD's Are Catalogued", kNothingSavedMessage },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The two cases differ in the file: an entry for another disc gives the "not catalogued"
        // title, and a file without entries gives the "no CD's" one.
        writeCatalogue(c.catalogue);
        startWithDisc(DiscUnknown());
        run(1000);
        ASSERT_EQ(title(), c.title);
        // This line and the track range option make up a state the refusal can be measured
        // against: the line must survive, while the option changes to specific tracks.
        music->Selected->addItem("2   (02:22)");
        music->trackProgramming().selection().choose(SelectionOption::TrackRange);
        ASSERT_EQ(music->PlaySelected->text(), "&Play Track Range");
        // Drops the boxes of earlier steps, so that the count of one below covers this command
        // alone.
        s.boxes.clear();
        s.boxes.answer(kIdOk);
        // The click is called directly, without the mouse press that turns the hourglass on, so it
        // is set here to show that a refusal also clears it.
        s.pointer.setBusy(true);

        music->discCatalogue().CD_Click();

        ASSERT_EQ(s.boxes.shown().size(), 1u);
        EXPECT_EQ(s.boxes.shown()[0].text, c.message);
        EXPECT_EQ(s.boxes.shown()[0].style, kMbOk | kMbIconExclamation);
        // The Specific option is chosen before anything is refused.
        EXPECT_TRUE(music->Specific->isChecked());
        EXPECT_EQ(music->PlaySelected->text(), "&Play Specific Tracks");
        EXPECT_EQ(lines(music->Selected), QStringList { "2   (02:22)" });
        EXPECT_FALSE(s.pointer.isBusy());
        EXPECT_EQ(title(), c.title);
        // The window has to go before the next case rewrites the catalogue and starts another.
        music.reset();
    }
}

using Flush = CatalogueWindow;

TEST_F(Flush, StopsRewindsAndEmptiesBothProgrammesOnceAllowed)
{
    const struct {
        const char* name;
        const char* suppress;
        std::optional<int> answer; // nothing: no question expected
        bool flushed;
    } cases[] = {
        { "asked_yes", "0", kIdYes, true },
        { "asked_no", "0", kIdNo, false },
        { "suppressed", "-1", std::nullopt, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSetting("Readouts", "Suppress", c.suppress);
        writeCatalogue({ EntryFor(u"Disc A", u"Band", DiscA(), {}, { 5, 2, 5 }) });
        startWithDisc(DiscA());
        run(1000);
        // The saved programme fills only Selected, so the second list gets a line by hand to show
        // that both are emptied.
        music->RandomTracks->addItem("3   (02:30)");
        music->Sound->press(SoundBar::Button::Play);
        // Times are in milliseconds. Track 1 lasts 3:45, or 225 seconds, so 250 seconds end about
        // 25 seconds into track 2, which runs to about 470.
        run(250000); // into track 2
        ASSERT_EQ(device->Mode(), kModePlaying);
        ASSERT_EQ(TrackOf(device->Position()), 2);
        if (c.answer)
            s.boxes.answer(*c.answer);

        music->Flush->click();

        if (c.answer) {
            ASSERT_EQ(s.boxes.shown().size(), 1u);
            EXPECT_EQ(s.boxes.shown()[0].text, kFlushQuestion);
            EXPECT_EQ(s.boxes.shown()[0].title, "FLUSH THE PLAYER???");
            EXPECT_EQ(s.boxes.shown()[0].style, kMbYesNo | kMbIconCritical);
        } else {
            EXPECT_TRUE(boxTexts().isEmpty());
        }
        if (c.flushed) {
            EXPECT_NE(device->Mode(), kModePlaying);
            // Stopping alone would leave the position in track 2; the flush must also go back to
            // the very start of track 1.
            EXPECT_EQ(device->Position(), PackTmsf(1, 0, 0, 0));
            EXPECT_FALSE(music->player().Playing);
            EXPECT_EQ(music->CurrentTrack->text(), "1");
            EXPECT_TRUE(lines(music->Selected).isEmpty());
            EXPECT_TRUE(lines(music->RandomTracks).isEmpty());
            EXPECT_TRUE(music->PlaySelected->isEnabled());
            EXPECT_EQ(music->programme().ProgrammeIndex, -1);
        } else {
            // Answering No must leave the playback and both lists as they were, with three saved
            // lines and the one added by hand.
            EXPECT_EQ(device->Mode(), kModePlaying);
            EXPECT_EQ(lines(music->Selected).size(), 3);
            EXPECT_EQ(lines(music->RandomTracks).size(), 1);
        }
        music.reset();
        // Without this, boxes of the asking cases would still be listed when the suppressed case
        // expects none.
        s.boxes.clear();
    }
}

TEST_F(Flush, WithNothingToFlushOnlySaysSo)
{
    startWithDisc(DiscA());
    run(1000);
    music->Sound->press(SoundBar::Button::Play);
    run(5000);
    // Another program halts the drive on track 1: stopped, and not by our own pause.
    drive->stop();
    // Gives the window time to notice a halt it did not cause; the status check below makes sure
    // that it has.
    run(1000);
    ASSERT_EQ(music->Status->text(), "STOPPED");
    // The drive stands about five seconds into track 1, so a rewind to the start of the track
    // would show up as a changed position.
    const std::int32_t halted = device->Position();
    s.boxes.answer(kIdOk);

    music->Flush->click();

    EXPECT_EQ(boxTexts(), QStringList { kNothingToFlushMessage });
    EXPECT_EQ(s.boxes.shown()[0].style, kMbOk | kMbIconExclamation);
    EXPECT_EQ(device->Position(), halted);
    EXPECT_EQ(music->Status->text(), "STOPPED");
}

TEST_F(Flush, AsksEvenWithAnEmptyListWhenTheUserPausedThePlayer)
{
    startWithDisc(DiscA());
    run(1000);
    // After the start the player counts as paused without a key being pressed. That flag is what
    // sets this apart from the test above, where the lists are also empty and the drive is also on
    // track 1.
    ASSERT_TRUE(music->player().Paused);
    s.boxes.answer(kIdNo);

    music->Flush->click();

    EXPECT_EQ(boxTexts(), QStringList { kFlushQuestion });
}

} // namespace
} // namespace vantrak::test
