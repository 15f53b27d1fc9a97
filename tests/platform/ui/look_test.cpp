/*
 * Checks the program's look by numbers and by pixels. The contrast function is first held to known
 * values, since the second test relies on it to measure the palette and the look's own colours.
 * The last test paints a group box frame twice under equal conditions, once by Fusion and once by
 * the program's own function, and compares the images.
 */
#include "platform/ui/look.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>
#include <memory>

namespace vantrak {
namespace {

TEST(ContrastRatio, FollowsTheWcagFormula)
{
    // The formula divides the lighter luminance plus 0.05 by the darker plus 0.05. White is 1 and
    // black 0, so this is 1.05 / 0.05 = 21, the highest ratio there is.
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    // Swapping the colours must not give 1/21: the lighter one goes on top of the division
    // whichever argument it is.
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    // A grey checks the gamma step, which black and white pass through unchanged: 0x76 is 118/255
    // = 0.463, its luminance about 0.181, and 1.05 / 0.231 is about 4.54.
    EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56)), 1.0, 1e-9);
}

// Every text of the program's palette reads at 4.5:1 against what it is drawn on, disabled
// text included, and every control edge, focus ring and indicator stands out at 3:1 from each
// background it sits on.
TEST(VantrakLook, EveryTextAndControlHasItsContrast)
{
    const QPalette p = VantrakPalette();
    const LookColors& c = Look();
    using G = QPalette::ColorGroup;
    using R = QPalette::ColorRole;
    struct Pair {
        const char* name;
        QColor front, back;
        double minimum;
    };
    // A palette keeps separate colours for the active, inactive and disabled groups, so a pair
    // takes both its colours from the same group. Selected text is measured in two groups because
    // a list keeps its selection when its window loses the focus.
    const Pair pairs[] = {
        { "window text", p.color(G::Active, R::WindowText), p.color(G::Active, R::Window), 4.5 },
        { "button text", p.color(G::Active, R::ButtonText), p.color(G::Active, R::Button), 4.5 },
        { "list text", p.color(G::Active, R::Text), p.color(G::Active, R::Base), 4.5 },
        { "list text, alternate row", p.color(G::Active, R::Text),
            p.color(G::Active, R::AlternateBase), 4.5 },
        { "selected text", p.color(G::Active, R::HighlightedText), p.color(G::Active, R::Highlight),
            4.5 },
        { "selected text, inactive window", p.color(G::Inactive, R::HighlightedText),
            p.color(G::Inactive, R::Highlight), 4.5 },
        { "placeholder", p.color(G::Active, R::PlaceholderText), p.color(G::Active, R::Base), 4.5 },
        { "link on a window", p.color(G::Active, R::Link), p.color(G::Active, R::Window), 4.5 },
        { "link in a list", p.color(G::Active, R::Link), p.color(G::Active, R::Base), 4.5 },
        { "tool tip", p.color(G::Active, R::ToolTipText), p.color(G::Active, R::ToolTipBase), 4.5 },
        { "disabled window text", p.color(G::Disabled, R::WindowText),
            p.color(G::Disabled, R::Window), 4.5 },
        { "disabled button text", p.color(G::Disabled, R::ButtonText),
            p.color(G::Disabled, R::Button), 4.5 },
        { "disabled list text", p.color(G::Disabled, R::Text), p.color(G::Disabled, R::Base), 4.5 },
        // The key caps of the panel's buttons: text on every part of the gradient.
        { "key cap text, top", c.buttonText, c.faceTop, 4.5 },
        { "key cap text, middle", c.buttonText, c.face, 4.5 },
        { "key cap text, bottom", c.buttonText, c.faceBottom, 4.5 },
        { "key cap text, hover", c.buttonText, c.faceHover, 4.5 },
        { "key cap text, pressed", c.buttonText, c.facePressed, 4.5 },
        { "key cap text, disabled", c.disabledText, c.faceDisabled, 4.5 },
        // Edges: on the panel, in lists and boxes, on the black display, and a button's edge
        // against the panel.
        { "edge on the panel", c.edge, c.panel, 3 },
        { "edge on a list", c.edge, c.base, 3 },
        { "edge on the display", c.edge, c.display, 3 },
        { "edge on a button", c.edge, c.face, 3 },
        { "disabled edge on the panel", c.edgeDisabled, c.panel, 3 },
        { "focus ring on the panel", c.accent, c.panel, 3 },
        { "focus ring on the display", c.accent, c.display, 3 },
        { "focus ring on a key cap", c.accent, c.faceBottom, 3 },
        { "checked mark in its box", p.color(G::Active, R::Text), p.color(G::Active, R::Base), 3 },
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.name);
        const double ratio = ContrastRatio(pair.front, pair.back);
        // An expectation rather than an assertion, so one run lists every pair that falls short.
        // The ratio is not rounded first: 4.49 fails a minimum of 4.5.
        EXPECT_GE(ratio, pair.minimum) << pair.front.name().toStdString() << " on "
                                       << pair.back.name().toStdString() << " is " << ratio;
    }
}

// The frame the look draws for a group box is Fusion's, pixel for pixel, for boxes of every
// size, with a title and without, so that not reading Fusion's PNG changes nothing on screen.
TEST(VantrakLook, DrawsFusionsGroupBoxFrame)
{
    // The factory hands over ownership of the style. This one instance draws the reference and is
    // also the style passed to DrawGroupBoxFrame.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QGroupBox titled(QStringLiteral("Titled"));
    QGroupBox untitled;
    QGroupBox checkable;
    // A check box takes up room above the frame even when there is no title, so this box must not
    // be treated like the plain untitled one.
    checkable.setCheckable(true);
    struct Case {
        const char* name;
        QSize size;
        const QWidget* widget;
    };
    const Case cases[] = {
        { "no widget", { 240, 120 }, nullptr },
        { "titled", { 300, 90 }, &titled },
        { "untitled", { 160, 200 }, &untitled },
        { "untitled with a check box", { 160, 200 }, &checkable },
        { "smaller than the image", { 40, 30 }, &titled },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No widget fills in this option, so whatever the drawing reads is set by hand. The font
        // metrics matter because the height of the title line decides where the frame starts.
        QStyleOptionFrame option;
        option.rect = QRect(QPoint(2, 3), c.size);
        option.fontMetrics = QFontMetrics(QApplication::font());
        option.palette = VantrakPalette();
        option.state = QStyle::State_Enabled;
        const auto drawn = [&](auto draw) {
            // The image is 8 pixels larger each way than the frame, which starts at (2, 3). A 40
            // by 30 frame in a 48 by 38 image leaves 6 pixels free on the right and 5 below, so
            // paint that strays outside the rectangle shows up as a difference.
            QImage image(c.size + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(0x1c, 0x1d, 0x21));
            QPainter painter(&image);
            draw(painter);
            return image;
        };
        const QImage theirs = drawn([&](QPainter& painter) {
            fusion->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, c.widget);
        });
        const QImage ours = drawn(
            [&](QPainter& painter) { DrawGroupBoxFrame(*fusion, &option, &painter, c.widget); });
        EXPECT_EQ(ours, theirs);
        // Two blank images would also be equal, so the reference must differ from an image with
        // only the background fill.
        EXPECT_NE(theirs, drawn([](QPainter&) {})) << "Fusion drew no frame to compare with";
    }
}

} // namespace
} // namespace vantrak
