#include "platform/ui/eventpump.h"

#include <QCoreApplication>
#include <QObject>
#include <gtest/gtest.h>
#include <vector>

namespace vantrak {
namespace {

TEST(QtEventPump, RunsEventsPostedBeforeTheCall)
{
    QObject receiver;
    int ran = 0;
    QMetaObject::invokeMethod(
        &receiver, [&] { ++ran; }, Qt::QueuedConnection);
    // Qt::QueuedConnection only posts an event, even within one thread, so nothing runs before the
    // pump does.
    ASSERT_EQ(ran, 0);
    QtEventPump pump;
    pump.letPendingEventsRun();
    EXPECT_EQ(ran, 1);
}

TEST(QtEventPump, WaitingRunsAPendingEventWithoutWaiting)
{
    QObject receiver;
    int ran = 0;
    QMetaObject::invokeMethod(
        &receiver, [&] { ++ran; }, Qt::QueuedConnection);
    QtEventPump pump;
    // Were it to wait, the test would hang for a minute and time out.
    pump.letEventsRunWaiting(60000);
    EXPECT_EQ(ran, 1);
}

TEST(ScriptedEventPump, OneQueuedActionPerCallThenTheIdleAction)
{
    ScriptedEventPump pump;
    std::vector<QString> log;
    pump.queue([&] { log.push_back("stop pressed"); });
    pump.queue([&] { log.push_back("tick"); });
    // The number passed in counts calls from 1, including those that also ran a queued action.
    pump.onPump = [&](int call) { log.push_back(QString("idle %1").arg(call)); };

    for (int i = 0; i < 3; ++i)
        pump.letPendingEventsRun();

    EXPECT_EQ(log, (std::vector<QString> { "stop pressed", "idle 1", "tick", "idle 2", "idle 3" }));
    EXPECT_EQ(pump.calls(), 3);
    EXPECT_TRUE(pump.allQueuedRun());
}

TEST(ScriptedEventPump, ActionMayQueueTheNextOne)
{
    ScriptedEventPump pump;
    int second = 0;
    pump.queue([&] { pump.queue([&] { ++second; }); });
    pump.letPendingEventsRun();
    // An action queued during a call waits for the next one.
    EXPECT_EQ(second, 0);
    pump.letPendingEventsRun();
    EXPECT_EQ(second, 1);
}

} // namespace
} // namespace vantrak
