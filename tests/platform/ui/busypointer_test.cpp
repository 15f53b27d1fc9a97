/*
 * Checks the busy pointer, both the real one that changes the application's pointer and the
 * recording one that just notes what it was told. Both keep a plain on or off state through
 * setBusy(). The real one is judged by the override pointer that Qt reports.
 */
#include "platform/ui/busypointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <optional>

namespace vantrak {
namespace {

// The application's override pointer, or nothing when the normal pointer shows.
std::optional<Qt::CursorShape> overridePointer()
{
    if (const QCursor* cursor = QGuiApplication::overrideCursor())
        return cursor->shape();
    return std::nullopt;
}

TEST(QtBusyPointer, IsAStateNotAStack)
{
    QtBusyPointer pointer;
    struct Step {
        bool busy;
        std::optional<Qt::CursorShape> shown;
    };
    // Qt stacks override pointers, and each one set needs its own restore. Here two calls with
    // true followed by one with false must already show the normal pointer.
    const Step steps[] = {
        { true, Qt::WaitCursor },
        { true, Qt::WaitCursor },
        { false, std::nullopt },
        { false, std::nullopt },
        { true, Qt::WaitCursor },
        { false, std::nullopt },
    };
    int index = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(index++);
        pointer.setBusy(step.busy);
        EXPECT_EQ(pointer.isBusy(), step.busy);
        EXPECT_EQ(overridePointer(), step.shown);
    }
}

TEST(QtBusyPointer, GivesThePointerBackWhenDestroyed)
{
    {
        QtBusyPointer pointer;
        pointer.setBusy(true);
        ASSERT_EQ(overridePointer(), Qt::WaitCursor);
    }
    EXPECT_EQ(overridePointer(), std::nullopt);
}

TEST(RecordingBusyPointer, RecordsStateAndChanges)
{
    RecordingBusyPointer pointer;
    pointer.setBusy(true);
    pointer.setBusy(true);
    EXPECT_TRUE(pointer.isBusy());
    pointer.setBusy(false);
    EXPECT_FALSE(pointer.isBusy());
    // Counts each call, including the second true that altered nothing.
    EXPECT_EQ(pointer.changes(), 3);
}

} // namespace
} // namespace vantrak
