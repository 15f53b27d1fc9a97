#include "platform/ui/keycap.h"
#include "platform/ui/look.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <gtest/gtest.h>
#include <memory>

namespace vantrak {
namespace {

class Button final : public QPushButton {
public:
    using QPushButton::initStyleOption;
    using QPushButton::QPushButton;
};

constexpr QSize kCapSize { 90, 25 };
const QColor kBehind { 0x12, 0x34, 0x56 }; // what the cap sits on, unlike any of its colours

QImage drawn(const QStyle& style, Button& button, QStyle::State add = {})
{
    QStyleOptionButton option;
    button.initStyleOption(&option);
    option.state |= add;
    QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(kBehind);
    QPainter painter(&image);
    painter.setFont(button.font());
    style.drawControl(QStyle::CE_PushButton, &option, &painter, &button);
    return image;
}

int channelDistance(QColor a, QColor b)
{
    return std::max({ std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
        std::abs(a.blue() - b.blue()) });
}

QColor mix(QColor a, QColor b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
        a.greenF() + (b.greenF() - a.greenF()) * t, a.blueF() + (b.blueF() - a.blueF()) * t);
}

bool contains(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

struct Shade {
    QColor top, middle, bottom;
};

// A cap in each state a user sees, drawn by the program's style: its edge along the top (two
// pixels deep when it has the focus), its face from top to bottom, and its label's colour.
TEST(KeyCap, DrawsEachStateInTheLooksColours)
{
    const LookColors& c = Look();
    const std::unique_ptr<QStyle> style(MakeVantrakStyle());
    using S = QStyle;
    struct Case {
        const char* name;
        S::State add;
        bool enabled;
        QColor edge;
        int edgeWidth;
        Shade face;
        QColor label;
    };
    const Case cases[] = {
        { "normal", {}, true, c.edge, 1, { c.faceTop, c.face, c.faceBottom }, c.buttonText },
        { "pointer over it", S::State_MouseOver, true, c.edge, 1,
            { c.faceHover, c.faceTop, c.face }, c.buttonText },
        { "pressed", S::State_Sunken, true, c.accent, 1,
            { c.facePressed, c.facePressed, c.facePressed }, c.buttonText },
        { "pressed under the pointer", S::State_Sunken | S::State_MouseOver, true, c.accent, 1,
            { c.facePressed, c.facePressed, c.facePressed }, c.buttonText },
        { "focused", S::State_HasFocus, true, c.accent, 2, { c.faceTop, c.face, c.faceBottom },
            c.buttonText },
        { "disabled", {}, false, c.edgeDisabled, 1,
            { c.faceDisabled, c.faceDisabled, c.faceDisabled }, c.disabledText },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Button button(QStringLiteral("HHHH"));
        QFont font = button.font();
        font.setPixelSize(16);
        font.setBold(true);
        button.setFont(font);
        button.resize(kCapSize);
        button.setEnabled(k.enabled);
        MakeKeyCap(&button);
        const QImage image = drawn(*style, button, k.add);
        const int x = 4; // left of the label, right of the corner
        const int h = kCapSize.height();
        for (int d = 0; d < k.edgeWidth; ++d) {
            SCOPED_TRACE(d);
            EXPECT_EQ(image.pixelColor(x, d), k.edge) << "top edge";
            EXPECT_EQ(image.pixelColor(x, h - 1 - d), k.edge) << "bottom edge";
            EXPECT_EQ(image.pixelColor(d, h / 2), k.edge) << "left edge";
            EXPECT_EQ(image.pixelColor(kCapSize.width() - 1 - d, h / 2), k.edge) << "right edge";
        }
        // The face is shaded from the middle of the edge at the top to the middle of the edge
        // at the bottom: top, middle, bottom.
        const auto faceAt = [&](int y) {
            const double t = (y + 0.5 - k.edgeWidth / 2.0) / (h - k.edgeWidth);
            return t < 0.5 ? mix(k.face.top, k.face.middle, t / 0.5)
                           : mix(k.face.middle, k.face.bottom, (t - 0.5) / 0.5);
        };
        for (const int y : { k.edgeWidth, h / 2, h - 1 - k.edgeWidth }) {
            EXPECT_LE(channelDistance(image.pixelColor(x, y), faceAt(y)), 2)
                << "face row " << y << ": " << image.pixelColor(x, y).name().toStdString()
                << ", not " << faceAt(y).name().toStdString();
        }
        // Round corners: the very corner shows what is behind the cap.
        EXPECT_EQ(image.pixelColor(0, 0), kBehind);
        EXPECT_EQ(image.pixelColor(kCapSize.width() - 1, h - 1), kBehind);
        EXPECT_TRUE(contains(image, k.label)) << "no label in " << k.label.name().toStdString();
        const QColor other = k.enabled ? c.disabledText : c.buttonText;
        EXPECT_FALSE(contains(image, other)) << "label in " << other.name().toStdString();
    }
}

// The label sits inside the edge and the cap's padding of 6 by 2 pixels, and the cap asks for
// that much room around it; the focus ring takes its second pixel from inside.
TEST(KeyCap, PadsItsLabel)
{
    const std::unique_ptr<QStyle> style(MakeVantrakStyle());
    Button button(QStringLiteral("Flush"));
    button.setStyle(style.get());
    MakeKeyCap(&button);
    button.resize(kCapSize);
    QStyleOptionButton option;
    button.initStyleOption(&option);
    const QFontMetrics metrics(button.font());
    const QSize label = metrics.size(Qt::TextShowMnemonic, button.text());
    EXPECT_EQ(button.sizeHint(), label + QSize(14, 6));
    EXPECT_EQ(style->subElementRect(QStyle::SE_PushButtonContents, &option, &button),
        QRect(7, 3, kCapSize.width() - 14, kCapSize.height() - 6));
    option.state |= QStyle::State_HasFocus;
    EXPECT_EQ(style->subElementRect(QStyle::SE_PushButtonContents, &option, &button),
        QRect(8, 4, kCapSize.width() - 16, kCapSize.height() - 8));
    button.setStyle(nullptr);
}

// A push button not marked as a key cap, as in every dialog, keeps Fusion's look.
TEST(KeyCap, LeavesOtherButtonsToFusion)
{
    const std::unique_ptr<QStyle> style(MakeVantrakStyle());
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    Button plain(QStringLiteral("&OK"));
    plain.setPalette(VantrakPalette());
    plain.resize(kCapSize);
    Button cap(QStringLiteral("&OK"));
    cap.setPalette(VantrakPalette());
    cap.resize(kCapSize);
    MakeKeyCap(&cap);
    for (const QStyle::State state : { QStyle::State {}, QStyle::State(QStyle::State_MouseOver),
             QStyle::State(QStyle::State_Sunken), QStyle::State(QStyle::State_HasFocus) }) {
        SCOPED_TRACE(static_cast<int>(state));
        EXPECT_EQ(drawn(*style, plain, state), drawn(*fusion, plain, state));
        EXPECT_NE(drawn(*style, cap, state), drawn(*fusion, cap, state));
    }
}

} // namespace
} // namespace vantrak
