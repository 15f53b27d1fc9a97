/*
 * Checks a widget that is drawn on in twips and keeps both a picture and the list of drawing steps
 * behind it. Drawing calls add to the list, a clear or a new back colour starts it afresh, and the
 * list is what lets the picture be drawn again when the surface grows. The tests read the list
 * through ops() and the picture through pixel(), which takes logical pixels. The same pixel tests
 * also pass through a second run of the program at double scale, so their sums must hold at any
 * ratio.
 */
#include "platform/ui/colors.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

using Kind = DrawingSurface::Op::Kind;

// Colours are 0xBBGGRR, so red is the low byte.
constexpr std::uint32_t kRed = 0x0000FF;

class DrawingSurfaceTest : public testing::Test {
protected:
    DrawingSurfaceTest()
    {
        // An inch is 1440 twips, and 1440 / 96 = 15. The setting outlives the fixture, so the
        // destructor resets it. The surface of 40 by 30 pixels is thus 600 by 450 twips.
        setLogicalDpiForTests(96); // 15 twips to the pixel
        surface.resize(40, 30);
    }
    ~DrawingSurfaceTest() override { setLogicalDpiForTests(0); }

    // The colour at a logical pixel (the first device pixel of it at a higher ratio).
    static std::uint32_t pixel(const DrawingSurface& on, int x, int y)
    {
        // The image holds device pixels: at ratio 2, logical pixel (10, 5) is read at (20, 10).
        const QImage& image = on.image();
        const double ratio = image.devicePixelRatio();
        return bgrFromColor(QColor(image.pixel(qRound(x * ratio), qRound(y * ratio))));
    }
    std::uint32_t pixel(int x, int y) const { return pixel(surface, x, y); }

    DrawingSurface surface;
};

TEST_F(DrawingSurfaceTest, KeepsTheOpsSinceTheLastClear)
{
    surface.setForeColor(kCyan);
    surface.line(0, 0, 300, 150);
    surface.box(15, 15, 90, 90, kYellow);
    surface.print(30, 45, "Min:");
    ASSERT_EQ(surface.ops().size(), 3u);
    EXPECT_EQ(surface.ops()[0].kind, Kind::Line);
    EXPECT_EQ(surface.ops()[0].color, kCyan) << "the fore colour when none is given";
    EXPECT_EQ(surface.ops()[0].x2, 300);
    EXPECT_EQ(surface.ops()[0].y2, 150);
    EXPECT_EQ(surface.ops()[1].kind, Kind::Box);
    EXPECT_EQ(surface.ops()[1].color, kYellow);
    EXPECT_EQ(surface.ops()[2].kind, Kind::Text);
    EXPECT_EQ(surface.ops()[2].text, "Min:");
    EXPECT_EQ(surface.ops()[2].x1, 30);
    EXPECT_EQ(surface.ops()[2].y1, 45);

    surface.clear();
    // Clearing leaves one step in the list, the clear itself, so a fill after it makes two.
    ASSERT_EQ(surface.ops().size(), 1u);
    EXPECT_EQ(surface.ops()[0].kind, Kind::Clear);
    surface.fill(0, 0, 15, 15, kRed);
    EXPECT_EQ(surface.ops().size(), 2u);
}

// A caption drawn again on its band, as the time-mode caption is at every click: the list, which
// every paint replays, stays as long as after the first time, and the picture is the same.
TEST_F(DrawingSurfaceTest, AFillDropsWhatItPaintsOverEntirely)
{
    // At 15 twips to the pixel this is 3000 by 900 twips, wide enough for the whole band.
    surface.resize(200, 60);
    surface.setForeColor(kCyan);
    surface.line(0, 600, 2900, 600, kYellow); // below the band: stays
    surface.print(2400, 30, "Longer than the band is wide, by far"); // sticks out: stays
    const auto caption = [&](const char* text) {
        surface.fill(300, 30, 2700, 330, kBlack);
        surface.print(330, 45, text);
    };
    caption("Elapsed Track Time:");
    // Four steps by now: the line, the long text, the band and its caption. Each later caption()
    // must replace the last two and not add to them.
    const std::size_t once = surface.ops().size();
    const QImage first = surface.image();
    // The last pass has i = 49, which is odd and draws "Elapsed Track Time:" again, so the picture
    // can be compared with the first.
    for (int i = 0; i < 50; ++i)
        caption(i % 2 ? "Elapsed Track Time:" : "Remaining Disc Time:");
    EXPECT_EQ(surface.ops().size(), once);
    EXPECT_EQ(surface.image(), first);
    EXPECT_EQ(surface.ops().front().kind, Kind::Line);
    EXPECT_EQ(surface.ops()[1].kind, Kind::Text);
}

TEST_F(DrawingSurfaceTest, FilledBoxCoversBothCornersAndNothingMore)
{
    // (150, 150) to (300, 225) twips is pixels (10, 10) to (20, 15).
    surface.fill(150, 150, 300, 225, kRed);
    struct Case {
        int x, y;
        std::uint32_t color;
    };
    const Case cases[] = {
        { 10, 10, kRed },
        { 20, 15, kRed },
        { 15, 12, kRed },
        { 9, 10, kBlack },
        { 10, 9, kBlack },
        { 21, 15, kBlack },
        { 20, 16, kBlack },
        { 0, 0, kBlack },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(pixel(c.x, c.y), c.color);
    }
}

TEST_F(DrawingSurfaceTest, BoxIsAnOutline)
{
    // These are pixels (20, 10) and (5, 25), given right to left, so the outline runs from (5, 10)
    // to (20, 25).
    surface.box(300, 150, 75, 375, kYellow); // corners in any order
    EXPECT_EQ(pixel(5, 10), kYellow);
    EXPECT_EQ(pixel(20, 25), kYellow);
    EXPECT_EQ(pixel(5, 17), kYellow);
    EXPECT_EQ(pixel(12, 10), kYellow);
    EXPECT_EQ(pixel(12, 17), kBlack) << "inside stays as it was";
    EXPECT_EQ(pixel(21, 17), kBlack);
}

TEST_F(DrawingSurfaceTest, LinesAreWholePixels)
{
    // From y = 0 to 150 twips is pixels 0 to 10, both ends included, which makes 11.
    surface.line(150, 0, 150, 150, kWhite); // an upright tick
    for (int y = 0; y <= 10; ++y)
        EXPECT_EQ(pixel(10, y), kWhite) << y;
    EXPECT_EQ(pixel(10, 11), kBlack);
    EXPECT_EQ(pixel(9, 5), kBlack);
    EXPECT_EQ(pixel(11, 5), kBlack);

    // Sharp at any scale: no pixel is a blend of line and background, slanted lines included.
    surface.line(0, 0, 450, 300, kWhite);
    const QImage& image = surface.image();
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t bgr = bgrFromColor(QColor(image.pixel(x, y)));
            ASSERT_TRUE(bgr == kWhite || bgr == kBlack) << x << "," << y;
            lit += bgr == kWhite ? 1 : 0;
        }
    const double ratio = image.devicePixelRatio();
    // The upright line has 11 pixels and the slanted one 31, from x = 0 to 30. They share one
    // where they cross, which leaves 41. At ratio 2 each of these is four device pixels, so 164.
    EXPECT_GE(lit, (11 + 30) * ratio * ratio) << "each line is one unscaled pixel thick";
}

TEST_F(DrawingSurfaceTest, TwipsFollowTheLogicalDpi)
{
    // Now 1440 / 192 = 7.5 twips make a pixel. The same fill covers pixels (20, 20) to (40, 30),
    // and 80 pixels are 600 twips wide.
    setLogicalDpiForTests(192);
    DrawingSurface scaled;
    scaled.resize(80, 60);
    scaled.fill(150, 150, 300, 225, kRed);
    EXPECT_EQ(pixel(scaled, 20, 20), kRed);
    EXPECT_EQ(pixel(scaled, 40, 30), kRed);
    EXPECT_EQ(pixel(scaled, 19, 20), kBlack);
    EXPECT_EQ(pixel(scaled, 41, 30), kBlack);
    EXPECT_DOUBLE_EQ(scaled.widthTwips(), 600);
}

TEST_F(DrawingSurfaceTest, ImageIsAtTheWidgetsPixelRatio)
{
    const double ratio = surface.devicePixelRatioF();
    // Set by the scaled run at the end of the file. Without this check, that run could pass at
    // ratio 1 and prove nothing.
    if (qEnvironmentVariableIsSet("VANTRAK_EXPECT_PIXEL_RATIO")) {
        EXPECT_EQ(ratio, qEnvironmentVariable("VANTRAK_EXPECT_PIXEL_RATIO").toDouble());
    }
    EXPECT_EQ(surface.image().devicePixelRatio(), ratio);
    EXPECT_GE(surface.image().width(), qRound(40 * ratio));
    EXPECT_GE(surface.image().height(), qRound(30 * ratio));
}

TEST_F(DrawingSurfaceTest, GrowingKeepsWhatWasDrawn)
{
    surface.fill(0, 0, 150, 150, kRed);
    // Covers pixels 60 to 80 across, while the surface is 40 wide. Just the list of steps can
    // bring it back after the resize.
    surface.fill(900, 0, 1200, 150, kYellow); // beyond the right edge for now
    surface.resize(100, 50);
    EXPECT_GE(surface.image().deviceIndependentSize().width(), 100);
    EXPECT_EQ(pixel(5, 5), kRed);
    EXPECT_EQ(pixel(70, 5), kYellow) << "drawn outside, shown once the surface reaches it";
    EXPECT_EQ(pixel(90, 40), kBlack);

    surface.resize(20, 20);
    EXPECT_GE(surface.image().deviceIndependentSize().width(), 100) << "the image does not shrink";
    EXPECT_EQ(pixel(70, 5), kYellow);
}

TEST_F(DrawingSurfaceTest, ClearAndANewBackColourWipeTheSurface)
{
    surface.fill(0, 0, 150, 150, kRed);
    surface.clear();
    EXPECT_EQ(pixel(5, 5), kBlack);

    surface.fill(0, 0, 150, 150, kRed);
    // The list holds the clear and the fill, and must still hold both after this call.
    surface.setBackColor(kBlack); // unchanged: nothing happens
    EXPECT_EQ(pixel(5, 5), kRed);
    EXPECT_EQ(surface.ops().size(), 2u);

    surface.setBackColor(kLightGrey);
    EXPECT_EQ(pixel(5, 5), kLightGrey);
    EXPECT_EQ(pixel(39, 29), kLightGrey);
    // A new back colour acts as a clear: the earlier steps are gone and the one left carries the
    // new colour.
    ASSERT_EQ(surface.ops().size(), 1u);
    EXPECT_EQ(surface.ops()[0].color, kLightGrey);
}

TEST_F(DrawingSurfaceTest, PrintedTextStartsAtItsTopLeftCorner)
{
    surface.resize(200, 60);
    QFont font("Liberation Sans");
    font.setPointSize(12);
    surface.setDrawFont(font);
    surface.print(300, 150, "0:00", kWhite); // pixel (20, 10)

    // Grows to the smallest rectangle around all pixels that are not black. The loop walks device
    // pixels, so each is divided by the ratio first.
    QRect ink; // in logical pixels
    const QImage& image = surface.image();
    const double ratio = image.devicePixelRatio();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) != Qt::black)
                ink |= QRect(int(x / ratio), int(y / ratio), 1, 1);
    ASSERT_FALSE(ink.isNull()) << "nothing was printed";
    EXPECT_GE(ink.left(), 20);
    // A few pixels of slack allow for the gap a font leaves beside and above its digits.
    EXPECT_LE(ink.left(), 23);
    EXPECT_GE(ink.top(), 10);
    EXPECT_LE(ink.top(), 14);
    // 12 points at 96 dpi is 16 pixels: digits are most of that tall.
    EXPECT_GE(ink.height(), 9);
    EXPECT_LE(ink.height(), 16);
}

TEST_F(DrawingSurfaceTest, MouseReportsTwips)
{
    std::vector<QString> events;
    auto record = [&](const char* name) {
        // The name is captured by value because the parameter is gone once record() returns. The
        // list is captured by reference and must outlive the connections in use.
        return [&events, name](QPointF twips) {
            events.push_back(QString("%1 %2,%3").arg(name).arg(twips.x()).arg(twips.y()));
        };
    };
    QObject::connect(&surface, &DrawingSurface::pressed, record("pressed"));
    QObject::connect(&surface, &DrawingSurface::released, record("released"));
    QObject::connect(&surface, &DrawingSurface::clicked, record("clicked"));

    // Pixel (20, 10) times 15 is (300, 150) twips.
    const QPointF at(20, 10);
    QMouseEvent down(QEvent::MouseButtonPress, at, surface.mapToGlobal(at), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, at, surface.mapToGlobal(at), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&surface, &down);
    QApplication::sendEvent(&surface, &up);

    EXPECT_EQ(events,
        (std::vector<QString> { "pressed 300,150", "released 300,150", "clicked 300,150" }));

    // Released outside: no click.
    events.clear();
    // The surface is 40 pixels wide, so x = 60 lies beyond its right edge. The release is still
    // reported, at 60 * 15 = 900 twips, but no click follows.
    const QPointF outside(60, 10);
    QMouseEvent away(QEvent::MouseButtonRelease, outside, surface.mapToGlobal(outside),
        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&surface, &down);
    QApplication::sendEvent(&surface, &away);
    EXPECT_EQ(events, (std::vector<QString> { "pressed 300,150", "released 900,150" }));
}

// The screen's scale is fixed when the application starts, so the pixel tests run once more in
// a copy of this program started at 200 %.
TEST(DrawingAt200Percent, PixelTestsPassInAScaledRun)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Has to be in the environment before the copy starts, since Qt reads it when the application
    // is created.
    environment.insert("QT_SCALE_FACTOR", "2");
    environment.insert("VANTRAK_EXPECT_PIXEL_RATIO", "2");
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    // The filter leaves this test out. Otherwise each copy would start another one.
    run.start(QCoreApplication::applicationFilePath(),
        { "--gtest_filter=DrawingSurfaceTest.*:PictureStripTest.*" });
    ASSERT_TRUE(run.waitForFinished(60000)) << "the scaled run did not end";
    const QString output = QString::fromLocal8Bit(run.readAll());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    // Asks for the summary line as well, so a copy that ends with code 0 before reaching it still
    // fails.
    EXPECT_TRUE(output.contains("[  PASSED  ]")) << output.toStdString();
}

} // namespace
} // namespace vantrak
