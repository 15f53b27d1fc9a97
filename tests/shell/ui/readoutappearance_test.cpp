// How the readouts look, and the Settings menu options that change it.

#include "platform/ui/colors.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/fonts.h"
#include "platform/ui/twips.h"
#include "shell/appearance.h"
#include "shellwindowfixture.h"

#include <QMenu>

namespace vantrak {
namespace {

using Op = DrawingSurface::Op;

// Reads the colour set in the label's palette, not painted pixels, so the label needn't have been
// drawn.
QColor backOf(const QLabel* label)
{
    return label->palette().color(QPalette::Window);
}

// The frames drawn last: one box around each readout.
std::vector<Op> lastFrames(const DrawingSurface& surface)
{
    const auto& ops = surface.ops();
    // Without this, stepping back four from the end would run past the beginning of a shorter
    // list.
    if (ops.size() < 4)
        return {};
    return { ops.end() - 4, ops.end() };
}

// Reduces the four frames to one colour that a test can compare with a plain value. An empty
// optional equals no colour, so missing or mixed frames fail that comparison.
class ReadoutAppearanceTest : public ShellWindowTest {
public:
    // The colour each of the last four boxes was drawn in, or none when they were not the
    // four readout frames.
    std::optional<std::uint32_t> frameColor() const
    {
        const auto frames = lastFrames(*music->Picture6);
        if (frames.size() != 4)
            return std::nullopt;
        // The first frame is compared with itself here, which is harmless and lets its kind be
        // checked in the same loop.
        for (const auto& op : frames) {
            if (op.kind != Op::Kind::Box || op.color != frames.front().color)
                return std::nullopt;
        }
        return frames.front().color;
    }
};

TEST_F(ReadoutAppearanceTest, ReadoutsAreBuiltAsGreyBoxesWithCyanText)
{
    // Built directly, without startEmpty, so the labels are seen as the constructor leaves them.
    // Music takes the device by reference, so the device is put in the fixture's member, which
    // outlives this local window.
    Music bare(s.services(),
        *(device = std::make_unique<CdDevice>(std::make_unique<SimulatedDrive>(s.clock))));
    for (const QLabel* readout : { bare.Counter, bare.ReadOut, bare.Status, bare.CurrentTrack }) {
        SCOPED_TRACE(readout->objectName().toStdString());
        // The box constants hold blue in the high byte and red in the low one, so they need
        // colorFromBgr before they can be compared with a QColor.
        EXPECT_EQ(backOf(readout), colorFromBgr(kGreyBox));
        EXPECT_EQ(readout->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    }
}

TEST_F(ReadoutAppearanceTest, ItalicAndNumericFaceCombinations)
{
    // italic and numeric are the raw texts stored in the settings; the remaining fields are what
    // the load has to make of them.
    struct Case {
        const char* name;
        const char* italic;
        const char* numeric;
        const char* face;
        bool slanted; // the numeric readouts
        bool digitalChecked;
    };
    // "0" selects Arial, while "-1" and "7" both select the digital face, so the numeric key is
    // tested for being nonzero and not for one particular value.
    const Case cases[] = {
        { "arial_upright", "0", "0", "Arial", false, false },
        { "arial_italic", "-1", "0", "Arial", true, false },
        // The digital face has a slanted cut of its own.
        { "digital_upright", "0", "-1", "TRAKVAN0", false, true },
        { "digital_slanted", "-1", "-1", "TRAKVANi", true, true },
        { "digital_any_other_number", "-1", "7", "TRAKVANi", true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings().write("ItalicDisplays", "On", c.italic);
        settings().write("Readouts", "Numeric", c.numeric);
        startEmpty();
        const bool italic = QByteArray(c.italic) == "-1";
        // The expected family comes from the same lookup by face name, because the family a font
        // reports may differ from the name it was asked for by.
        const QString family = fontByFaceName(c.face, kReadoutPointSize).family();
        for (const QLabel* readout : { music->Counter, music->ReadOut, music->CurrentTrack }) {
            SCOPED_TRACE(readout->objectName().toStdString());
            EXPECT_EQ(readout->font().family(), family);
            EXPECT_EQ(readout->font().italic(), c.slanted);
            EXPECT_EQ(readout->font().pointSizeF(), kReadoutPointSize);
        }
        // Status shows words, so it stays in Arial whichever numeric face is chosen, and follows
        // the italic setting alone.
        EXPECT_EQ(music->Status->font().family(), fontByFaceName("Arial", 17).family());
        EXPECT_EQ(music->Status->font().italic(), italic);
        EXPECT_EQ(music->menus.DoItalic->isChecked(), italic);
        EXPECT_EQ(music->menus.DoDigital->isChecked(), c.digitalChecked);
        EXPECT_EQ(music->menus.DoArial->isChecked(), !c.digitalChecked);
        music.reset();
        // The window goes first and its file after it, so the next case loads only the keys it
        // writes itself.
        QFile::remove(SettingsFilePath());
    }
}

TEST_F(ReadoutAppearanceTest, ItalicToggleWritesItsKeyAtOnceAndKeepsTheFace)
{
    settings().write("ItalicDisplays", "On", "0");
    settings().write("Readouts", "Numeric", "-1");
    startEmpty();
    // Taken before the toggle, as the family that Counter must still have once it is slanted.
    const QString digital = fontByFaceName("TRAKVAN0", kReadoutPointSize).family();

    music->menus.DoItalic->trigger();
    EXPECT_EQ(rawValue("ItalicDisplays", "On"), "-1");
    EXPECT_TRUE(music->menus.DoItalic->isChecked());
    EXPECT_TRUE(music->Status->font().italic());
    EXPECT_EQ(music->Counter->font().family(), digital);
    EXPECT_TRUE(music->Counter->font().italic());

    // Changing the face while italic is on must not lose the slant.
    music->menus.DoArial->trigger();
    EXPECT_TRUE(music->menus.DoArial->isChecked());
    EXPECT_FALSE(music->menus.DoDigital->isChecked());
    EXPECT_TRUE(music->Counter->font().italic());

    music->menus.DoItalic->trigger();
    EXPECT_EQ(rawValue("ItalicDisplays", "On"), "0");
    EXPECT_FALSE(music->Status->font().italic());
    EXPECT_FALSE(music->Counter->font().italic());
    EXPECT_EQ(music->Counter->font().family(), fontByFaceName("Arial", 17).family());

    // The exit leaves the key as the toggle wrote it.
    settings().write("ItalicDisplays", "On", "written elsewhere");
    closeWindow();
    // The marker is no text the toggle writes, so finding it unchanged shows that the exit left
    // this key alone.
    EXPECT_EQ(rawValue("ItalicDisplays", "On"), "written elsewhere");
}

TEST_F(ReadoutAppearanceTest, BlackOrGreyBoxes)
{
    struct Case {
        const char* stored; // nullptr: no key
        bool black;
    };
    // Nonzero numbers give black boxes, and so does a missing key, which makes black the default.
    // A text that is no number counts as zero and gives grey.
    const Case cases[]
        = { { "0", false }, { "1", true }, { "-1", true }, { nullptr, true }, { "zero", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        // For the nullptr case nothing is written, so the load finds no key at all.
        if (c.stored)
            settings().write("Readouts", "Black", c.stored);
        startEmpty();
        const QColor box = colorFromBgr(c.black ? kBlackBox : kGreyBox);
        for (const QLabel* readout :
            { music->Counter, music->ReadOut, music->Status, music->CurrentTrack })
            EXPECT_EQ(backOf(readout), box) << readout->objectName().toStdString();
        EXPECT_EQ(music->menus.DoBlack->isChecked(), c.black);

        music->menus.DoBlack->trigger();
        EXPECT_EQ(backOf(music->Counter), colorFromBgr(c.black ? kGreyBox : kBlackBox));
        EXPECT_EQ(music->menus.DoBlack->isChecked(), !c.black);
        closeWindow();
        // The value saved is the toggled one in its normal form: a file that said "1" loads as
        // black, is switched to grey and ends up with "0", while a grey start ends with "-1".
        EXPECT_EQ(rawValue("Readouts", "Black"), c.black ? "0" : "-1");
        music.reset();
        // The missing-key case depends on this: the "-1" round before it leaves "0" in the file,
        // which would load as grey instead of the default black.
        QFile::remove(SettingsFilePath());
    }
}

TEST_F(ReadoutAppearanceTest, FramesAreDrawnAroundEachReadout)
{
    startEmpty();
    const auto frames = lastFrames(*music->Picture6);
    ASSERT_EQ(frames.size(), 4u);
    // The order in which the frames are drawn, since frames[i] is matched with order[i] by
    // position.
    const QLabel* order[] = { music->ReadOut, music->Counter, music->CurrentTrack, music->Status };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(order[i]->objectName().toStdString());
        const QRect box = order[i]->geometry();
        EXPECT_EQ(frames[i].kind, Op::Kind::Box);
        // Frames are drawn in twips, with margins of 20 on the left, 13 at the top, 3 on the right
        // and none at the bottom. With 15 twips to a pixel, a readout at x = 10 has its frame
        // start at 150 - 20 = 130.
        EXPECT_DOUBLE_EQ(frames[i].x1, pixelsToTwips(box.x()) - 20);
        EXPECT_DOUBLE_EQ(frames[i].y1, pixelsToTwips(box.y()) - 13);
        EXPECT_DOUBLE_EQ(frames[i].x2, pixelsToTwips(box.x() + box.width()) + 3);
        EXPECT_DOUBLE_EQ(frames[i].y2, pixelsToTwips(box.y() + box.height()));
    }
    // A file without the key gives red frames.
    EXPECT_EQ(frames[0].color, 0x0000FFu);
    EXPECT_TRUE(music->menus.DoRed->isChecked());
}

TEST_F(ReadoutAppearanceTest, FramesToggledAndRecoloured)
{
    startEmpty();
    music->menus.DoDkBlue->trigger();
    // Colours are held with blue in the high byte, so 0xC00000 is a dark blue and not a dark red.
    EXPECT_EQ(frameColor(), 0xC00000u);
    // The colour number is saved with a leading blank, so the raw text has to be compared as " 3".
    EXPECT_EQ(rawValue("Colors", "Frames"), " 3");
    EXPECT_TRUE(music->menus.DoDkBlue->isChecked());
    EXPECT_FALSE(music->menus.DoRed->isChecked());

    music->menus.DoShow->trigger();
    // Hiding still draws the four boxes, but in black, which covers the coloured ones. The colour
    // menu is disabled for as long as that lasts.
    EXPECT_EQ(frameColor(), kBlackBox);
    EXPECT_FALSE(music->options().FramesShown);
    EXPECT_FALSE(music->menus.DoShow->isChecked());
    EXPECT_FALSE(music->menus.DoColors->menuAction()->isEnabled());
    EXPECT_EQ(rawValue("Readouts", "ShowFrames"), "0");

    music->menus.DoShow->trigger();
    // The chosen colour was kept while the frames were hidden, so showing them again brings back
    // the dark blue and not the default red.
    EXPECT_EQ(frameColor(), 0xC00000u);
    EXPECT_TRUE(music->options().FramesShown);
    EXPECT_TRUE(music->menus.DoColors->menuAction()->isEnabled());
    EXPECT_EQ(rawValue("Readouts", "ShowFrames"), "-1");

    // White is the desktop's window colour, resolved when it is drawn.
    music->menus.DoWhite->trigger();
    // The drawing operation holds the symbolic system colour value, so the test doesn't depend on
    // the desktop's actual colours.
    EXPECT_EQ(frameColor(), kSystemWindowColorValue);
    EXPECT_EQ(rawValue("Colors", "Frames"), " 1");
    closeWindow();
    EXPECT_EQ(rawValue("Colors", "Frames"), " 1");
    EXPECT_EQ(rawValue("Readouts", "ShowFrames"), "-1");
}

TEST_F(ReadoutAppearanceTest, EveryColourItemDrawsAndSavesItsNumber)
{
    startEmpty();
    // Ties together the number, object name and colour value of each entry in kFrameColorItems:
    // the action is looked up by number, must carry the name, and must draw the value.
    for (const auto& item : kFrameColorItems) {
        SCOPED_TRACE(item.name);
        QAction* action = music->appearance().frameColorItem(item.number);
        ASSERT_TRUE(action);
        EXPECT_EQ(action->objectName(), item.name);
        action->trigger();
        EXPECT_EQ(frameColor(), item.value);
        EXPECT_EQ(music->options().FrameColor, item.value);
        EXPECT_EQ(rawValue("Colors", "Frames"), QByteArray(" ") + QByteArray::number(item.number));
        // Goes through the whole table after each choice, so the chosen item must be checked and
        // the one chosen before it must have been cleared.
        for (const auto& other : kFrameColorItems)
            EXPECT_EQ(music->appearance().frameColorItem(other.number)->isChecked(),
                other.number == item.number)
                << other.name;
    }
}

TEST_F(ReadoutAppearanceTest, FramesHiddenAtStartDisableTheColours)
{
    settings().write("Readouts", "ShowFrames", "0");
    // Stored as 6 to differ from the default red, so the green check mark below can only come from
    // the file.
    settings().write("Colors", "Frames", "6");
    startEmpty();
    EXPECT_FALSE(music->options().FramesShown);
    EXPECT_FALSE(music->menus.DoShow->isChecked());
    EXPECT_FALSE(music->menus.DoColors->menuAction()->isEnabled());
    EXPECT_EQ(frameColor(), kBlackBox);
    // The colour is still chosen, for when the frames come back.
    EXPECT_TRUE(music->menus.DoGreen->isChecked());
    // Showing the frames draws the colour loaded at the start, although it has not been drawn
    // until now.
    music->menus.DoShow->trigger();
    EXPECT_EQ(frameColor(), 0x00FF00u);
}

TEST_F(ReadoutAppearanceTest, AColourNumberOutsideTheTenChecksNoneAndSavesZero)
{
    settings().write("Colors", "Frames", "99");
    startEmpty();
    for (const auto& item : kFrameColorItems)
        EXPECT_FALSE(music->appearance().frameColorItem(item.number)->isChecked()) << item.name;
    // A number that matches no item gives colour 0, which draws black like hidden frames do.
    EXPECT_EQ(music->options().FrameColor, 0u);
    EXPECT_EQ(frameColor(), kBlackBox);
    // The file already holds " 0" before the window closes, so the number 99 is replaced during
    // the load.
    EXPECT_EQ(rawValue("Colors", "Frames"), " 0");
    closeWindow();
    EXPECT_EQ(rawValue("Colors", "Frames"), " 0");

    // Until the user picks a colour.
    music.reset();
    // This window starts from the " 0" saved above, with no item checked, and a choice from the
    // menu must still replace it.
    startEmpty();
    music->menus.DoYellow->trigger();
    closeWindow();
    EXPECT_EQ(rawValue("Colors", "Frames"), " 5");
}

TEST_F(ReadoutAppearanceTest, IconClockOptionFollowsItsCheck)
{
    settings().write("IconClock", "On", "-1");
    startEmpty();
    EXPECT_TRUE(music->options().IconClockOn);
    EXPECT_TRUE(music->menus.DoIconOn->isChecked());
    music->menus.DoIconOn->trigger();
    EXPECT_FALSE(music->options().IconClockOn);
    EXPECT_FALSE(music->menus.DoIconOn->isChecked());
    // Saved only when the window closes.
    EXPECT_EQ(rawValue("IconClock", "On"), "-1");
    // Closing writes the option as " 0" with a leading blank, unlike the italic key, which is
    // stored as a plain "0".
    closeWindow();
    EXPECT_EQ(rawValue("IconClock", "On"), " 0");
}

// The face, the boxes and the frame colour are options the appearance keeps: marks written
// by anyone else do not change what the commands and the exit take them to be.
TEST_F(ReadoutAppearanceTest, CommandsGoByTheLookNotByStrayCheckMarks)
{
    // The starting look is Arial, red and black boxes. The marks written below contradict all
    // three, so a command or a save that went by the marks would give a different result.
    settings().write("Readouts", "Numeric", "0");
    settings().write("Colors", "Frames", "4");
    settings().write("Readouts", "Black", "-1");
    startEmpty();
    const QString arial = fontByFaceName("Arial", kReadoutPointSize).family();
    // Stops here if the load didn't give Arial, since the checks on the kept face would then mean
    // nothing.
    ASSERT_EQ(music->Counter->font().family(), arial);
    music->menus.DoDigital->setChecked(true);
    music->menus.DoArial->setChecked(false);
    music->menus.DoRed->setChecked(false);
    music->menus.DoGreen->setChecked(true);
    music->menus.DoBlack->setChecked(false);

    // Italic keeps the Arial face the readouts have, and shows it again.
    music->menus.DoItalic->trigger();
    EXPECT_EQ(music->Counter->font().family(), arial);
    // Italic also puts the marks of the two face items right again, from the face in use.
    EXPECT_TRUE(music->menus.DoArial->isChecked());
    EXPECT_FALSE(music->menus.DoDigital->isChecked());

    // The boxes are black, so the command makes them grey.
    music->menus.DoBlack->trigger();
    EXPECT_EQ(backOf(music->Counter), colorFromBgr(kGreyBox));
    EXPECT_FALSE(music->menus.DoBlack->isChecked());
    // The command has just corrected this mark, so it is made wrong again to leave the exit with a
    // mark that says black over boxes that are grey.
    music->menus.DoBlack->setChecked(true);

    closeWindow();
    // The marks still say green at this point, which would save " 6"; the look says red, which is
    // " 4".
    EXPECT_EQ(rawValue("Colors", "Frames"), " 4");
    EXPECT_EQ(rawValue("Readouts", "Numeric"), "0");
    EXPECT_EQ(rawValue("Readouts", "Black"), "0");
}

} // namespace
} // namespace vantrak
