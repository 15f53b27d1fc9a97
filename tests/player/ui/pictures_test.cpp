#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

// The SVG renderer takes a font-family attribute as one family name, never as a list: a list
// matches no font, and the text falls back to whatever face the font system offers instead.
TEST(PicturesTest, TextInThePicturesNamesOneInstalledFace)
{
    const QStringList installed = QFontDatabase::families();
    const QRegularExpression family(QStringLiteral(R"re(font-family="([^"]*)")re"));
    int texts = 0;
    QDirIterator pictures(QStringLiteral(":/pictures"), { QStringLiteral("*.svg") });
    while (pictures.hasNext()) {
        const QString path = pictures.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString svg = QString::fromUtf8(file.readAll());
        for (auto match = family.globalMatch(svg); match.hasNext(); ++texts) {
            const QString face = match.next().captured(1);
            EXPECT_TRUE(installed.contains(face, Qt::CaseInsensitive))
                << path.toStdString() << ": \"" << face.toStdString() << "\"";
        }
    }
    EXPECT_GT(texts, 0) << "no picture names a face: the resources were not found";
}

} // namespace
} // namespace vantrak
