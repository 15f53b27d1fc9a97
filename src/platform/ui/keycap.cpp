/*
 * Paints push buttons as shaded key caps and works out their geometry. A mark kept on the button
 * says whether it is one; the drawing functions do not test it and go by the style option alone.
 * The option's state picks the fill, the edge colour and the edge width, and that width also feeds
 * the label rectangle and the cap's size.
 */
#include "platform/ui/keycap.h"

#include "platform/ui/look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

namespace vantrak {

namespace {

constexpr const char* kKeyCapProperty = "vantrakKeyCap";
constexpr int kRadius = 4;
constexpr int kPaddingX = 6;
constexpr int kPaddingY = 2;

bool enabled(const QStyleOption& option)
{
    return option.state & QStyle::State_Enabled;
}

bool focused(const QStyleOption& option)
{
    return option.state & QStyle::State_HasFocus;
}

// The focus ring is twice as wide as the edge, and it takes its width from inside the cap.
int edgeWidth(const QStyleOption& option)
{
    return focused(option) ? 2 : 1;
}

QColor edgeColour(const QStyleOption& option)
{
    const LookColors& c = Look();
    // Disabled is tested first, so a disabled cap keeps its dim edge even when the option also
    // says focused or pressed.
    if (!enabled(option))
        return c.edgeDisabled;
    return focused(option) || (option.state & QStyle::State_Sunken) ? c.accent : c.edge;
}

QBrush capBrush(const QStyleOption& option)
{
    const LookColors& c = Look();
    if (!enabled(option))
        return c.faceDisabled;
    if (option.state & QStyle::State_Sunken)
        return c.facePressed;
    // Under the pointer the colours move down one step: faceHover, faceTop, face instead of
    // faceTop, face, faceBottom. A pressed cap has returned already and stays flat.
    const bool lit = option.state & QStyle::State_MouseOver;
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, lit ? c.faceHover : c.faceTop);
    gradient.setColorAt(0.5, lit ? c.faceTop : c.face);
    gradient.setColorAt(1, lit ? c.face : c.faceBottom);
    return gradient;
}

// The corners are round only where the cap has room for two of them.
bool roundCorners(const QRect& r)
{
    return r.width() >= 2 * kRadius && r.height() >= 2 * kRadius;
}

// The outline along the middle of the edge, which the cap is filled to.
QPainterPath capOutline(const QRect& r, int edge)
{
    const QRectF rect(r);
    // With kRadius 4 and an edge of 1, half is 0.5 and the arc's box is 7 wide, so the arcs run
    // 0.5 inside the cap and meet the straight sides 4 from each corner. An edge of 2 gives 1 and
    // 6.
    const qreal half = edge / 2.0;
    const qreal arc = 2 * kRadius - edge;
    const qreal right = rect.x() + rect.width();
    const qreal bottom = rect.y() + rect.height();
    QPainterPath path;
    qreal y = rect.y() + half;
    path.moveTo(rect.x() + kRadius, y);
    path.lineTo(right - kRadius, y);
    qreal x = right - half;
    // Angles count anticlockwise from three o'clock, so the negative sweeps take the path
    // clockwise, each arc beginning where the line before it ended.
    path.arcTo(x - 2 * kRadius + edge, y, arc, arc, 90, -90);
    path.lineTo(x, bottom - kRadius);
    y = bottom - half;
    path.arcTo(x - 2 * kRadius + edge, y - 2 * kRadius + edge, arc, arc, 0, -90);
    path.lineTo(rect.x() + kRadius, y);
    x = rect.x() + half;
    path.arcTo(x, bottom - 2 * kRadius + half, arc, arc, 270, -90);
    path.lineTo(x, rect.y() + kRadius);
    path.arcTo(x, rect.y() + half, arc, arc, 180, -90);
    path.closeSubpath();
    return path;
}

// The edge: a straight run along each side between the corners, bottom, right, left and top,
// each with the halves of the two corners at its ends.
void drawEdge(QPainter* painter, const QRect& r, int edge, const QColor& colour)
{
    // With radius 0 the bands span whole sides, and the arcs, whose box would have a negative
    // size, are skipped below.
    const qreal radius = roundCorners(r) ? kRadius : 0;
    const qreal left = r.x(), top = r.y();
    const qreal right = left + r.width(), bottom = top + r.height();
    const qreal half = edge / 2.0;
    const qreal arc = 2 * radius - edge;
    const qreal arcLeft = left + half, arcRight = right - 2 * radius + half;
    const qreal arcTop = top + half, arcBottom = bottom - 2 * radius + half;
    struct Corner {
        qreal x, y;
        int start, span;
    };
    struct Run {
        QRectF band;
        Corner first, second;
    };
    // Two runs share each corner and stop at its diagonal: at bottom right one arc goes from -90
    // to -45, the other from 315, the same angle, to 360.
    const Run runs[] = {
        { { left + radius, bottom - edge, r.width() - 2 * radius, qreal(edge) },
            { arcLeft, arcBottom, -90, -45 }, { arcRight, arcBottom, -90, 45 } },
        { { right - edge, top + radius, qreal(edge), r.height() - 2 * radius },
            { arcRight, arcTop, 45, -45 }, { arcRight, arcBottom, 315, 45 } },
        { { left, top + radius, qreal(edge), r.height() - 2 * radius },
            { arcLeft, arcTop, 135, 45 }, { arcLeft, arcBottom, 180, 45 } },
        { { left + radius, top, r.width() - 2 * radius, qreal(edge) },
            { arcLeft, arcTop, 135, -45 }, { arcRight, arcTop, 45, 45 } },
    };
    const QPen pen(colour, edge, Qt::SolidLine, Qt::SquareCap);
    for (const Run& run : runs) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawRect(run.band);
        if (radius == 0)
            continue;
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        for (const Corner& c : { run.first, run.second })
            painter->drawArc(QRectF(c.x, c.y, arc, arc), c.start * 16, c.span * 16);
    }
}

} // namespace

void MakeKeyCap(QPushButton* button)
{
    button->setProperty(kKeyCapProperty, true);
}

bool IsKeyCap(const QWidget* widget)
{
    // A null widget gives false, as the cast returns null before the property is read.
    return qobject_cast<const QPushButton*>(widget) != nullptr
        && widget->property(kKeyCapProperty).toBool();
}

void DrawKeyCapPanel(const QStyleOption& option, QPainter* painter)
{
    const QRect& r = option.rect;
    const int edge = edgeWidth(option);
    painter->save();
    // A square cap is filled as its rectangle is, a round one smoothed along its outline.
    if (roundCorners(r)) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(capOutline(r, edge), capBrush(option));
    } else {
        painter->fillRect(r, capBrush(option));
        painter->setRenderHint(QPainter::Antialiasing);
    }
    // Painted after the fill, which for a round cap ends at the middle of the edge: the edge's
    // inner half hides the fill's smoothed rim.
    drawEdge(painter, r, edge, edgeColour(option));
    painter->restore();
}

void SetKeyCapLabelColours(const QStyleOption& option, QPalette& palette)
{
    const QColor text = enabled(option) ? Look().buttonText : Look().disabledText;
    // Set for every colour group, so the label's colour follows the option's state and not the
    // palette's current group.
    for (const auto role : { QPalette::ButtonText, QPalette::WindowText, QPalette::Text })
        palette.setBrush(role, text);
}

QRect KeyCapContents(const QStyleOption& option)
{
    const int edge = edgeWidth(option);
    // With an edge of 1 this takes 7 from each side and 3 from top and bottom, so a 100 by 30 cap
    // leaves 86 by 24; focused, 84 by 22.
    return option.rect.adjusted(
        edge + kPaddingX, edge + kPaddingY, -(edge + kPaddingX), -(edge + kPaddingY));
}

QSize KeyCapSize(const QStyleOption& option, QSize contents)
{
    const int edge = edgeWidth(option);
    // The reverse of KeyCapContents for an option in the same state.
    return contents + QSize(2 * (edge + kPaddingX), 2 * (edge + kPaddingY));
}

} // namespace vantrak
