#include "player/ui/musicfixture.h"
#include "support/keys.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>

namespace vantrak {
namespace {

// Alt and a menu's letter opens that menu, even with the selection area shown, whose buttons
// underline the same letters; those buttons are left as they were, and show no underline.
TEST_F(MusicTest, MenuLettersWinOverTheSelectionAreasButtons)
{
    startWithDisc();
    music->menus.DoSelect->trigger();
    ASSERT_TRUE(music->Frame1->isVisible());
    MakeActive(music.get());

    struct Case {
        const char* name;
        Qt::Key letter;
        QMenu* menu;
        QAbstractButton* clashing;
    };
    const Case cases[] = {
        { "Alt+P", Qt::Key_P, music->menus.DoPlayer, music->PlaySelected },
        { "Alt+S", Qt::Key_S, music->menus.DoSettings, music->Specific },
        { "Alt+H", Qt::Key_H, music->menus.DoHelp, music->TapeLength },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        music->TrackList->setFocus();
        const bool checkedBefore = c.clashing->isChecked();
        int clicks = 0;
        const auto counting = QObject::connect(
            c.clashing, &QAbstractButton::clicked, music.get(), [&clicks] { ++clicks; });

        TypeKey(music->TrackList, c.letter, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_TRUE(c.menu->isVisible()) << "the menu did not open";
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(c.clashing->isChecked(), checkedBefore);
        EXPECT_FALSE(c.clashing->hasFocus());
        EXPECT_EQ(
            c.clashing->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, c.clashing), 0)
            << "a letter that opens a menu is not underlined on the button";
        c.menu->hide();
        QObject::disconnect(counting);
    }
    EXPECT_EQ(music->PlaySelected->text(), "&Play Specific Tracks");
    // A letter no menu uses still belongs to its button.
    EXPECT_NE(
        music->Flush->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, music->Flush), 0);
}

// The media keys press the transport buttons through their handlers, only when the button
// could be pressed; the one play key also pauses a playing disc.
TEST_F(MusicTest, MediaKeysPressTheTransportButtons)
{
    startWithDisc();
    MakeActive(music.get());
    QWidget* focus = music->TrackList;

    TypeKey(focus, Qt::Key_MediaNext);
    EXPECT_EQ(deviceTrack(), 2);
    EXPECT_EQ(text(music->CurrentTrack), "2");
    TypeKey(focus, Qt::Key_MediaPrevious);
    EXPECT_EQ(deviceTrack(), 1);
    EXPECT_EQ(text(music->Status), "SCAN BACK");

    TypeKey(focus, Qt::Key_MediaPlay);
    EXPECT_EQ(device->Mode(), kModePlaying);
    EXPECT_EQ(text(music->Status), "PLAYING");
    EXPECT_EQ(buttons(), kButtonsPlaying);
    s.clock.advance(5'000);
    poll();

    TypeKey(focus, Qt::Key_MediaPlay);
    EXPECT_EQ(device->Mode(), kModeStopped) << "play on a playing disc pauses it";
    EXPECT_TRUE(music->player().Paused);
    TypeKey(focus, Qt::Key_MediaPause);
    EXPECT_EQ(device->Mode(), kModeStopped) << "Pause is off while halted: nothing happens";
    poll();

    TypeKey(focus, Qt::Key_MediaPlay);
    EXPECT_EQ(device->Mode(), kModePlaying);
    poll();
    TypeKey(focus, Qt::Key_MediaPause);
    EXPECT_EQ(device->Mode(), kModeStopped);
    TypeKey(focus, Qt::Key_MediaPlay);
    s.clock.advance(10'000);
    poll();
    ASSERT_GT(deviceSecondsIntoTrack(), 5);

    TypeKey(focus, Qt::Key_MediaStop);
    EXPECT_EQ(device->Mode(), kModeStopped);
    EXPECT_EQ(deviceTrack(), 1);
    EXPECT_EQ(deviceSecondsIntoTrack(), 0);
    EXPECT_EQ(text(music->Status), "PAUSED");
}

// Space on the focused picture works as the mouse does: the fast-scan button steps while
// held, the volume picture starts the CD controller (here: not set up yet, so it says so).
TEST_F(MusicTest, TheScanButtonsAndTheVolumePictureWorkFromTheKeyboard)
{
    writeSetting("Scanning", "Length", "9400");
    startWithDisc();
    poll();
    for (auto* picture : { music->FastScanBack, music->FastScanAhead, music->Volume })
        EXPECT_EQ(picture->focusPolicy(), Qt::TabFocus) << picture->objectName().toStdString();

    music->FastScanAhead->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(music->FastScanAhead, &press);
    EXPECT_EQ(text(music->Status), "FAST SCAN AHEAD");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(music->FastScanAhead, &release);
    EXPECT_EQ(deviceSecondsIntoTrack(), 9) << "one scan step ahead";

    s.boxes.answer(kIdOk);
    TypeKey(music->Volume, Qt::Key_Space);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_TRUE(s.boxes.shown()[0].text.startsWith("THE CD CONTROLLER HAS NOT BEEN SET YET!"));
}

TEST_F(MusicTest, InsertDiscImageHasItsShortcutAndLetter)
{
    startWithDisc();
    EXPECT_EQ(music->menus.DoInsertImage->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(QKeySequence::mnemonic(music->menus.DoInsertImage->text()), QKeySequence("Alt+I"));
}

} // namespace
} // namespace vantrak
