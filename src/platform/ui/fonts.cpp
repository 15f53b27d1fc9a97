#include "platform/ui/fonts.h"

#include "platform/isolated.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace vantrak {

namespace {

constexpr auto kDigitalFamily = "DSEG7 Classic";
constexpr auto kDigitalUpright = "TRAKVAN0";
constexpr auto kDigitalItalic = "TRAKVANi";
constexpr auto kArial = "Arial";
constexpr auto kFixedPitch = "monospace";
// The default family Qt's plain desktop theme names when no desktop says otherwise.
constexpr auto kSansSerif = "Sans Serif";

// The installed faces the font system answers with for names that are not a face of their own
// here; empty until FontPreparation has asked.
struct StandIns {
    QString arial;
    QString fixedPitch;
    QString sansSerif;
};

StandIns& standIns()
{
    static StandIns faces;
    return faces;
}

// The family of the face the font system picks for `name`, as it would for any program.
QString matchedFamily(const char* name)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (pattern == nullptr)
        return {};
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QString family;
    FcChar8* value = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &value) == FcResultMatch)
        family = QString::fromUtf8(reinterpret_cast<const char*>(value));
    if (match != nullptr)
        FcPatternDestroy(match);
    return family;
}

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
    } else if (face.compare(QLatin1String(kArial), Qt::CaseInsensitive) == 0) {
        const QString& standIn = standIns().arial;
        font.setFamily(standIn.isEmpty() ? face : standIn);
        font.setStyleHint(QFont::SansSerif);
    } else {
        font.setFamily(face);
    }
    font.setPointSizeF(pointSize);
    SetTextLetterByLetter(font);
    return font;
}

bool digitalFaceAvailable()
{
    return QFontDatabase::families().contains(
        QString::fromLatin1(kDigitalFamily), Qt::CaseInsensitive);
}

QFont fixedPitchFont(double pointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QString& standIn = standIns().fixedPitch;
    if (!standIn.isEmpty()
        && font.family().compare(QLatin1String(kFixedPitch), Qt::CaseInsensitive) == 0)
        font.setFamily(standIn);
    font.setPointSizeF(pointSize);
    SetTextLetterByLetter(font);
    return font;
}

void SetTextLetterByLetter(QFont& font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
}

void SetApplicationTextLetterByLetter()
{
    QFont font = QGuiApplication::font();
    const QString& standIn = standIns().sansSerif;
    // The generic name is no installed face: Qt would make a font for the name and then
    // another for the face the font system answers with.
    if (!standIn.isEmpty()
        && font.family().compare(QLatin1String(kSansSerif), Qt::CaseInsensitive) == 0)
        font.setFamily(standIn);
    else if (font.styleStrategy() & QFont::PreferNoShaping)
        return; // a font set again, even an equal one, goes round every widget
    SetTextLetterByLetter(font);
    QGuiApplication::setFont(font);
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
    {
        const std::lock_guard lock(m_mutex);
        if (m_next == Next::Wait)
            m_next = Next::End;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void FontPreparation::prepare()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_configured; });
    if (m_next != Next::Wait)
        return;
    if (!ThreadsMayRunBesideForks()) {
        lock.unlock();
        finish();
        return;
    }
    m_next = Next::ReadList;
    lock.unlock();
    m_changed.notify_all();
}

void FontPreparation::run()
{
    FcInit();
    StandIns found { matchedFamily(kArial), matchedFamily(kFixedPitch), matchedFamily(kSansSerif) };
    {
        std::unique_lock lock(m_mutex);
        standIns() = std::move(found);
        m_configured = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_next != Next::Wait; });
        if (m_next == Next::End)
            return;
    }
    QFontDatabase::families();
}

} // namespace vantrak
