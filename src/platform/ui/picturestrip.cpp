#include "platform/ui/picturestrip.h"

#include <QMouseEvent>
#include <QPainter>

namespace vantrak {

PictureStrip PictureStrip::fromPattern(const QString& pattern, int count)
{
    std::vector<QIcon> cells;
    cells.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        cells.emplace_back(pattern.arg(i));
    return PictureStrip(std::move(cells));
}

QIcon PictureStrip::cell(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return m_cells[static_cast<std::size_t>(index)];
}

PictureControl::PictureControl(QWidget* parent)
    : QWidget(parent)
{
}

void PictureControl::setStrip(PictureStrip strip)
{
    m_strip = std::move(strip);
    update();
}

void PictureControl::setPicture(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    update();
}

void PictureControl::paintEvent(QPaintEvent*)
{
    const QIcon icon = m_strip.cell(m_index);
    if (icon.isNull())
        return;
    // Rendered at the screen's pixel density, then stretched over the whole control the way
    // the cell was designed to fill it.
    const QPixmap pixmap = icon.pixmap(size(), devicePixelRatioF());
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), pixmap);
}

void PictureControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_clickPending = true;
    emit pressed();
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool click = m_clickPending && rect().contains(event->position().toPoint());
    m_clickPending = false;
    emit released();
    if (click)
        emit clicked();
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_clickPending = false;
    emit doubleClicked();
}

} // namespace vantrak
