/*
 * Shows one picture of a strip as a control and turns mouse and key input into pressed, released,
 * clicked and doubleClicked. A new strip, index or size has the current cell prepared ahead, and
 * paintEvent() then draws it. Mouse and keyboard share m_clickPending: a press sets it, and the
 * release that finds it set may become a click.
 */
#include "platform/ui/picturestrip.h"

#include "platform/ui/look.h"
#include "platform/ui/svgicon.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vantrak {

PictureStrip PictureStrip::fromPattern(const QString& pattern, int count)
{
    std::vector<QIcon> cells;
    // A negative count is raised to zero, as the cast would turn it into a huge size; the loop
    // then leaves the strip empty.
    cells.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // Cells count from 0: the pattern "key%1" with a count of 3 asks for key0, key1 and key2.
    for (int i = 0; i < count; ++i)
        cells.push_back(SvgIcon(pattern.arg(i)));
    return PictureStrip(std::move(cells));
}

QIcon PictureStrip::cell(int index) const
{
    // An index outside the strip gives a null icon, which paintEvent() draws as no picture.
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
    // The index stays as it was, so it may lie outside the new strip until setPicture() is called.
    m_strip = std::move(strip);
    prepareCell();
    update();
}

// Works in device pixels, matching what paintEvent() asks for: a 40 by 20 control at a ratio of 2
// needs 80 by 40.
void PictureControl::prepareCell()
{
    // A control placed but not yet shown has its size already; its picture is drawn meanwhile.
    if (m_index >= 0 && m_index < m_strip.count())
        PrepareSvgIcon(m_strip.cell(m_index), size() * devicePixelRatioF());
}

void PictureControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    prepareCell();
}

void PictureControl::setPicture(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    prepareCell();
    update();
}

void PictureControl::setKeyboardReachable(bool reachable)
{
    // Qt::TabFocus accepts focus from the Tab key but not from a click.
    setFocusPolicy(reachable ? Qt::TabFocus : Qt::NoFocus);
}

void PictureControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QIcon icon = m_strip.cell(m_index);
    // Rendered at the screen's pixel density, then stretched over the whole control the way
    // the cell was designed to fill it.
    const QPixmap pixmap = icon.isNull() ? QPixmap() : icon.pixmap(size(), devicePixelRatioF());
    if (!pixmap.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), pixmap);
    }
    if (hasFocus()) {
        QPen ring(Look().accent, 2);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on its path, so an inset of 1 keeps the whole ring inside
        // the control.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
    }
}

namespace {

bool isActivationKey(const QKeyEvent* event)
{
    return event->modifiers() == Qt::NoModifier
        && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
            || event->key() == Qt::Key_Enter);
}

} // namespace

void PictureControl::keyPressEvent(QKeyEvent* event)
{
    if (!isActivationKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key repeats its press; it is one press until the key comes up.
    if (!event->isAutoRepeat() && !m_clickPending) {
        m_clickPending = true;
        emit pressed();
    }
    event->accept();
}

void PictureControl::keyReleaseEvent(QKeyEvent* event)
{
    if (!isActivationKey(event)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // Auto-repeat sends releases as well, and these must not end the press. A release whose press
    // went elsewhere finds nothing pending and is ignored.
    if (event->isAutoRepeat() || !m_clickPending)
        return;
    m_clickPending = false;
    emit released();
    emit clicked();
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
    // Letting go outside the control still emits released, but not clicked.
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
    // Qt delivers the second press of a double click here. Clearing the flag makes the release
    // that follows emit released without a second clicked.
    m_clickPending = false;
    emit doubleClicked();
}

} // namespace vantrak
