#include "platform/ui/fonts.h"

#include "platform/isolated.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace vantrak {

namespace {

constexpr auto kDigitalFamily = "DSEG7 Classic";
constexpr auto kDigitalUpright = "TRAKVAN0";
constexpr auto kDigitalItalic = "TRAKVANi";
constexpr auto kArial = "Arial";

} // namespace

QFont fontByFaceName(const QString& face, double pointSize)
{
    QFont font;
    // Face names are matched without regard to case, as font systems match them.
    if (face.compare(QLatin1String(kDigitalUpright), Qt::CaseInsensitive) == 0
        || face.compare(QLatin1String(kDigitalItalic), Qt::CaseInsensitive) == 0) {
        font.setFamily(QString::fromLatin1(kDigitalFamily));
        font.setStyleHint(QFont::Monospace);
        font.setItalic(face.endsWith(QLatin1Char('i'), Qt::CaseInsensitive));
    } else {
        font.setFamily(face);
        if (face.compare(QLatin1String(kArial), Qt::CaseInsensitive) == 0)
            font.setStyleHint(QFont::SansSerif);
    }
    font.setPointSizeF(pointSize);
    return font;
}

bool digitalFaceAvailable()
{
    return QFontDatabase::families().contains(
        QString::fromLatin1(kDigitalFamily), Qt::CaseInsensitive);
}

QList<QFont> WindowFonts()
{
    const QString arial = QString::fromLatin1(kArial);
    QFont slanted = fontByFaceName(arial, 8);
    slanted.setItalic(true);
    return { QApplication::font(), QFontDatabase::systemFont(QFontDatabase::FixedFont),
        fontByFaceName(arial, 8), slanted };
}

FontPreparation::FontPreparation()
    : m_thread([this] { run(); })
{
}

FontPreparation::~FontPreparation()
{
    finish();
}

void FontPreparation::finish()
{
    prepare({});
    if (m_thread.joinable())
        m_thread.join();
}

void FontPreparation::prepare(QList<QFont> fonts)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_told)
            return;
        m_told = true;
        if (ThreadsMayRunBesideForks())
            m_fonts = std::move(fonts);
    }
    m_given.notify_one();
    if (!ThreadsMayRunBesideForks() && m_thread.joinable())
        m_thread.join();
}

void FontPreparation::run()
{
    FcInit();
    QList<QFont> fonts;
    {
        std::unique_lock lock(m_mutex);
        m_given.wait(lock, [this] { return m_told; });
        fonts = std::move(m_fonts);
    }
    if (fonts.isEmpty())
        return;
    QFontDatabase::families();
    // Measured on an image of its own, so that the thread asks nothing of the screens.
    const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    for (const QFont& font : fonts)
        QFontMetrics(font, &device).height();
}

} // namespace vantrak
