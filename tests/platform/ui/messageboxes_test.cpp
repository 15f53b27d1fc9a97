/*
 * Checks message boxes that take a numeric style and return the id of the chosen button, in a
 * scripted and a real form. The scripted one hands out queued answers and records what it was
 * asked. The real one blocks until it is answered, so its tests go through runBox, which schedules
 * a callback to inspect and close the box from inside its own event loop.
 */
#include "platform/ui/messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(ScriptedMessageBoxes, AnswersInOrderAndRecordsEveryBox)
{
    ScriptedMessageBoxes boxes;
    // Both boxes below have an answer queued, so any call of this handler is a failure.
    boxes.onUnexpected
        = [](const ScriptedMessageBoxes::Shown& box) { ADD_FAILURE() << box.text.toStdString(); };
    boxes.answer(kIdNo);
    boxes.answer(kIdCancel);

    EXPECT_EQ(boxes.show("Keep playing?", 36, {}), kIdNo);
    EXPECT_FALSE(boxes.allAnswersUsed());
    EXPECT_EQ(boxes.show("Eject the CD now?", 291, "Vantrak - Exit"), kIdCancel);
    EXPECT_TRUE(boxes.allAnswersUsed());

    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text, "Keep playing?");
    EXPECT_EQ(boxes.shown()[0].style, 36);
    // The box was shown with an empty title; the record holds the name put in its place.
    EXPECT_EQ(boxes.shown()[0].title, "Vantrak") << "the title the box shows";
    EXPECT_EQ(boxes.shown()[1].style, 291);
    EXPECT_EQ(boxes.shown()[1].title, "Vantrak - Exit");
}

TEST(ScriptedMessageBoxes, BoxWithNoAnswerQueuedIsReportedAndCancelled)
{
    ScriptedMessageBoxes boxes;
    std::vector<QString> reported;
    boxes.onUnexpected
        = [&](const ScriptedMessageBoxes::Shown& box) { reported.push_back(box.text); };
    boxes.answer(kIdOk);
    EXPECT_EQ(boxes.show("expected", kMbOk, {}), kIdOk);
    // The only answer went to the first box. This one goes to the handler and returns cancel, so
    // the caller still gets a result.
    EXPECT_EQ(boxes.show("surprise", kMbYesNoCancel, {}), kIdCancel);

    EXPECT_EQ(reported, std::vector<QString> { "surprise" });
    // A box without a queued answer is recorded like any other.
    EXPECT_EQ(boxes.shown().size(), 2u);

    boxes.clear();
    EXPECT_TRUE(boxes.shown().empty());
}

// Runs a real box and, once it is up, lets `act` look at it and answer it.
int runBox(int style, const QString& title, const std::function<void(QMessageBox&)>& act)
{
    // Set only when the callback finds a box, so that a result returned without one does not pass
    // unnoticed.
    bool reached = false;
    // The timer has to be started before show(), which does not return while the box is up. It
    // fires once the box's event loop runs. `act` must close the box, or show() never returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return; // the test fails below; nothing to close
        reached = true;
        act(*box);
    });
    QtMessageBoxes boxes;
    const int result = boxes.show("Text of the box", style, title);
    EXPECT_TRUE(reached) << "no modal box came up";
    return result;
}

void press(QMessageBox& box, Qt::Key key)
{
    // Sent straight to the box, so the test does not depend on which window has the keyboard
    // focus. The call returns after the key has been handled.
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&box, &down);
}

// A style, the box it should produce, and the results expected from Enter and Escape.
struct BoxCase {
    const char* name;
    int style;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    int onEnter;
    int onEscape;
};

// A style is a sum. 35 asks for Yes, No and Cancel with the question icon, and adding 256 makes
// the second button the default, which gives 291. Enter follows the default button but Escape does
// not: it gives Cancel where there is one, No in a Yes/No box, and OK when that is the only
// button.
const BoxCase kBoxCases[] = {
    { "ok", kMbOk, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, kIdOk, kIdOk },
    { "critical", 16, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, kIdOk, kIdOk },
    { "exclamation", 48, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, kIdOk, kIdOk },
    { "information", 64, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, kIdOk, kIdOk },
    { "ok_cancel", kMbOkCancel, QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel,
        QMessageBox::Ok, kIdOk, kIdCancel },
    { "ok_cancel_second_default", 257 + 48, QMessageBox::Warning,
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, kIdCancel, kIdCancel },
    { "yes_no_question", 36, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
        QMessageBox::Yes, kIdYes, kIdNo },
    { "yes_no_second_default", 36 + 256, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
        QMessageBox::No, kIdNo, kIdNo },
    { "yes_no_cancel_question", 35, QMessageBox::Question,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, kIdYes,
        kIdCancel },
    { "yes_no_cancel_second_default", 291, QMessageBox::Question,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No, kIdNo,
        kIdCancel },
};

TEST(QtMessageBoxes, ShowsTheStyleAndAnswersEnterAndEscape)
{
    for (const auto& c : kBoxCases) {
        SCOPED_TRACE(c.name);
        // Either key closes the box, so each one gets a box of its own.
        for (Qt::Key key : { Qt::Key_Return, Qt::Key_Escape }) {
            const int result = runBox(c.style, {}, [&](QMessageBox& box) {
                EXPECT_EQ(box.icon(), c.icon);
                EXPECT_EQ(box.standardButtons(), c.buttons);
                // Compares button objects: the box's default must be the very button it made for
                // that standard value.
                EXPECT_EQ(box.defaultButton(), box.button(c.defaultButton));
                EXPECT_EQ(box.text(), "Text of the box");
                // As plain text, a message containing something like "<b>" is shown as written
                // instead of being read as markup.
                EXPECT_EQ(box.textFormat(), Qt::PlainText);
                press(box, key);
            });
            EXPECT_EQ(result, key == Qt::Key_Return ? c.onEnter : c.onEscape);
        }
    }
}

TEST(QtMessageBoxes, EachButtonGivesItsResult)
{
    struct Case {
        int style;
        QMessageBox::StandardButton button;
        int result;
    };
    const Case cases[] = {
        { kMbOk, QMessageBox::Ok, kIdOk },
        { kMbOkCancel, QMessageBox::Ok, kIdOk },
        { kMbOkCancel, QMessageBox::Cancel, kIdCancel },
        { kMbYesNo, QMessageBox::Yes, kIdYes },
        { kMbYesNo, QMessageBox::No, kIdNo },
        { kMbYesNoCancel, QMessageBox::Yes, kIdYes },
        { kMbYesNoCancel, QMessageBox::No, kIdNo },
        { kMbYesNoCancel, QMessageBox::Cancel, kIdCancel },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " button " << c.button);
        // Clicks the button itself, so the result is checked without relying on the default or
        // escape button.
        const int result
            = runBox(c.style, {}, [&](QMessageBox& box) { box.button(c.button)->click(); });
        EXPECT_EQ(result, c.result);
    }
}

TEST(QtMessageBoxes, ClosingAYesNoCancelBoxIsCancel)
{
    // Closing the window presses no button, yet the caller must still get one of the known ids.
    EXPECT_EQ(runBox(35, {}, [](QMessageBox& box) { box.close(); }), kIdCancel);
}

TEST(QtMessageBoxes, EmptyTitleShowsTheProgramName)
{
    QString shownTitle;
    runBox(kMbOk, {}, [&](QMessageBox& box) {
        // The title is copied while the box is up, to be compared after runBox has returned.
        shownTitle = box.windowTitle();
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(shownTitle, "Vantrak");

    runBox(kMbOk, "Vantrak - Catalogue", [&](QMessageBox& box) {
        shownTitle = box.windowTitle();
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(shownTitle, "Vantrak - Catalogue");
}

} // namespace
} // namespace vantrak
