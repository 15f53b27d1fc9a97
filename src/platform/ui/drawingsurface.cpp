/*
 * Keeps a picture as a list of operations in twips and replays it for paint events and for
 * image(), so one drawing serves any pixel ratio. The drawing calls end in add(), which drops what
 * a new fill hides, appends the operation and asks for a repaint. renderAll() then paints the
 * background and hands the operations in drawing order to render(), which snaps twips to device
 * pixels. Mouse positions go the other way, from pixels to twips, before they are emitted.
 */
#include "platform/ui/drawingsurface.h"

#include "platform/ui/colors.h"
#include "platform/ui/twips.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vantrak {

namespace {

constexpr double kInchesPerMetre = 1 / 0.0254;

QPointF twipsAt(QPointF pixels)
{
    const double scale = kTwipsPerInch / logicalDpi();
    return { pixels.x() * scale, pixels.y() * scale };
}

// A font for a device of deviceDpi, sized so that its points follow the same scale as the
// twips, whatever the device's own.
QFont onTwipsScale(QFont font, double deviceDpi)
{
    // With 96 logical dpi, a 9 point font on a 192 dpi device becomes 9 * 96 / 192 = 4.5 points,
    // which is 12 pixels on either. A font sized in pixels reports -1 points and stays as it is.
    if (deviceDpi > 0 && deviceDpi != logicalDpi() && font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * logicalDpi() / deviceDpi);
    return font;
}

} // namespace

DrawingSurface::DrawingSurface(QWidget* parent)
    : QWidget(parent)
{
    // Qt then does not erase the widget before a paint, so each paint must cover its whole area;
    // renderAll() fills the clip first for that reason.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingSurface::setBackColor(std::uint32_t bgr)
{
    // Setting the colour it already has keeps the picture; a new colour wipes it through clear().
    if (bgr == m_backColor)
        return;
    m_backColor = bgr;
    clear();
}

double DrawingSurface::widthTwips() const
{
    return width() * kTwipsPerInch / logicalDpi();
}

double DrawingSurface::heightTwips() const
{
    return height() * kTwipsPerInch / logicalDpi();
}

void DrawingSurface::clear()
{
    m_ops.clear();
    add({ Op::Kind::Clear, 0, 0, 0, 0, m_backColor, {}, {} });
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, std::uint32_t bgr)
{
    add({ Op::Kind::Line, x1, y1, x2, y2, bgr, {}, {} });
}

void DrawingSurface::box(double x1, double y1, double x2, double y2, std::uint32_t bgr)
{
    add({ Op::Kind::Box, x1, y1, x2, y2, bgr, {}, {} });
}

void DrawingSurface::fill(double x1, double y1, double x2, double y2, std::uint32_t bgr)
{
    add({ Op::Kind::Fill, x1, y1, x2, y2, bgr, {}, {} });
}

void DrawingSurface::print(double x, double y, const QString& text)
{
    print(x, y, text, m_foreColor);
}

void DrawingSurface::print(double x, double y, const QString& text, std::uint32_t bgr)
{
    // The font goes into the operation, so a later change of m_font leaves this text as it was.
    add({ Op::Kind::Text, x, y, x, y, bgr, text, m_font });
}

void DrawingSurface::add(Op op)
{
    // Every paint replays the list, so what a fill paints over entirely goes: a caption drawn
    // again and again on its band keeps the list as short as the first time.
    op.cover = coverOf(op);
    // coverOf() gives a rectangle for each Fill, so it can be dereferenced. An earlier operation
    // that sticks out of the fill stays and is painted under it.
    if (op.kind == Op::Kind::Fill) {
        const QRectF& fill = *op.cover;
        std::erase_if(m_ops, [&](const Op& earlier) {
            const auto& under = earlier.cover;
            return under && under->left() >= fill.left() && under->top() >= fill.top()
                && under->right() <= fill.right() && under->bottom() <= fill.bottom();
        });
    }
    op.number = m_drawn++;
    m_ops.push_back(std::move(op));
    update();
}

std::optional<QRectF> DrawingSurface::coverOf(const Op& op) const
{
    switch (op.kind) {
    case Op::Kind::Clear:
        // Without a rectangle a Clear is not erased by a fill, however large, and stays at the
        // bottom of the list.
        return std::nullopt;
    case Op::Kind::Fill:
    case Op::Kind::Box:
    case Op::Kind::Line:
        // The corners, which snap alike in both: the pixel either takes is drawn by each.
        return QRectF(QPointF(std::min(op.x1, op.x2), std::min(op.y1, op.y2)),
            QPointF(std::max(op.x1, op.x2), std::max(op.y1, op.y2)));
    case Op::Kind::Text: {
        // The ink and the line's box from the top-left corner the text is drawn at, and a
        // pixel more to the right and below for the rounding of that corner.
        const QFont font = onTwipsScale(op.font, logicalDpiY());
        const QFontMetricsF metrics(font, this);
        const QRectF ink = metrics.boundingRect(op.text).translated(0, metrics.ascent());
        const QRectF drawn = ink.united(QRectF(0, 0, metrics.horizontalAdvance(op.text),
                                            metrics.height()))
                                 .adjusted(0, 0, 1, 1);
        const double twips = kTwipsPerInch / logicalDpi();
        return QRectF(op.x1 + drawn.left() * twips, op.y1 + drawn.top() * twips,
            drawn.width() * twips, drawn.height() * twips);
    }
    }
    return std::nullopt;
}

QSize DrawingSurface::extent() const
{
    // Never shrinks: what was drawn beyond a smaller control reappears when it grows again.
    m_extent = m_extent.expandedTo(size()).expandedTo(QSize(1, 1));
    return m_extent;
}

void DrawingSurface::renderAll(QPainter& painter, double ratio, const QRectF& clip) const
{
    painter.fillRect(clip, colorFromBgr(m_backColor));
    for (const Op& op : m_ops)
        render(painter, op, ratio, clip);
}

void DrawingSurface::render(QPainter& painter, const Op& op, double ratio, const QRectF& clip) const
{
    // Twips to logical pixels, on the device pixel grid.
    const auto snapped = [ratio](double twips) {
        // At 96 dpi and ratio 2, 100 twips are 13.33 device pixels; rounded to 13 and divided by 2
        // that is 6.5 logical pixels.
        return std::round(twips * logicalDpi() / kTwipsPerInch * ratio) / ratio;
    };
    const QColor color = colorFromBgr(op.color);
    if (op.kind == Op::Kind::Clear) {
        painter.fillRect(QRectF(QPointF(0, 0), QSizeF(extent())) & clip, color);
        return;
    }
    if (op.kind == Op::Kind::Text) {
        const QFont font = onTwipsScale(op.font, painter.device()->logicalDpiY());
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(color);
        const QPointF topLeft(snapped(op.x1), snapped(op.y1));
        // drawText() takes the baseline, so the ascent is added to make y the top of the text.
        painter.drawText(
            topLeft + QPointF(0, QFontMetricsF(font, painter.device()).ascent()), op.text);
        return;
    }

    // One pixel of the unscaled screen, in whole device pixels.
    const double pen = std::max(1.0, std::round(ratio)) / ratio;
    const double left = snapped(std::min(op.x1, op.x2));
    const double right = snapped(std::max(op.x1, op.x2));
    const double top = snapped(std::min(op.y1, op.y2));
    const double bottom = snapped(std::max(op.y1, op.y2));
    // The far edge is included, so a shape with left == right is still one pen wide. At ratio 1.5
    // the pen is 2 device pixels, 2 / 1.5 = 1.33 logical ones.
    const double width = right - left + pen;
    const double height = bottom - top + pen;
    if (!clip.intersects(QRectF(left, top, width, height)))
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);

    switch (op.kind) {
    case Op::Kind::Fill:
        painter.fillRect(QRectF(left, top, width, height), color);
        break;
    case Op::Kind::Box:
        painter.fillRect(QRectF(left, top, width, pen), color);
        painter.fillRect(QRectF(left, bottom, width, pen), color);
        painter.fillRect(QRectF(left, top, pen, height), color);
        painter.fillRect(QRectF(right, top, pen, height), color);
        break;
    case Op::Kind::Line:
        // Compared after snapping, so ends that round to the same pixel count as equal: 100 and
        // 103 twips both give 7 at 96 dpi and ratio 1.
        if (left == right || top == bottom) {
            // Upright and level lines, the usual kind, as exact pixel runs.
            painter.fillRect(QRectF(left, top, width, height), color);
        } else {
            painter.setPen(QPen(color, pen, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(
                QPointF(snapped(op.x1), snapped(op.y1)), QPointF(snapped(op.x2), snapped(op.y2)));
        }
        break;
    case Op::Kind::Clear:
    case Op::Kind::Text:
        break;
    }
}

QImage DrawingSurface::image() const
{
    const double ratio = devicePixelRatioF();
    const QSize logical = extent();
    // Rounded up to give a part pixel at the edge room: 101 logical pixels at ratio 1.25 are
    // 126.25, so 127.
    QImage image(static_cast<int>(std::ceil(logical.width() * ratio)),
        static_cast<int>(std::ceil(logical.height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // 96 dpi gives 96 / 0.0254 = 3779.5, so 3780. Set before painting, since render() sizes text
    // by the device's dpi.
    const int dotsPerMetre = static_cast<int>(std::lround(logicalDpi() * kInchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    renderAll(painter, ratio, QRectF(QPointF(0, 0), image.deviceIndependentSize()));
    return image;
}

void DrawingSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    renderAll(painter, devicePixelRatioF(), QRectF(event->rect()));
}

void DrawingSurface::resizeEvent(QResizeEvent* event)
{
    // Called to record the new size, even if no paint comes before the next resize.
    extent();
    QWidget::resizeEvent(event);
}

void DrawingSurface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed(twipsAt(event->position()));
}

void DrawingSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF at = twipsAt(event->position());
    emit released(at);
    // A press dragged off the surface ends in released alone, without clicked.
    if (rect().contains(event->position().toPoint()))
        emit clicked(at);
}

} // namespace vantrak
