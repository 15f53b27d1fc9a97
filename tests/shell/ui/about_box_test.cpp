/*
 * Drives the About box by hand, with a clock, random numbers and dialogs that the test controls. A
 * click on the icon hides it and shows the credits panel; each tick then moves the panel and draws
 * a header with one group of credits, until the run ends or the panel is clicked. The tests call
 * the box's handlers directly and judge the result by widget positions and by the list of drawing
 * operations the panel keeps.
 */
#include "platform/clock.h"
#include "platform/randomsource.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/eventpump.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/picturestrip.h"
#include "platform/ui/services.h"
#include "platform/ui/twips.h"
#include "shell/help.h"
#include "shell/ui/aboutbox.h"
#include "shell/ui/helpkeys.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

using Op = DrawingSurface::Op;

class AboutBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the scale at 15 twips to a pixel, so 7320 twips are 488 pixels on any screen. The
        // setting outlives the fixture, which is why TearDown takes it back.
        setLogicalDpiForTests(96);
        // A fixed seed makes the random choices the same in each run; it has to be set before the
        // box can draw from the generator.
        m_random.seed(7);
        m_box = std::make_unique<AboutBox>(m_services, nullptr);
        // A child widget counts as visible only while its window is shown, so the visibility
        // checks need this.
        m_box->QDialog::show();
    }
    void TearDown() override { setLogicalDpiForTests(0); }

    // One tick of the box's timer, at the time it is due.
    void tick()
    {
        // Moves the clock exactly to the due time, so no test has to wait for real time to pass.
        m_clock.set(m_box->animation().nextTickAt());
        m_box->Timer1_Timer();
    }
    // The texts drawn since the drawing numbered `from`, in the order they were drawn.
    std::vector<Op> textsSince(std::uint64_t from) const
    {
        std::vector<Op> texts;
        for (const Op& op : m_box->Thanks->ops()) {
            // Drawings are numbered in rising order, so a count taken before a step separates the
            // new drawings from the older ones.
            if (op.number >= from && op.kind == Op::Kind::Text)
                texts.push_back(op);
        }
        return texts;
    }

    ManualClock m_clock;
    ScriptedMessageBoxes m_boxes;
    ScriptedDialogRunner m_dialogs;
    RecordingBusyPointer m_pointer;
    ScriptedEventPump m_events;
    RandomGenerator m_random;
    Services m_services { m_clock, m_boxes, m_dialogs, m_pointer, m_events, m_random };
    // Declared last, so the box is destroyed before the services it was built with.
    std::unique_ptr<AboutBox> m_box;
};

// Sizes are designed in twips and checked in pixels. In the placement check 60 is the border, half
// of 9000 - 8880, and 780 centres the box, half of 8880 - 7320.
TEST_F(AboutBoxTest, IsPlacedAndLabelledAsDesigned)
{
    EXPECT_EQ(m_box->objectName(), "ABOUT");
    EXPECT_EQ(m_box->windowTitle(), "About");
    EXPECT_EQ(m_box->size(), QSize(488, 170)); // 7320 x 2550 twips
    EXPECT_EQ(m_box->Version->text(), "Vantrak v 2.0");
    EXPECT_EQ(m_box->Version->pos(), QPoint(128, 9)); // (1925, 135)
    EXPECT_EQ(m_box->Version->font().pointSizeF(), 12.0);
    EXPECT_EQ(m_box->Version->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(m_box->OK->text(), "&OK");
    EXPECT_EQ(m_box->OK->geometry(), QRect(400, 131, 68, 32)); // 6000, 1965, 1020, 480
    EXPECT_TRUE(m_box->Picture1->isVisible());
    EXPECT_EQ(m_box->Picture1->picture(), 0);
    EXPECT_FALSE(m_box->Thanks->isVisible());
    EXPECT_TRUE(m_box->Timer1->isActive());

    // Over the player's client area, just below its menu bar.
    EXPECT_EQ(AboutBox::positionOver({ 1000, 2000, 9000, 6000 }, { 8880, 5400 }),
        QPoint(1000 + 60 + 780, 2000 + 60 + 600 + 30));
}

TEST_F(AboutBoxTest, ClickOnTheIconSetsTheCreditsBouncingUntilTheyStopByThemselves)
{
    m_box->Picture1_Click();
    EXPECT_FALSE(m_box->Picture1->isVisible());
    EXPECT_FALSE(m_box->Picture1->isEnabled());
    EXPECT_TRUE(m_box->Thanks->isVisible());
    const auto start = textsSince(0);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].text, "MAGIC by:");
    // Colours hold red in the lowest byte, so 0x0000FF is red and 0xFF0000, used for highlighted
    // credits, is blue.
    EXPECT_EQ(start[0].color, 0x0000FFu); // red
    EXPECT_EQ(std::make_pair(start[0].x1, start[0].y1), std::make_pair(60.0, 100.0));
    EXPECT_TRUE(start[0].font.italic());

    int ticks = 0;
    // The limit of 200 ends the loop if the credits never stop; the exact count below then fails.
    while (m_box->animation().bouncing() && ticks < 200) {
        tick();
        ++ticks;
        // The tick that ends the run also hides the panel, so its position is no longer compared.
        if (!m_box->animation().bouncing())
            break;
        const PanelRect& panel = m_box->animation().panel();
        EXPECT_EQ(m_box->Thanks->geometry(),
            twipsToPixels(panel.left, panel.top, panel.width, panel.height));
        EXPECT_EQ(m_box->OK->pos(),
            QPoint(twipsToPixels(m_box->animation().okLeft()),
                twipsToPixels(m_box->animation().okTop())));
    }
    // The last tick is counted too: the panel is still bouncing after 72 ticks, and the 73rd ends
    // the run.
    EXPECT_EQ(ticks, 73);
    EXPECT_TRUE(m_box->Picture1->isVisible());
    EXPECT_TRUE(m_box->Picture1->isEnabled());
    EXPECT_FALSE(m_box->Thanks->isVisible());

    tick(); // the next tick brings OK home
    EXPECT_EQ(m_box->OK->pos(), QPoint(400, 131));
    EXPECT_EQ(m_box->animation().interval(), 2000);
}

TEST_F(AboutBoxTest, DrawsTheHeaderAndFlashesThePicture)
{
    m_box->Picture1_Click();
    // Taken after the click, which already draws "MAGIC by:" once, so that only the tick's own
    // header is examined.
    const std::uint64_t before = m_box->Thanks->drawnCount();
    tick();
    const auto& ops = m_box->Thanks->ops();
    const auto header = std::find_if(ops.begin(), ops.end(),
        [&](const Op& op) { return op.number >= before && op.kind == Op::Kind::Fill; });
    ASSERT_NE(header, ops.end());
    EXPECT_EQ(std::make_tuple(header->x1, header->y1, header->x2, header->y2),
        std::make_tuple(0.0, 0.0, 1800.0, 400.0));
    EXPECT_EQ(header->color, 0x00FF00u);
    const auto texts = textsSince(before);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "MAGIC by:");
    EXPECT_TRUE(texts[0].font.bold());
    EXPECT_TRUE(texts[0].font.italic());
    EXPECT_EQ(texts[0].font.pointSizeF(), 11.0);
    // The header's colour is not fixed by this test; it only has to be none of these three.
    const std::uint32_t never[] = { cgaColor(7), cgaColor(10), cgaColor(11) };
    EXPECT_EQ(std::count(std::begin(never), std::end(never), texts[0].color), 0);

    EXPECT_EQ(m_box->picture3(), 1);
    tick();
    EXPECT_EQ(m_box->picture3(), 1);
    EXPECT_FALSE(m_box->star2->isVisible());
    EXPECT_FALSE(m_box->em1->isVisible());
}

TEST_F(AboutBoxTest, PrintsEachCreditGroupWithItsFlags)
{
    m_box->Picture1_Click();
    const auto lines = CreditLines();
    bool sawPlain = false;
    bool sawHighlighted = false;
    // With the same seed the run lasts 73 ticks, so the credits are still bouncing through all 20.
    for (int i = 0; i < 20; ++i) {
        const std::uint64_t before = m_box->Thanks->drawnCount();
        tick();
        const auto texts = textsSince(before);
        ASSERT_GE(texts.size(), 2u);
        // The first text is the header, so the second is looked up among the credit lines to learn
        // which group was drawn.
        const int first
            = static_cast<int>(std::find_if(lines.begin(), lines.end(), [&](const CreditLine& l) {
                  return texts[1].text == l.text;
              }) - lines.begin());
        const CreditGroup group = nextCreditGroup(lines, first);
        ASSERT_EQ(texts.size(), 1u + static_cast<std::size_t>(group.count));
        // Italic is decided by the group's first line and holds for the whole group, while bold
        // and colour follow each line.
        const bool italic = lines[static_cast<std::size_t>(first)].highlighted;
        for (int k = 0; k < group.count; ++k) {
            const CreditLine& line = lines[static_cast<std::size_t>(first + k)];
            const Op& op = texts[static_cast<std::size_t>(1 + k)];
            SCOPED_TRACE(line.text);
            EXPECT_EQ(op.text, line.text);
            EXPECT_EQ(op.x1, 75.0);
            // Lines are 180 twips apart: 560, 740, 920 and so on.
            EXPECT_EQ(op.y1, 560.0 + 180.0 * k);
            EXPECT_EQ(op.color, line.highlighted ? 0xFF0000u : 0x000000u);
            EXPECT_EQ(op.font.bold(), line.highlighted);
            EXPECT_EQ(op.font.italic(), italic);
            EXPECT_EQ(op.font.pointSizeF(), 9.0);
        }
        (italic ? sawHighlighted : sawPlain) = true;
    }
    // Both kinds of group must have come up, or one setting of the flags would have gone
    // unchecked.
    EXPECT_TRUE(sawHighlighted);
    EXPECT_TRUE(sawPlain);
}

TEST_F(AboutBoxTest, ClickOnTheCreditsStopsThem)
{
    m_box->Picture1_Click();
    tick();
    m_box->Thanks_Click();
    EXPECT_FALSE(m_box->Thanks->isVisible());
    EXPECT_TRUE(m_box->Picture1->isVisible());
    EXPECT_EQ(m_box->animation().panel().width, 2565);
}

TEST_F(AboutBoxTest, OkHidesTheBoxWithTheNormalPointer)
{
    // Set to busy first, since a pointer that was normal all along would prove nothing.
    m_pointer.setBusy(true);
    m_box->OK_Click();
    EXPECT_FALSE(m_pointer.isBusy());
    EXPECT_FALSE(m_box->isVisible());
}

TEST_F(AboutBoxTest, AboutCommandOpensAFreshBoxEachTime)
{
    int opened = 0;
    for (int i = 0; i < 2; ++i) {
        // Queues what is to be done inside the dialog the next time "ABOUT" is run; both scripts
        // are in place before the first command.
        m_dialogs.script("ABOUT", [&](QDialog& dialog) {
            auto& box = static_cast<AboutBox&>(dialog);
            ++opened;
            EXPECT_FALSE(box.animation().bouncing());
            EXPECT_TRUE(box.Picture1->isVisible());
            // Leaves the credits bouncing when the box closes. If the same box were used again,
            // the second script would find it bouncing with its icon hidden.
            box.Picture1_Click();
            // A real click, so the button's connection to its handler is tested as well.
            box.OK->click();
        });
    }
    DoAbout_Click(m_services, nullptr);
    DoAbout_Click(m_services, nullptr);
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(m_dialogs.allScriptsUsed());
}

TEST_F(AboutBoxTest, F1OpensTheHelpContents)
{
    RecordingHelpEngine help;
    installDialogHelp(*m_box, help);
    pressF1(*m_box);
    // Compares the whole list, so a second request from the one key press would fail too.
    EXPECT_EQ(help.requests(),
        std::vector<RecordingHelpEngine::Request>({ { "TRAKVANS.hlp", kHelpContents } }));
}

} // namespace
} // namespace vantrak
