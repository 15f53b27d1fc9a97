/*
 * Checks that work tied to a window runs once, after the window's first paint, or after a time
 * limit if no paint comes. Work whose window is destroyed first is dropped. The tests run the
 * event loop themselves, since both paints and timers depend on it.
 */
#include "platform/ui/afterfirstpaint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

namespace vantrak {
namespace {

// A window that counts its paints, so a test can tell what ran before the first one ended.
class CountingWindow final : public QWidget {
public:
    int paints = 0;
    int paintsWhenWorkRan = -1;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::black);
        ++paints;
    }
};

// Events are handled until `done` holds, for a bounded while.
template <typename Done>
bool processEventsUntil(Done done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST(AfterFirstPaint, RunsOnceTheFirstPaintIsOverAndOnlyOnce)
{
    CountingWindow window;
    window.resize(120, 80);
    int runs = 0;
    // The limit of 60 s is far beyond the 5 s that processEventsUntil() waits, so if the work runs
    // here, the paint caused it.
    AfterFirstPaint(window, [&] {
        ++runs;
        window.paintsWhenWorkRan = window.paints;
    }, 60'000);
    QApplication::processEvents();
    EXPECT_EQ(runs, 0) << "ran before the window was shown";

    window.show();
    ASSERT_TRUE(processEventsUntil([&] { return runs > 0; }));
    EXPECT_GE(window.paintsWhenWorkRan, 1);
    // Forces a second paint, which must not run the work again.
    window.update();
    ASSERT_TRUE(processEventsUntil([&] { return window.paints > window.paintsWhenWorkRan; }));
    QApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST(AfterFirstPaint, AWindowNeverPaintedRunsItAtTheLatestAndAWindowGoneNever)
{
    QWidget hidden;
    bool ran = false;
    AfterFirstPaint(hidden, [&] { ran = true; }, 0);
    EXPECT_TRUE(processEventsUntil([&] { return ran; }));

    bool ranForGone = false;
    auto gone = std::make_unique<QWidget>();
    // The limit is already due, so only the window's destruction can keep the work from running.
    AfterFirstPaint(*gone, [&] { ranForGone = true; }, 0);
    gone.reset();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(ranForGone);
}

} // namespace
} // namespace vantrak
