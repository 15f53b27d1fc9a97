#include "platform/ui/fonts.h"

#include "platform/isolated.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QStringList>
#include <QThreadPool>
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

FontConfigurationReading::FontConfigurationReading()
    : m_thread([] { FcInit(); })
{
}

FontConfigurationReading::~FontConfigurationReading()
{
    finish();
}

void FontConfigurationReading::finish()
{
    if (m_thread.joinable())
        m_thread.join();
}

QList<QFont> WindowFonts()
{
    const QString arial = QString::fromLatin1(kArial);
    QFont slanted = fontByFaceName(arial, 8);
    slanted.setItalic(true);
    return { QApplication::font(), QFontDatabase::systemFont(QFontDatabase::FixedFont),
        fontByFaceName(arial, 8), slanted };
}

void PrepareFonts(const QList<QFont>& fonts)
{
    if (!ThreadsMayRunBesideForks())
        return;
    QThreadPool::globalInstance()->start([fonts] {
        QFontDatabase::families();
        // Measured on an image of its own, so that the thread asks nothing of the screens. The
        // face loaded stays with this thread; the stand-ins found for it are shared.
        const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
        for (const QFont& font : fonts)
            QFontMetrics(font, &device).height();
    });
}

} // namespace vantrak
