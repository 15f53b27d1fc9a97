#include "platform/ui/look.h"

#include <QPalette>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(ContrastRatio, FollowsTheWcagFormula)
{
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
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
        EXPECT_GE(ratio, pair.minimum) << pair.front.name().toStdString() << " on "
                                       << pair.back.name().toStdString() << " is " << ratio;
    }
}

} // namespace
} // namespace vantrak
