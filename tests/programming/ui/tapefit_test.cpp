/*
 * Checks whether the chosen tracks fit on a tape, and the dialog that picks the tape's length. The
 * mode decides what is measured (the Selected list, the random list or the track range), and the
 * total is compared with the length held in the programme. The fixture puts a watcher between the
 * window and the scripted message boxes, which notes the caption's colour at the moment a box
 * appears. That is the one point where a test can look in while the check is still running.
 */
#include "platform/profile.h"
#include "platform/ui/colors.h"
#include "platform/ui/messageboxes.h"
#include "programming/fittotape.h"
#include "programming/ui/tapesdialog.h"
#include "programmingwindow.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>

namespace vantrak::test {
namespace {

// Hands every box on to the scripted boxes, noting the colour FitCap shows meanwhile.
class WatchingBoxes final : public MessageBoxes {
public:
    // Takes a function for the label and not the label itself, because the fixture builds this
    // object before SetUp has opened the window that owns it.
    WatchingBoxes(MessageBoxes& boxes, std::function<QLabel*()> fitCap)
        : m_boxes(boxes)
        , m_fitCap(std::move(fitCap))
    {
    }
    int show(const QString& text, int style, const QString& title) override
    {
        // The colour is read before the call is passed on, while the check is still waiting for
        // its answer.
        QLabel* label = m_fitCap();
        colours.push_back(bgrFromColor(label->palette().color(label->foregroundRole())));
        return m_boxes.show(text, style, title);
    }
    // One entry for each box shown, so its length also tells how many boxes there were.
    std::vector<std::uint32_t> colours;

private:
    // Not owned; the boxes have to outlive this object.
    MessageBoxes& m_boxes;
    std::function<QLabel*()> m_fitCap;
};

// Builds the entry with the program's own MakeTrackLine, so the length stands in it where the
// check will look for it.
QString lineOf(int track, long seconds)
{
    return QString::fromStdU16String(MakeTrackLine(track, seconds));
}

class FitToTapeTest : public ProgrammingWindow {
protected:
    void SetUp() override
    {
        // Redirected first, so that startWithDisc and the window opened after it already find the
        // watcher in place.
        boxes = &watching;
        startWithDisc();
        commands.clear();
        music->OpenSelectionWindow();
    }

    // Replaces the list with tracks numbered from 1 that have the given lengths. They need not
    // match the disc: the entries bring their own seconds.
    void setLengths(QListWidget* list, std::initializer_list<long> seconds)
    {
        list->clear();
        int track = 1;
        for (long s : seconds)
            list->addItem(lineOf(track++, s));
    }

    // For widgets such as a label, which have no click() of their own: sends a left press and
    // release at the centre.
    static void click(QWidget* w)
    {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        for (const auto type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &event);
        }
    }

    // Refers to the base class's s.boxes, which exists before this member is built. The lambda
    // runs only when a box is shown, and by then music is there.
    WatchingBoxes watching { s.boxes, [this] { return music->FitCap; } };
};

TEST_F(FitToTapeTest, TellsWhetherTheListFits)
{
    struct Case {
        const char* name;
        // A pointer to member, so the table can name an option without needing the window at hand.
        QRadioButton* Music::*option;
        int tape; // 1, 2, 3: 30, 45, 60 minutes
        QString title;
        QString text;
    };
    const Case cases[] = {
        { "selected_31_10_on_30", &Music::Specific, 1,
            "Vantrak - SORRY, your All Selected Tracks WON'T FIT on a 30 minute tape!!",
            "Your total All Selected Tracks WILL NOT FIT on a 30 minute tape!\n\nYou need to "
            "remove at least 1 minutes 10 seconds worth of selections from the appropriate "
            "lisbox!" },
        { "random_45_00_on_45", &Music::Random, 2,
            "Vantrak - YES, All Random Tracks WILL FIT on a 45 minute tape!!!",
            "ALL of your chosen All Random Tracks WILL FIT on a 45 minute tape!\n\nA-N-D...you "
            "STILL HAVE 0 MINUTES 0 SECONDS WORTH OF TAPE TIME LEFT which you can fill with "
            "more selections!" },
        { "range_2_to_4_on_60", &Music::TrackRange, 3,
            "Vantrak - YES, the Entire Track Range WILL FIT on a 60 minute tape!!!",
            "ALL of your chosen Track Range WILL FIT on a 60 minute tape!\n\nA-N-D...you STILL "
            "HAVE 50 MINUTES 51 SECONDS WORTH OF TAPE TIME LEFT which you can fill with more "
            "selections!" },
    };
    // 1200 + 670 = 1870 seconds, or 31:10. A 30 minute tape holds 1800, so 70 seconds are too
    // many, which the text gives as 1 minute 10 seconds.
    setLengths(music->Selected, { 1200, 670 });
    // 1500 + 1199 + 1 = 2700 seconds, exactly 45 minutes: a list that fills the tape to the second
    // still fits, with 0:00 left.
    setLengths(music->RandomTracks, { 1500, 1199, 1 });
    // Tracks 2 to 4 of the disc last 182 + 183 + 184 = 549 seconds. From 3600 that leaves 3051,
    // the 50 minutes 51 seconds in the text.
    music->FromTrack->setText("2");
    music->ToTrack->setText("4");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.boxes.clear();
        watching.colours.clear();
        (music.get()->*c.option)->click();
        music->SetTapeLength(c.tape);
        // The answer has to be waiting before the check starts, because the box comes up inside
        // the call below.
        s.boxes.answer(kIdOk);
        music->trackProgramming().tapeFit().FitToTape_Click();
        ASSERT_EQ(s.boxes.shown().size(), 1u);
        EXPECT_EQ(s.boxes.shown()[0].title, c.title);
        EXPECT_EQ(s.boxes.shown()[0].text, c.text);
        EXPECT_EQ(s.boxes.shown()[0].style, kMbIconInformation);
        // Grey while the check runs, black again after it.
        EXPECT_EQ(watching.colours, (std::vector<std::uint32_t> { kFitCaptionBusyColor }));
        EXPECT_EQ(bgrFromColor(music->FitCap->palette().color(music->FitCap->foregroundRole())),
            kFitCaptionColor);
        // The pointer must be given back as well, whether the answer was yes or no.
        EXPECT_FALSE(s.pointer.isBusy());
    }
    // Nothing was changed to make a list fit.
    EXPECT_EQ(music->Selected->count(), 2);
    EXPECT_EQ(music->RandomTracks->count(), 3);
    EXPECT_TRUE(music->TrackRange->isChecked());
}

// From 5 to 3 covers no track, so the total is 0 and the whole 30 minutes are left. The ends are
// not swapped.
TEST_F(FitToTapeTest, ARangeThatRunsBackwardsMeasuresNothing)
{
    music->TrackRange->click();
    music->FromTrack->setText("5");
    music->ToTrack->setText("3");
    music->SetTapeLength(1);
    s.boxes.answer(kIdOk);
    music->trackProgramming().tapeFit().FitToTape_Click();
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_TRUE(s.boxes.shown()[0].text.contains("STILL HAVE 30 MINUTES 0 SECONDS"));
}

TEST_F(FitToTapeTest, AClickOnTheCaptionOrItsFrameChecksOnce)
{
    music->SetTapeLength(1);
    // The caption and its frame both react to a click. One box each shows that a click on either
    // does not start the check twice. The Selected list is still empty here, so the answer is yes.
    for (QWidget* w : std::initializer_list<QWidget*> { music->FitCap, music->FitToTape }) {
        SCOPED_TRACE(w->objectName().toStdString());
        s.boxes.clear();
        s.boxes.answer(kIdOk);
        click(w);
        ASSERT_EQ(s.boxes.shown().size(), 1u);
        EXPECT_TRUE(s.boxes.shown()[0].title.startsWith("Vantrak - YES, All Selected Tracks"));
    }
}

// The check measures against the tape the programme keeps, which the caption shows; a
// caption written behind its back measures nothing else, nor is it what the settings keep.
TEST_F(FitToTapeTest, TheCheckGoesByTheTapeChosenNotByTheCaption)
{
    music->SetTapeLength(1);
    ASSERT_EQ(music->programme().Tape, TapeLength::Thirty);
    // Now the caption says 60 while the programme holds 30. The 1870 seconds below would fit on 60
    // minutes but not on 30, so the title reveals which of the two was used.
    music->FitCap->setText(QString::fromStdU16String(FitCaption(TapeLength::Sixty)));
    setLengths(music->Selected, { 1200, 670 });
    s.boxes.answer(kIdOk);
    music->trackProgramming().tapeFit().FitToTape_Click();
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].title,
        "Vantrak - SORRY, your All Selected Tracks WON'T FIT on a 30 minute tape!!");

    music->SaveSettings();
    // Stored as the number SetTapeLength takes: 1 for 30 minutes, not 3 for the 60 in the caption.
    EXPECT_EQ(music->settingsFile().read("Readouts", "Tape", {}), "1");
    // Takes the written file away again, so the settings do not reach a later test.
    QFile::remove(music->settingsFile().path());
}

TEST_F(FitToTapeTest, TheLengthDialogShowsTheTotalAndChangesTheCaptionOnOk)
{
    music->TrackRange->click();
    music->FromTrack->setText("2");
    music->ToTrack->setText("4");
    music->SetTapeLength(1);
    const QString thirty = QString::fromStdU16String(FitCaption(TapeLength::Thirty));
    const QString sixty = QString::fromStdU16String(FitCaption(TapeLength::Sixty));
    ASSERT_EQ(music->FitCap->text(), thirty);
    // Written out once in full, since the other expected captions come from FitCaption, the
    // function the program shares.
    EXPECT_EQ(sixty, "Fit\r\nto\r\n60 Mi&n\r\nTape?");

    struct Case {
        const char* name;
        bool ok;
        QString caption;
    };
    // Cancel goes first: after the ok case the dialog would open on 60 minutes, and thirtyChosen
    // would be false.
    const Case cases[] = { { "cancel", false, thirty }, { "ok", true, sixty } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString heading;
        bool thirtyChosen = false;
        bool buttonEnabled = true;
        // Registered before the click that opens the dialog and run while it is open. What can be
        // seen only at that time goes into the locals, which are checked once the click has
        // returned.
        s.dialogs.script("Tapes", [&](QDialog& d) {
            // The cast relies on the name Tapes belonging to a TapesDialog.
            auto& tapes = static_cast<TapesDialog&>(d);
            heading = tapes.Heading->text();
            thirtyChosen = tapes.Thirty->isChecked();
            buttonEnabled = music->TapeLength->isEnabled();
            tapes.Sixty->click();
            (c.ok ? tapes.OK : tapes.Cancel)->click();
        });
        music->TapeLength->click();
        // Tracks 2, 3 and 4: 182 + 183 + 184 seconds.
        EXPECT_EQ(heading,
            "Your Range of Tracks now total approximately: \n9 Minutes, 9 Seconds!\n\n"
            "Choose a tape length:");
        EXPECT_TRUE(thirtyChosen);
        // The button is disabled while its dialog is open, and enabled again after it whether the
        // dialog ended with OK or Cancel.
        EXPECT_FALSE(buttonEnabled);
        EXPECT_TRUE(music->TapeLength->isEnabled());
        EXPECT_EQ(music->FitCap->text(), c.caption);
        EXPECT_FALSE(s.pointer.isBusy());
    }

    // The length chosen is what the settings keep.
    music->SaveSettings();
    EXPECT_EQ(music->settingsFile().read("Readouts", "Tape", {}), "3");
    QFile::remove(music->settingsFile().path());
}

} // namespace
} // namespace vantrak::test
