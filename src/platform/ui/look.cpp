/*
 * Builds the application's appearance: a proxy style over Fusion, a palette and a measure of
 * contrast. ApplyVantrakLook installs the style, the palette and the default font, the first two
 * only when they differ from what is there. The style then sends push buttons marked as key caps
 * to the key cap functions, paints group box frames from an image computed here, puts outlines
 * over several frames and indicators, and leaves the rest to Fusion. The outlines and most palette
 * entries take their colours from the one table Look returns.
 */
#include "platform/ui/look.h"

#include "platform/ui/fonts.h"
#include "platform/ui/keycap.h"

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <array>
#include <cmath>
#include <qdrawutil.h>

namespace vantrak {

namespace {

constexpr const char* kStyleName = "VantrakStyle";

// Turns an sRGB channel from 0 to 255 into linear light from 0 to 1. Dark values take the straight
// part of the curve: 10 is 0.039 of the range and gives 0.003, while 255 gives 1.
double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Weighs the linear channels by how bright each looks; the weights add up to 1, so black gives 0
// and white 1. Alpha plays no part.
double luminance(const QColor& color)
{
    const QColor c = color.toRgb();
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// Fusion's group box frame, value for value the image it draws it from: a corner of 6 by 6 at
// each end, the edges and the inside between them repeated. Fusion reads that image from a PNG,
// and Qt asks every image format plug-in about a PNG before reading it itself, loading them all
// for the first group box drawn.
constexpr int kFrameMargin = 6;
constexpr int kFrameImageWidth = 98;
constexpr int kFrameImageHeight = 38;
using FrameCorner = std::array<QRgb, kFrameMargin * kFrameMargin>;
constexpr QRgb kClear = 0x00ffffff, kEdge = 0x32757575, kShade = 0x07000000, kInside = 0x03000000;
constexpr FrameCorner kTopLeft { kClear, kClear, kClear, kClear, kClear, kClear, //
    kClear, 0x0d272727, 0x345d5d5d, 0x346c6c6c, kEdge, kEdge, //
    kClear, 0x39626262, 0x1f5a5a5a, 0x0a000000, 0x08000000, kShade, //
    kClear, 0x346c6c6c, 0x09000000, kInside, kInside, kInside, //
    kClear, kEdge, 0x08000000, kInside, kInside, kInside, //
    kClear, kEdge, kShade, kInside, kInside, kInside };
constexpr FrameCorner kTopRight { kClear, kClear, kClear, kClear, kClear, kClear, //
    kEdge, kEdge, kEdge, 0x346c6c6c, 0x37666666, 0x0c151515, //
    kShade, kShade, 0x08000000, 0x0a000000, 0x1e5e5e5e, 0x355b5b5b, //
    kInside, kInside, kInside, kInside, 0x09000000, 0x346c6c6c, //
    kInside, kInside, kInside, kInside, 0x08000000, kEdge, //
    kInside, kInside, kInside, kInside, kShade, kEdge };
constexpr FrameCorner kBottomLeft { kClear, kEdge, kShade, kInside, kInside, kInside, //
    kClear, kEdge, kShade, kInside, kInside, kInside, //
    kClear, kEdge, 0x08000000, kInside, kInside, kInside, //
    kClear, 0x346c6c6c, 0x09000000, kInside, kInside, kInside, //
    kClear, 0x355b5b5b, 0x1e5e5e5e, 0x0a000000, 0x08000000, kShade, //
    kClear, 0x0c151515, 0x37666666, 0x346c6c6c, kEdge, kEdge };
constexpr FrameCorner kBottomRight { kInside, kInside, kInside, kInside, kShade, kEdge, //
    kInside, kInside, kInside, kInside, kShade, kEdge, //
    kInside, kInside, kInside, kInside, 0x08000000, kEdge, //
    kInside, kInside, kInside, kInside, 0x09000000, 0x346c6c6c, //
    kShade, kShade, 0x08000000, 0x0a000000, 0x1f5a5a5a, 0x39626262, //
    kEdge, kEdge, kEdge, 0x346c6c6c, 0x345d5d5d, 0x0d272727 };
// Across the top and bottom edges, and along the left and right ones, outside in.
constexpr std::array<QRgb, kFrameMargin> kEdgeProfile { kClear, kEdge, kShade, kInside, kInside,
    kInside };

// Works out one pixel of the frame image from the tables, which go row by row. Pixel (93, 2), for
// example, lies in the last six columns and the top six rows, so it is entry 2 * 6 + 1 = 13 of
// kTopRight.
QRgb framePixel(int x, int y)
{
    const int right = kFrameImageWidth - kFrameMargin;
    const int bottom = kFrameImageHeight - kFrameMargin;
    const bool left = x < kFrameMargin, top = y < kFrameMargin;
    const bool atRight = x >= right, atBottom = y >= bottom;
    const auto corner
        = [](const FrameCorner& c, int cx, int cy) { return c[cy * kFrameMargin + cx]; };
    if (top && left)
        return corner(kTopLeft, x, y);
    if (top && atRight)
        return corner(kTopRight, x - right, y);
    if (atBottom && left)
        return corner(kBottomLeft, x, y - bottom);
    if (atBottom && atRight)
        return corner(kBottomRight, x - right, y - bottom);
    // The corners have returned by now; the edge tests from here on would match them too.
    if (top)
        return kEdgeProfile[y];
    // The image's left column and top row are clear; its right and bottom edges are the edge.
    if (atBottom)
        return kEdgeProfile[std::min(kFrameMargin - 1, kFrameImageHeight - y)];
    if (left)
        return kEdgeProfile[x];
    // Counted from the right side, column 97 gives index 1, the edge, and column 92 gives 6, which
    // the limit brings back to 5, the last entry. The bottom rows work alike, row 37 giving 1.
    if (atRight)
        return kEdgeProfile[std::min(kFrameMargin - 1, kFrameImageWidth - x)];
    return kInside;
}

} // namespace

void DrawGroupBoxFrame(
    const QStyle& style, const QStyleOption* option, QPainter* painter, const QWidget* widget)
{
    // Built at the first call and kept for later ones. A QPixmap needs the application object, so
    // this cannot move to a constant made before main().
    static const QPixmap frame = [] {
        QImage image(kFrameImageWidth, kFrameImageHeight, QImage::Format_ARGB32);
        for (int y = 0; y < kFrameImageHeight; ++y) {
            for (int x = 0; x < kFrameImageWidth; ++x)
                image.setPixel(x, y, framePixel(x, y));
        }
        return QPixmap::fromImage(image);
    }();
    // Below the title; a box with neither title nor check box has room for none.
    constexpr int kTopMargin = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    // A title or check box takes the taller of indicator and text: with 14 and 17 the frame starts
    // 17 + 3 = 20 below the top, against 3 for an empty box. A null widget, or one that is no
    // group box, is treated as having a title.
    const int top = box != nullptr && !box->isCheckable() && box->title().isEmpty()
        ? kTopMargin
        : std::max(
              style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight), option->fontMetrics.height())
            + kTopMargin;
    // The corners keep their 6 by 6 size while the edges and the inside are extended to fill the
    // rectangle; each is uniform along its run, so the length does not show.
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0),
        QMargins(kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin), frame);
}

namespace {

// A standard icon of the style, made when it is first drawn. Qt makes them from image files
// through every image format plug-in it has, and a menu bar asks for one as it is built, for
// an overflow button that seldom shows.
class LaterStandardIcon final : public QIconEngine {
public:
    LaterStandardIcon(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : m_style(style)
        , m_which(which)
        , m_widget(widget)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(
        const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The size is divided because QIcon takes a logical size together with the ratio: 32 by 32
        // at scale 2 asks for 16 by 16 at ratio 2.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Asked by layouts long before anything is drawn; the style has every standard icon.
    bool isNull() override { return m_made && m_icon.isNull(); }
    // The copy starts unmade, even if this one has its icon already, and makes its own when first
    // needed.
    QIconEngine* clone() const override
    {
        return new LaterStandardIcon(m_style, m_which, m_widget.data());
    }

private:
    // The drawing and size calls get the real icon through here. The result is kept even when it
    // is empty, so the style is asked just once; if the style has gone by then, the icon stays
    // empty.
    const QIcon& icon()
    {
        if (!m_made) {
            m_icon = m_style ? m_style->standardIcon(m_which, nullptr, m_widget.data()) : QIcon();
            m_made = true;
        }
        return m_icon;
    }

    // An icon can outlive the style and the widget; these pointers turn null when either is
    // destroyed.
    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QPointer<const QWidget> m_widget; // the one asking, which the style may look at
    QIcon m_icon;
    bool m_made = false;
};

// Fusion draws its edges a shade darker than the window, which on a dark panel is no edge at
// all; these get a light outline of the look's edge colour on top.
class VantrakStyle final : public QProxyStyle {
public:
    VantrakStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
        setObjectName(QString::fromLatin1(kStyleName));
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override
    {
        if (hint == SH_UnderlineShortcut && widget && widget->property("noUnderline").toBool())
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    int pixelMetric(
        PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // A key cap's padding is its margin.
        if (metric == PM_ButtonMargin && IsKeyCap(widget))
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QIcon standardIcon(
        StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // The placeholder keeps no option, so a request that brings one gets its icon at once.
        if (option != nullptr)
            return QProxyStyle::standardIcon(which, option, widget);
        // The base style is passed, not this one: asked without an option, this style would answer
        // with another placeholder instead of an icon. The QIcon owns the engine.
        return QIcon(new LaterStandardIcon(baseStyle(), which, widget));
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (button != nullptr && IsKeyCap(widget)) {
            switch (element) {
            // drawKeyCap calls back into drawControl for the bevel and the label, which land in
            // the two cases below.
            case CE_PushButton:
                drawKeyCap(*button, painter, widget);
                return;
            case CE_PushButtonBevel:
                DrawKeyCapPanel(*button, painter);
                return;
            case CE_PushButtonLabel: {
                // The option is const, so the label colours go into a copy's palette and the
                // caller's stays as it was.
                QStyleOptionButton label(*button);
                SetKeyCapLabelColours(label, label.palette);
                QProxyStyle::drawControl(element, &label, painter, widget);
                return;
            }
            default:
                break;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QRect subElementRect(
        SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        if ((element == SE_PushButtonContents || element == SE_PushButtonFocusRect)
            && IsKeyCap(widget))
            return KeyCapContents(*option);
        return QProxyStyle::subElementRect(element, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
        const QWidget* widget) const override
    {
        // Adds the same edge and padding that subElementRect takes away, so the two have to change
        // together.
        if (type == CT_PushButton && IsKeyCap(widget))
            return KeyCapSize(*option, contents);
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element == PE_FrameGroupBox)
            DrawGroupBoxFrame(*this, option, painter, widget);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        // The outline goes on after the element itself, which could otherwise paint over it.
        switch (element) {
        case PE_IndicatorRadioButton:
        case PE_IndicatorCheckBox:
        case PE_FrameGroupBox:
        case PE_FrameLineEdit:
        case PE_Frame:
        case PE_FrameMenu:
        case PE_PanelMenu:
            outline(element, option, painter);
            break;
        default:
            break;
        }
    }

private:
    // The cap, its label inside the padding, and Fusion's focus frame over the label once the
    // keyboard has moved the focus. Fusion would place the label and the frame by its own
    // rectangles, which are not the cap's.
    void drawKeyCap(
        const QStyleOptionButton& button, QPainter* painter, const QWidget* widget) const
    {
        drawControl(CE_PushButtonBevel, &button, painter, widget);
        QStyleOptionButton label(button);
        label.rect = KeyCapContents(button);
        drawControl(CE_PushButtonLabel, &label, painter, widget);
        if (button.state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Copies only the part both option types share. The rectangle is set afterwards, as
            // the assignment brings the button's full one along.
            focus.QStyleOption::operator=(button);
            focus.rect = KeyCapContents(button);
            drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }

    static void outline(PrimitiveElement element, const QStyleOption* option, QPainter* painter)
    {
        const bool enabled = option->state & State_Enabled;
        // A group box keeps the plain edge even when its state says focused. For the others, focus
        // is tested before enabled and decides the colour.
        const bool focused = (option->state & State_HasFocus) && element != PE_FrameGroupBox;
        const QColor color = focused ? Look().accent : enabled ? Look().edge : Look().edgeDisabled;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, element == PE_IndicatorRadioButton);
        painter->setPen(QPen(color, 1));
        painter->setBrush(Qt::NoBrush);
        // A pen of width 1 is centred on its path, so moving half a pixel inwards keeps the line
        // inside the rectangle: a side from 0 to 20 becomes 0.5 to 19.5 and covers pixels 0 and
        // 19.
        const QRectF r = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (element == PE_IndicatorRadioButton)
            painter->drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
        else if (element == PE_IndicatorCheckBox || element == PE_FrameGroupBox)
            painter->drawRoundedRect(r, 2, 2);
        else
            painter->drawRect(r);
        painter->restore();
    }
};

} // namespace

const LookColors& Look()
{
    static const LookColors colors;
    return colors;
}

QPalette VantrakPalette()
{
    const LookColors& c = Look();
    QPalette p;
    p.setColor(QPalette::Window, c.panel);
    p.setColor(QPalette::WindowText, c.text);
    p.setColor(QPalette::Base, c.base);
    p.setColor(QPalette::AlternateBase, c.alternateBase);
    p.setColor(QPalette::Text, c.baseText);
    p.setColor(QPalette::PlaceholderText, c.placeholderText);
    p.setColor(QPalette::Button, c.face);
    p.setColor(QPalette::ButtonText, c.buttonText);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, c.highlight);
    p.setColor(QPalette::HighlightedText, c.highlightedText);
    p.setColor(QPalette::Link, c.accent);
    p.setColor(QPalette::LinkVisited, c.accent.lighter(120));
    p.setColor(QPalette::ToolTipBase, c.face);
    p.setColor(QPalette::ToolTipText, c.text);
    p.setColor(QPalette::Light, c.edge);
    p.setColor(QPalette::Midlight, QColor(0x3a, 0x3c, 0x43));
    p.setColor(QPalette::Mid, QColor(0x24, 0x25, 0x2a));
    p.setColor(QPalette::Dark, QColor(0x10, 0x11, 0x13));
    p.setColor(QPalette::Shadow, Qt::black);
    // setColor without a group fills all groups, so the settings for single groups have to come
    // after those above, or they would be overwritten.
    for (auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, c.disabledText);
    p.setColor(QPalette::Disabled, QPalette::Button, c.faceDisabled);
    p.setColor(QPalette::Disabled, QPalette::Light, c.edgeDisabled);
    p.setColor(QPalette::Inactive, QPalette::Highlight, c.highlight);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, c.highlightedText);
    return p;
}

QStyle* MakeVantrakStyle()
{
    // The caller owns the new style until QApplication::setStyle or another owner takes it.
    return new VantrakStyle;
}

void ApplyVantrakLook()
{
    // The name test keeps a repeated call from building another style. The style goes first
    // because changing it can reset the application's palette.
    if (QApplication::style()->objectName() != QLatin1String(kStyleName))
        QApplication::setStyle(MakeVantrakStyle());
    // A palette set again, even an equal one, goes round every widget.
    if (const QPalette palette = VantrakPalette(); QApplication::palette() != palette)
        QApplication::setPalette(palette);
    SetApplicationTextLetterByLetter();
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black and
    // white give 1.05 / 0.05 = 21, equal colours 1; the added 0.05 keeps the divisor above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace vantrak
