#include "platform/ui/svgicon.h"

#include <QApplication>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QThreadPool>
#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vantrak {

namespace {

// The drawing at `size` with its proportions kept, as Qt's SVG icons draw; made with a renderer
// of its own, so it may run on any thread.
QImage render(const QString& path, const QSize& size)
{
    QSvgRenderer renderer(path);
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

// What the copies of one icon share: the pixmaps made from it, and those being drawn.
struct SvgPicture {
    explicit SvgPicture(QString file)
        : path(std::move(file))
    {
    }

    struct Rendered {
        QSize size;
        QIcon::Mode mode;
        QPixmap pixmap;
    };
    struct Drawing {
        QSize size;
        std::shared_future<QImage> image;
    };

    QString path;
    std::vector<Rendered> rendered;
    std::vector<Drawing> drawing; // normal pictures being drawn on Qt's thread pool
};

// The icons SvgIcon made, by QIcon::cacheKey(), which every copy of an icon shares.
std::unordered_map<qint64, std::weak_ptr<SvgPicture>>& pictures()
{
    static std::unordered_map<qint64, std::weak_ptr<SvgPicture>> known;
    return known;
}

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

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        QSvgRenderer renderer(m_picture->path);
        QSize actual = renderer.defaultSize();
        if (!actual.isNull())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        for (const auto& made : m_picture->rendered) {
            if (made.size == size && made.mode == mode)
                return made.pixmap;
        }
        QPixmap made = QPixmap::fromImage(normal(size));
        // Disabled and selected pictures are the style's variants of the normal one.
        if (!made.isNull() && mode != QIcon::Normal
            && qobject_cast<QApplication*>(QCoreApplication::instance())) {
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
    // Whether the drawing can be read is known once it is drawn; a missing file is null.
    bool isNull() override { return !QFileInfo::exists(m_picture->path); }

private:
    // The normal picture at size: the one being drawn for it, or drawn now.
    QImage normal(const QSize& size)
    {
        auto& drawing = m_picture->drawing;
        for (auto it = drawing.begin(); it != drawing.end(); ++it) {
            if (it->size == size) {
                QImage image = it->image.get();
                drawing.erase(it);
                return image;
            }
        }
        return render(m_picture->path, size);
    }

    std::shared_ptr<SvgPicture> m_picture;
};

} // namespace

QIcon SvgIcon(const QString& path)
{
    auto& known = pictures();
    // Icons come and go with the dialogs that show them: forget those gone now and then.
    if (known.size() > 64)
        std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
    auto picture = std::make_shared<SvgPicture>(path);
    QIcon icon(new SvgIconEngine(picture));
    known[icon.cacheKey()] = picture;
    return icon;
}

void PrepareSvgIcon(const QIcon& icon, const QSize& size)
{
    const auto found = pictures().find(icon.cacheKey());
    if (found == pictures().end() || size.isEmpty())
        return;
    const std::shared_ptr<SvgPicture> picture = found->second.lock();
    if (!picture) {
        pictures().erase(found);
        return;
    }
    for (const auto& made : picture->rendered) {
        if (made.size == size && made.mode == QIcon::Normal)
            return;
    }
    for (const auto& drawing : picture->drawing) {
        if (drawing.size == size)
            return;
    }
    auto task = std::make_shared<std::packaged_task<QImage()>>(
        [path = picture->path, size] { return render(path, size); });
    picture->drawing.push_back({ size, task->get_future().share() });
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

} // namespace vantrak
