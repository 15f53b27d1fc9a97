#include "platform/ui/svg/qtsvgdrawer.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vantrak {

QSize QtSvgDrawer::defaultSize(const QByteArray& svg) const
{
    QSvgRenderer renderer(svg);
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

// A renderer of its own for each drawing, so that drawings may run on any thread.
QImage QtSvgDrawer::draw(const QByteArray& svg, const QSize& size) const
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QSize actual = renderer.defaultSize();
    if (!actual.isNull())
        actual.scale(size, Qt::KeepAspectRatio);
    if (actual.isEmpty())
        return {};
    QImage image(actual, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace vantrak
