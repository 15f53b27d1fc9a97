#include "platform/ui/svgicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>
#include <vector>

namespace vantrak {

namespace {

// What the copies of one icon share: the parsed drawing and the pixmaps made from it.
struct SvgPicture {
    explicit SvgPicture(QString file)
        : path(std::move(file))
    {
    }

    QSvgRenderer& renderer()
    {
        if (!parsed) {
            parsed = std::make_unique<QSvgRenderer>(path);
        }
        return *parsed;
    }

    struct Rendered {
        QSize size;
        QIcon::Mode mode;
        QPixmap pixmap;
    };

    QString path;
    std::unique_ptr<QSvgRenderer> parsed;
    std::vector<Rendered> rendered;
};

class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(std::shared_ptr<SvgPicture> picture)
        : m_picture(std::move(picture))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio
            = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

    // As Qt's SVG icons: the drawing's proportions kept within size.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        QSize actual = m_picture->renderer().defaultSize();
        if (!actual.isNull())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        for (const auto& made : m_picture->rendered) {
            if (made.size == size && made.mode == mode)
                return made.pixmap;
        }
        QSvgRenderer& renderer = m_picture->renderer();
        if (!renderer.isValid())
            return {};
        const QSize actual = actualSize(size, mode, state);
        if (actual.isEmpty())
            return {};
        QImage image(actual, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QPixmap made = QPixmap::fromImage(std::move(image));
        // Disabled and selected pictures are the style's variants of the normal one.
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated
                = QApplication::style()->generatedIconPixmap(mode, made, &option);
            if (!generated.isNull())
                made = generated;
        }
        m_picture->rendered.push_back({ size, mode, made });
        return made;
    }

    QString key() const override { return QStringLiteral("VantrakSvg"); }
    QIconEngine* clone() const override { return new SvgIconEngine(m_picture); }
    bool isNull() override { return !m_picture->renderer().isValid(); }

private:
    std::shared_ptr<SvgPicture> m_picture;
};

} // namespace

QIcon SvgIcon(const QString& path)
{
    return QIcon(new SvgIconEngine(std::make_shared<SvgPicture>(path)));
}

} // namespace vantrak
