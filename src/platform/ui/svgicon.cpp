#include "platform/ui/svgicon.h"

#include "platform/isolated.h"
#include "platform/ui/picturecache.h"
#include "platform/ui/svgdrawer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QThreadPool>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace vantrak {

namespace {

// The document in the file at `path` (a resource or a file); empty when it cannot be read.
QByteArray svgOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The drawing at `size` with its proportions kept, as Qt's SVG icons draw: the one the
// picture cache keeps, or drawn now and kept there. Safe on any thread.
QImage render(const QString& path, const QSize& size)
{
    const QByteArray svg = svgOf(path);
    if (svg.isEmpty())
        return {};
    const PictureCache& cache = ProgramPictureCache();
    if (std::optional<QImage> kept = cache.find(svg, size))
        return *std::move(kept);
    const SvgDrawer* drawer = TheSvgDrawer();
    if (drawer == nullptr)
        return {};
    QImage image = drawer->draw(svg, size);
    if (!image.isNull())
        cache.keep(svg, size, image);
    return image;
}

// What is drawn of one file, for every icon made from it: the pixmaps made, and the normal
// pictures being drawn on Qt's thread pool.
struct SvgPicture {
    struct Rendered {
        QSize size;
        QIcon::Mode mode;
        QPixmap pixmap;
    };
    struct Drawing {
        QSize size;
        std::shared_future<QImage> image;
    };

    std::vector<Rendered> rendered;
    std::vector<Drawing> drawing;
};

// By file; the program has a few dozen pictures, each drawn at a size or two.
// Kept to the end of the program (never destroyed, so no pixmap outlives the application).
SvgPicture& pictureOf(const QString& path)
{
    static auto* pictures = new QHash<QString, SvgPicture>;
    return (*pictures)[path];
}

// The files of the icons SvgIcon made, by QIcon::cacheKey(), which every copy of an icon shares.
QHash<qint64, QString>& iconFiles()
{
    static auto* files = new QHash<qint64, QString>;
    return *files;
}

class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(QString path)
        : m_path(std::move(path))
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
        const SvgDrawer* drawer = TheSvgDrawer();
        QSize actual = drawer != nullptr ? drawer->defaultSize(svgOf(m_path)) : QSize();
        if (!actual.isNull())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        SvgPicture& picture = pictureOf(m_path);
        for (const auto& made : picture.rendered) {
            if (made.size == size && made.mode == mode)
                return made.pixmap;
        }
        QPixmap made = QPixmap::fromImage(normal(picture, size));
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
        picture.rendered.push_back({ size, mode, made });
        return made;
    }

    QString key() const override { return QStringLiteral("VantrakSvg"); }
    QIconEngine* clone() const override { return new SvgIconEngine(m_path); }
    // Whether the drawing can be read is known once it is drawn; a missing file is null.
    bool isNull() override { return !QFileInfo::exists(m_path); }

private:
    // The normal picture at size: the one being drawn for it, or drawn now.
    QImage normal(SvgPicture& picture, const QSize& size)
    {
        auto& drawing = picture.drawing;
        for (auto it = drawing.begin(); it != drawing.end(); ++it) {
            if (it->size == size) {
                QImage image = it->image.get();
                drawing.erase(it);
                return image;
            }
        }
        return render(m_path, size);
    }

    QString m_path;
};

} // namespace

QIcon SvgIcon(const QString& path)
{
    QIcon icon(new SvgIconEngine(path));
    // Dialogs make their icons anew each time: the oldest are forgotten (drawn when shown).
    if (iconFiles().size() > 256)
        iconFiles().clear();
    iconFiles().insert(icon.cacheKey(), path);
    return icon;
}

void PrepareSvgIcon(const QIcon& icon, const QSize& size)
{
    if (!ThreadsMayRunBesideForks())
        return;
    const auto file = iconFiles().constFind(icon.cacheKey());
    if (file == iconFiles().cend() || size.isEmpty())
        return;
    SvgPicture& picture = pictureOf(*file);
    for (const auto& made : picture.rendered) {
        if (made.size == size && made.mode == QIcon::Normal)
            return;
    }
    for (const auto& drawing : picture.drawing) {
        if (drawing.size == size)
            return;
    }
    auto task = std::make_shared<std::packaged_task<QImage()>>(
        [path = *file, size] { return render(path, size); });
    picture.drawing.push_back({ size, task->get_future().share() });
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

} // namespace vantrak
