/*
 * Checks the player's position locator: a small button on the display that opens into a panel with
 * a time scale, a strip to click on and a needle that follows play. Clicks and menu commands go
 * through a PlayerRig; geometry is compared in pixels converted from twips, and the drawing is
 * checked by reading the operations a DrawingSurface has recorded. Strip and needle belong to the
 * open panel, so the tests that use them click Slider beforehand. A click on the strip is then
 * judged by where the device stands, by the status text and by the commands sent.
 */
#include "platform/ui/drawingsurface.h"
#include "platform/ui/twips.h"
#include "player/locatorscale.h"
#include "player/ui/playerrig.h"
#include "programming/selectionmodes.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

constexpr double kTwipsPerPixel = 15; // at the 96 dpi of the test screen

// Recording order is kept, so comparing with a list also checks the order in which labels are
// drawn.
std::vector<QString> textsOf(const DrawingSurface* surface)
{
    std::vector<QString> texts;
    for (const auto& op : surface->ops()) {
        if (op.kind == DrawingSurface::Op::Kind::Text)
            texts.push_back(op.text);
    }
    return texts;
}

int linesOf(const DrawingSurface* surface)
{
    return static_cast<int>(std::count_if(surface->ops().begin(), surface->ops().end(),
        [](const auto& op) { return op.kind == DrawingSurface::Op::Kind::Line; }));
}

QRect pixelsOf(const TwipsRect& r)
{
    return twipsToPixels(r.left, r.top, r.width, r.height);
}

// The needle's left edge, in pixels, for a position t seconds into a track of l seconds.
int needleAt(PlayerRig& rig, int t, int l)
{
    // The needle's own width comes off the strip, so its right edge meets the strip's end at t =
    // l. With a span of 5220 twips, 100 of 200 s gives 2610 twips, or 174 pixels at 15 twips each.
    // The span is a double, so t / l is not cut to an integer; l must not be 0.
    const double span = rig.music->Slide->widthTwips() - pixelsToTwips(rig.music->Needle->width());
    return twipsToPixels(std::round(span * t / l));
}

struct LocatorTest : testing::Test {
    // 1440 / 15 = 96. A failed assertion here skips the test body, whose figures are worked out
    // for that resolution.
    void SetUp() override { ASSERT_EQ(logicalDpi(), 1440 / kTwipsPerPixel); }
};

TEST_F(LocatorTest, ClosedButtonInTheMiddleOfTheDisplay)
{
    struct Case {
        const char* name;
        bool disc;
        std::uint32_t color;
    };
    for (const auto& c : { Case { "disc", true, 0xC0C0C0 }, Case { "no_disc", false, 0x404040 } }) {
        SCOPED_TRACE(c.name);
        PlayerRig rig(c.disc ? std::optional(tenTracks()) : std::nullopt);
        // Picture6 is 9360 × 3000 twips.
        EXPECT_EQ(rig.music->Slider->geometry(), pixelsOf({ 4580, 2265, 300, 210 }));
        EXPECT_EQ(rig.music->Slider->backColor(), c.color);
        // isHidden tells the strip's own state, whether or not its window is on screen.
        EXPECT_TRUE(rig.music->Slide->isHidden());
        EXPECT_EQ(rig.music->menus.DoDrop->text(), "&Drop Position Locator");
    }
}

TEST_F(LocatorTest, OpeningWithNoDiscDoesNothing)
{
    PlayerRig rig(std::nullopt);
    const QRect closed = rig.music->Slider->geometry();
    // Both ways to open it are tried, the button and then the menu command.
    Click(rig.music->Slider);
    rig.music->menus.DoDrop->trigger();
    EXPECT_FALSE(rig.music->player().LocatorDropped);
    EXPECT_EQ(rig.music->Slider->geometry(), closed);
    EXPECT_TRUE(rig.music->Slide->isHidden());
    EXPECT_EQ(rig.music->menus.DoDrop->text(), "&Drop Position Locator");
}

TEST_F(LocatorTest, OpenPanelAndTheScaleOfAThreeMinuteTwentyTrack)
{
    PlayerRig rig;
    Click(rig.music->Slider);

    auto& m = *rig.music;
    EXPECT_TRUE(m.player().LocatorDropped);
    EXPECT_EQ(m.menus.DoDrop->text(), "&Close the Position Locator");
    // Between the selection button and the volume picture, which stay in sight.
    EXPECT_EQ(m.Slider->geometry(), pixelsOf({ 2310, 2265, 6030, 735 }));
    EXPECT_EQ(m.Slider->backColor(), 0x000000u);
    EXPECT_EQ(m.Slide->geometry(), pixelsOf({ 370, 84, 5290, 200 }));
    EXPECT_EQ(m.SliderClose->geometry(), pixelsOf({ 5620, 188, 360, 360 }));
    EXPECT_FALSE(m.Slide->isHidden());
    EXPECT_FALSE(m.SliderClose->isHidden());
    EXPECT_EQ(m.Needle->pos(), QPoint(0, 0));
    EXPECT_FALSE(rig.s.pointer.isBusy());

    // Base line, origin, 32 six-second ticks and three minute ticks; the strip has a line at
    // each six-second tick.
    EXPECT_EQ(linesOf(m.Slider), 2 + 32 + 3);
    // The track lasts 200 s, which holds 33 whole six-second steps, and the count is one less; the
    // twelve-minute test agrees with 720 / 6 - 1 = 119.
    EXPECT_EQ(linesOf(m.Slide), 32);
    EXPECT_EQ(textsOf(m.Slider), (std::vector<QString> { "0:00", "1:00", "2:00", "3:00", "Min:" }));

    // Minute marks a third of the span apart (the strip is 5280 twips on this screen, its
    // left edge at 375), labels on the 12/16 line, "Min:" near the bottom left.
    std::vector<std::pair<double, double>> at;
    for (const auto& op : m.Slider->ops()) {
        if (op.kind == DrawingSurface::Op::Kind::Text)
            at.emplace_back(op.x1, op.y1);
    }
    // This gives minute labels at 2145, 3885 and 5625 twips. Their height is 12/16 of the panel's
    // 735 twips, 551.25.
    const double span = 5280 - 60;
    const std::vector<std::pair<double, double>> expected { { 430, 551.25 },
        { 405 + span / 3, 551.25 }, { 405 + 2 * span / 3, 551.25 }, { 405 + span, 551.25 },
        { 35, 555 } };
    ASSERT_EQ(at.size(), expected.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
        EXPECT_NEAR(at[i].first, expected[i].first, 1e-6) << i;
        EXPECT_NEAR(at[i].second, expected[i].second, 1e-6) << i;
    }
}

TEST_F(LocatorTest, ATwelveMinuteTrackLabelsWholeMinutes)
{
    PlayerRig rig;
    Click(rig.music->Slider);
    rig.press(SoundBar::Button::Next); // to track 2, redrawn by the track change

    // A track this long gets bare minute numbers, 0 to 12, in place of the 0:00 form of the
    // shorter track.
    std::vector<QString> labels { "0" };
    for (int i = 1; i <= 12; ++i)
        labels.push_back(QString::number(i));
    labels.push_back("Min:");
    EXPECT_EQ(textsOf(rig.music->Slider), labels);
    EXPECT_EQ(linesOf(rig.music->Slide), 119);
}

TEST_F(LocatorTest, NeedleFollowsPlay)
{
    PlayerRig rig;
    Click(rig.music->Slider);
    rig.play();
    // Track 1 starts at 2000 ms of disc time, so the poll ends at 102000 ms, which is 1:40 into
    // the track.
    rig.poll(100000 - (rig.devicePositionMs() - 2000));
    // The mask drops the top byte, the frames, and leaves track, minute and second.
    ASSERT_EQ(rig.devicePositionTmsf() & 0xFFFFFF, PackTmsf(1, 1, 40, 0) & 0xFFFFFF);
    EXPECT_EQ(rig.music->Needle->x(), needleAt(rig, 100, 200));
    // The middle of the span: half the strip, less half the needle.
    EXPECT_EQ(rig.music->Needle->x(), (rig.music->Slide->width() - rig.music->Needle->width()) / 2);
}

TEST_F(LocatorTest, ClickAtTheMiddleWhilePaused)
{
    struct Case {
        const char* name;
        const char* settings;
        bool movesAtOnce;
    };
    const Case kCases[] = {
        { "seek_burst_off", "", false },
        { "seek_burst_on", "[Timing]\nSeekBurst=-1\n", true },
    };
    const std::int32_t middle = TmsfTarget(1, 1, 40);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        PlayerRig rig(tenTracks(), c.settings);
        rig.play();
        rig.poll(9500);
        rig.press(SoundBar::Button::Pause);
        rig.poll(500);
        Click(rig.music->Slider);
        // The panel has only just opened on a halted player, so the readout is run by hand to put
        // the needle at 10 s before it is used as the reference.
        rig.music->readouts().UpdateTrackReadout();
        const int needle = rig.music->Needle->x();
        ASSERT_EQ(needle, needleAt(rig, 10, 200));
        const std::int32_t before = rig.devicePositionTmsf();

        const QPointF half(rig.music->Slide->width() / 2, 5);
        QMouseEvent press(
            QEvent::MouseButtonPress, half, half, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The press alone announces the seek; the position is checked after the release.
        QCoreApplication::sendEvent(rig.music->Slide, &press);
        EXPECT_EQ(rig.music->Status->text(), "SEEK POSITION");
        QMouseEvent release(
            QEvent::MouseButtonRelease, half, half, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(rig.music->Slide, &release);

        EXPECT_EQ(rig.device->Mode(), kModeStopped);
        if (c.movesAtOnce) {
            EXPECT_EQ(rig.devicePositionTmsf(), middle);
            EXPECT_EQ(rig.music->Needle->x(), needleAt(rig, 100, 200));
        } else {
            // With SeekBurst off the device keeps its place and only its start position changes,
            // so the needle stays where it was too.
            EXPECT_EQ(rig.devicePositionTmsf(), before);
            EXPECT_EQ(rig.device->From(), middle) << "the next Play starts there";
            EXPECT_EQ(rig.music->Needle->x(), needle);
        }
        rig.poll(500);
        EXPECT_EQ(rig.music->Status->text(), "PAUSED");

        // Whatever SeekBurst says, Play must start from the clicked place.
        rig.press(SoundBar::Button::Play);
        EXPECT_EQ(rig.devicePositionTmsf(), middle);
        EXPECT_EQ(rig.device->Mode(), kModePlaying);
    }
}

TEST_F(LocatorTest, ClickWhilePlayingPlaysOnFromThere)
{
    PlayerRig rig;
    rig.play();
    Click(rig.music->Slider);
    // Three quarters of the strip: 2:30 of 3:20.
    Click(rig.music->Slide, QPoint(rig.music->Slide->width() * 3 / 4, 5));
    EXPECT_EQ(rig.devicePositionTmsf(), TmsfTarget(1, 2, 30));
    EXPECT_EQ(rig.music->Status->text(), "PLAYING");
    rig.poll(1000);
    EXPECT_EQ(rig.device->Mode(), kModePlaying);
    EXPECT_EQ(rig.devicePositionTmsf(), TmsfTarget(1, 2, 31));
}

// Range and programme play start from a player the user had halted, so Paused is still set
// while the disc plays: the click must still move the play position.
TEST_F(LocatorTest, ClickDuringRangeOrProgrammePlayPlaysOnFromThere)
{
    struct Case {
        const char* name;
        SelectionOption option;
        const char* status;
    };
    const Case cases[] {
        { "range", SelectionOption::TrackRange, "PLAYING RANGE" },
        { "random", SelectionOption::Random, "PLAYING RANDOM" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerRig rig;
        rig.music->trackProgramming().selection().choose(c.option);
        // Both cases get a range and a random list; the option chosen above decides which is
        // played.
        rig.music->FromTrack->setText("2");
        rig.music->ToTrack->setText("3");
        rig.music->RandomTracks->addItem("2   (12:00)");
        rig.music->PlaySelected->click();
        rig.poll(500);
        ASSERT_EQ(rig.device->Mode(), kModePlaying);
        ASSERT_EQ(rig.music->Status->text(), c.status);
        Click(rig.music->Slider);
        // Three quarters of the strip: about 9:00 of track 2's 12:00 (a pixel is 2 s here).
        Click(rig.music->Slide, QPoint(rig.music->Slide->width() * 3 / 4, 5));
        // One pixel is about 2 s of this track, so the exact landing place is read back and the
        // later check is relative to it: one second on after a poll of 1000 ms.
        const auto there = rig.devicePositionTmsf();
        EXPECT_EQ(TrackOf(there), 2);
        EXPECT_NEAR(SecondsIntoTrack(there), 9 * 60, 2);
        EXPECT_EQ(rig.music->Status->text(), c.status);
        rig.poll(1000);
        EXPECT_EQ(rig.device->Mode(), kModePlaying);
        EXPECT_EQ(SecondsIntoTrack(rig.devicePositionTmsf()), SecondsIntoTrack(there) + 1);
    }
}

TEST_F(LocatorTest, ClickOutsideTheUsableStripMovesNothing)
{
    PlayerRig rig;
    rig.play();
    Click(rig.music->Slider);
    const auto commands = rig.commands.size();
    // The usable part leaves out a margin at both ends; one pixel in lies within it, so the click
    // must send no command and leave the status alone.
    for (const int x : { 1, rig.music->Slide->width() - 1 }) {
        SCOPED_TRACE(x);
        Click(rig.music->Slide, QPoint(x, 5));
        EXPECT_EQ(rig.commands.size(), commands);
        EXPECT_EQ(rig.music->Status->text(), "PLAYING");
    }
}

TEST_F(LocatorTest, PressingOnAStoppedPlayerLeavesTheStatus)
{
    PlayerRig rig;
    // A halted player that the user has not paused shows STOPPED once a tick has run; poll(0) runs
    // it without moving the clock.
    rig.music->player().Paused = false;
    rig.poll(0);
    ASSERT_EQ(rig.music->Status->text(), "STOPPED");
    Click(rig.music->Slider);
    // No release follows, because what is tested is the press, which on a paused player would
    // write SEEK POSITION.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 5), QPointF(100, 5), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(rig.music->Slide, &press);
    EXPECT_EQ(rig.music->Status->text(), "STOPPED");
}

TEST_F(LocatorTest, ClosingReturnsTheButtonAndTheMenuToggles)
{
    PlayerRig rig;
    Click(rig.music->Slider);
    rig.music->SliderClose->click();

    auto& m = *rig.music;
    EXPECT_FALSE(m.player().LocatorDropped);
    EXPECT_EQ(m.Slider->geometry(), pixelsOf({ 4580, 2265, 300, 210 }));
    EXPECT_EQ(m.Slider->backColor(), 0xC0C0C0u);
    EXPECT_TRUE(m.Slider->ops().size() <= 1) << "the scale is gone";
    EXPECT_TRUE(m.Slide->isHidden());
    EXPECT_TRUE(m.SliderClose->isHidden());
    // After a close the caption ends in Down, unlike the one shown before the first opening.
    EXPECT_EQ(m.menus.DoDrop->text(), "&Drop Position Locator Down");

    m.menus.DoDrop->trigger();
    EXPECT_TRUE(m.player().LocatorDropped);
    EXPECT_EQ(m.menus.DoDrop->text(), "&Close the Position Locator");
    m.menus.DoDrop->trigger();
    EXPECT_FALSE(m.player().LocatorDropped);
    EXPECT_EQ(m.menus.DoDrop->text(), "&Drop Position Locator Down");
}

} // namespace
} // namespace vantrak
