/*
 * Checks a strip of numbered pictures loaded from files and the control that shows one of them at
 * a time. The fixture writes two small SVG cells whose colours tell which cell, and which half of
 * it, ended up where. The tests load the strip through the file pattern, hand it to a control and
 * read pixels back from a grab, count the paints that reach a shown control, and send mouse events
 * directly to compare the order of its signals.
 */
#include "platform/ui/picturestrip.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

// Two cells of a strip as SVG files: a red square and a blue one with a white left half.
class PictureStripTest : public testing::Test {
protected:
    // The files are written through a separate void function because the fatal assertions of
    // GoogleTest cannot be used in a constructor.
    PictureStripTest()
    {
        write(0, R"(<rect width="16" height="16" fill="#ff0000"/>)");
        // Shapes are painted in document order, so the white half must come second to cover the
        // blue.
        write(1,
            R"(<rect width="16" height="16" fill="#0000ff"/>)"
            R"(<rect width="8" height="16" fill="#ffffff"/>)");
    }

    // The placeholder stays in the pattern: write() fills in the index for each file, and the
    // strip does so when it loads.
    QString pattern() const { return m_dir.filePath("cell-%1.svg"); }

    // Grabbing renders the widget even while it is hidden. The point is in logical pixels and the
    // image in device pixels: at a ratio of 2, (20, 10) is read at (40, 20).
    static QColor colourAt(QWidget& widget, QPoint at)
    {
        return widget.grab().toImage().pixelColor(at * widget.devicePixelRatioF());
    }

private:
    void write(int index, const char* shapes)
    {
        QFile file(pattern().arg(index));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)");
        file.write(shapes);
        file.write("</svg>");
    }

    QTemporaryDir m_dir;
};

TEST_F(PictureStripTest, LoadsCellsByPattern)
{
    const PictureStrip strip = PictureStrip::fromPattern(pattern(), 2);
    EXPECT_EQ(strip.count(), 2);
    EXPECT_FALSE(strip.cell(0).isNull());
    EXPECT_FALSE(strip.cell(1).isNull());
    // Valid indices are 0 and 1; one past either end gives a null cell instead of failing.
    EXPECT_TRUE(strip.cell(2).isNull());
    EXPECT_TRUE(strip.cell(-1).isNull());
}

TEST_F(PictureStripTest, ControlShowsTheCurrentCellStretchedOverItself)
{
    PictureControl control;
    control.setStrip(PictureStrip::fromPattern(pattern(), 2));
    // The 16 by 16 cells are stretched by 2.5 across and 1.25 down. Had they kept their shape,
    // they would cover only 20 of the 40 pixels of width, and one of the corner checks below would
    // miss the red.
    control.resize(40, 20); // wider than the square cells

    // Setting a strip chooses no cell; -1 stands for none until setPicture is called.
    EXPECT_EQ(control.picture(), -1);

    control.setPicture(0);
    EXPECT_EQ(control.picture(), 0);
    EXPECT_EQ(colourAt(control, { 20, 10 }), QColor(Qt::red));
    EXPECT_EQ(colourAt(control, { 1, 1 }), QColor(Qt::red));
    EXPECT_EQ(colourAt(control, { 38, 18 }), QColor(Qt::red));

    control.setPicture(1);
    // The cell's edge at 8 of 16 lands at 20 of 40, so x = 5 is white and x = 35 blue.
    EXPECT_EQ(colourAt(control, { 5, 10 }), QColor(Qt::white));
    EXPECT_EQ(colourAt(control, { 35, 10 }), QColor(Qt::blue))
        << "the cell's right half lands on the control's right half";

    control.setPicture(0);
    EXPECT_EQ(colourAt(control, { 35, 10 }), QColor(Qt::red));
}

// Counts paints, to see which picture writes reach the screen.
class CountingPictureControl final : public PictureControl {
public:
    int paints = 0;

protected:
    // Passes the event on after counting, so the control still draws as usual.
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        PictureControl::paintEvent(event);
    }
};

TEST_F(PictureStripTest, SamePictureAgainRepaintsNothing)
{
    CountingPictureControl control;
    control.setStrip(PictureStrip::fromPattern(pattern(), 2));
    control.resize(16, 16);
    // A hidden widget gets no paint events, so nothing could be counted without this.
    control.show();
    control.setPicture(0);
    // Repaints arrive through the event loop; the count is only meaningful once it has run.
    QApplication::processEvents();
    const int afterFirst = control.paints;
    ASSERT_GT(afterFirst, 0);

    control.setPicture(0);
    QApplication::processEvents();
    EXPECT_EQ(control.paints, afterFirst);

    control.setPicture(1);
    QApplication::processEvents();
    EXPECT_GT(control.paints, afterFirst);
}

TEST_F(PictureStripTest, MouseEventsInTheOrderOfTheDesktop)
{
    PictureControl control;
    control.resize(16, 16);
    std::vector<QString> events;
    QObject::connect(&control, &PictureControl::pressed, [&] { events.push_back("pressed"); });
    QObject::connect(&control, &PictureControl::released, [&] { events.push_back("released"); });
    QObject::connect(&control, &PictureControl::clicked, [&] { events.push_back("clicked"); });
    QObject::connect(
        &control, &PictureControl::doubleClicked, [&] { events.push_back("doubleClicked"); });

    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        // Qt reports the buttons held after the event, so a release no longer includes its own
        // button.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, at, control.mapToGlobal(at), button, held, Qt::NoModifier);
        // sendEvent delivers at once, so the signals are all recorded by the time a case compares
        // them.
        QApplication::sendEvent(&control, &event);
    };
    const QPointF inside(8, 8);
    // Beyond the control's width of 16 but at the same height: a release there still counts as
    // released, but not as a click.
    const QPointF outside(30, 8);
    struct Case {
        const char* name;
        std::vector<std::pair<QEvent::Type, QPointF>> input;
        std::vector<QString> output;
    };
    // Qt sends the second press of a double click as a double-click event, so no second "pressed"
    // or "clicked" follows, only the release.
    const Case cases[] = {
        { "click", { { QEvent::MouseButtonPress, inside }, { QEvent::MouseButtonRelease, inside } },
            { "pressed", "released", "clicked" } },
        { "released_outside",
            { { QEvent::MouseButtonPress, inside }, { QEvent::MouseButtonRelease, outside } },
            { "pressed", "released" } },
        { "double_click",
            { { QEvent::MouseButtonPress, inside }, { QEvent::MouseButtonRelease, inside },
                { QEvent::MouseButtonDblClick, inside }, { QEvent::MouseButtonRelease, inside } },
            { "pressed", "released", "clicked", "doubleClicked", "released" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        for (const auto& [type, at] : c.input)
            send(type, at);
        EXPECT_EQ(events, c.output);
    }

    events.clear();
    send(QEvent::MouseButtonPress, inside, Qt::RightButton);
    send(QEvent::MouseButtonRelease, inside, Qt::RightButton);
    EXPECT_TRUE(events.empty()) << "only the left button acts";
}

} // namespace
} // namespace vantrak
