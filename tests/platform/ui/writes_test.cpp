/*
 * Checks a helper that writes properties to widgets and actions only when the value would change
 * something, and counts the writes it makes. Most tests feed runSteps a list of values, each with
 * whether it should be written, and it compares both the returned flag and the running count.
 * Repeated values must come out as no write. The cases cover text, visibility, enabled state,
 * check marks and colours, above all where Qt's effective state differs from the control's own.
 */
#include "platform/ui/colors.h"
#include "platform/ui/writes.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

// Each step writes a value and says whether that write had to touch the control.
template <typename Value> struct Step {
    Value value;
    bool writes;
};

// Callers name Value themselves, because a nested braced list gives the compiler nothing to deduce
// it from; the type of the write function is deduced.
template <typename Value, typename Write>
void runSteps(Writes& writes, std::initializer_list<Step<Value>> steps, Write write)
{
    // Counting starts from the present value, so several runs can share one Writes.
    long expected = writes.count();
    int index = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << index++);
        EXPECT_EQ(write(step.value), step.writes);
        expected += step.writes ? 1 : 0;
        EXPECT_EQ(writes.count(), expected);
    }
}

TEST(Writes, CaptionsAreWrittenOnlyWhenTheyChange)
{
    QWidget window;
    auto* label = new QLabel(&window);
    auto* button = new QPushButton(&window);
    QAction action;
    Writes writes;
    // A new control has no text, so the first empty string is no write. The list ends on the empty
    // string again, and it makes three writes per run: 9 for the label, the button and the action.
    const auto steps = { Step<QString> { "", false }, Step<QString> { "PLAYING", true },
        Step<QString> { "PLAYING", false }, Step<QString> { "PAUSED", true },
        Step<QString> { "", true }, Step<QString> { "", false } };

    runSteps<QString>(writes, steps, [&](const QString& v) { return writes.setText(label, v); });
    EXPECT_EQ(label->text(), "");
    runSteps<QString>(writes, steps, [&](const QString& v) { return writes.setText(button, v); });
    runSteps<QString>(writes, steps, [&](const QString& v) { return writes.setText(&action, v); });
    EXPECT_EQ(writes.count(), 9);

    writes.resetCount();
    EXPECT_EQ(writes.count(), 0);
    writes.setText(label, "STOPPED");
    EXPECT_EQ(label->text(), "STOPPED");
    EXPECT_EQ(writes.count(), 1);
}

TEST(Writes, VisibilityOfAControlOnAWindowNotYetShown)
{
    QWidget window; // never shown: no child of it is visible, yet none is hidden
    auto* label = new QLabel(&window);
    Writes writes;
    // Comparing with isVisible() would go wrong here: it is false for the label while the window
    // is hidden, and the first step would count as a write.
    runSteps<bool>(writes, { { true, false }, { false, true }, { false, false }, { true, true } },
        [&](bool v) { return writes.setVisible(label, v); });
    EXPECT_FALSE(label->isHidden());

    // A window itself starts hidden.
    runSteps<bool>(writes, { { false, false }, { true, true }, { true, false } },
        [&](bool v) { return writes.setVisible(&window, v); });
    // The label's own state was left at shown, so it appeared together with its window.
    EXPECT_TRUE(label->isVisible());
}

TEST(Writes, EnabledIsTheControlsOwnState)
{
    QWidget panel;
    auto* button = new QPushButton(&panel);
    panel.setEnabled(false); // the button is now disabled, but not by itself
    Writes writes;
    // The first step must not write: the button reports disabled only because of its panel, and
    // its own state is already enabled.
    runSteps<bool>(writes, { { true, false }, { false, true }, { false, false }, { true, true } },
        [&](bool v) { return writes.setEnabled(button, v); });
    panel.setEnabled(true);
    EXPECT_TRUE(button->isEnabled());

    QAction action;
    runSteps<bool>(writes, { { true, false }, { false, true }, { false, false } },
        [&](bool v) { return writes.setEnabled(&action, v); });
    EXPECT_FALSE(action.isEnabled());
    // An action starts out visible, so only hiding it and showing it again are writes.
    runSteps<bool>(writes, { { true, false }, { false, true }, { true, true } },
        [&](bool v) { return writes.setVisible(&action, v); });
}

TEST(Writes, CheckMarkMakesTheItemCheckable)
{
    QAction action;
    ASSERT_FALSE(action.isCheckable());
    Writes writes;
    // The first step writes although the action is already unchecked, because it still has to
    // become checkable. Qt ignores setChecked on an action that is not.
    runSteps<bool>(writes, { { false, true }, { false, false }, { true, true }, { true, false } },
        [&](bool v) { return writes.setChecked(&action, v); });
    EXPECT_TRUE(action.isCheckable());
    EXPECT_TRUE(action.isChecked());
}

TEST(Writes, ColoursGoThroughThePaletteOnlyWhenTheyChange)
{
    QWidget window;
    auto* label = new QLabel(&window);
    Writes writes;
    runSteps<std::uint32_t>(writes, { { kCyan, true }, { kCyan, false }, { kYellow, true } },
        [&](std::uint32_t v) { return writes.setForeColor(label, v); });
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 0));

    const std::uint32_t grey = 0x808080;
    runSteps<std::uint32_t>(writes, { { grey, true }, { grey, false }, { kBlack, true } },
        [&](std::uint32_t v) { return writes.setBackColor(label, v); });
    // Without this flag a plain label does not paint its background colour, so setting the colour
    // must switch it on.
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 0, 0));

    // The system window colour is whatever the palette says it is now.
    runSteps<std::uint32_t>(writes, { { kSystemWindowColor, true }, { kSystemWindowColor, false } },
        [&](std::uint32_t v) { return writes.setBackColor(label, v); });
    EXPECT_EQ(
        label->palette().color(QPalette::Window), QGuiApplication::palette().color(QPalette::Base));
}

TEST(Writes, BackColourAlreadyInThePaletteStillNeedsTheFill)
{
    QWidget window;
    auto* label = new QLabel(&window);
    // Taking the label's own colour makes the palette agree from the start; only the missing fill
    // can cause the first write below.
    const std::uint32_t current = bgrFromColor(label->palette().color(QPalette::Window));
    ASSERT_FALSE(label->autoFillBackground());
    Writes writes;
    EXPECT_TRUE(writes.setBackColor(label, current));
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_FALSE(writes.setBackColor(label, current));
}

TEST(Writes, ButtonColoursUseTheButtonsRoles)
{
    QWidget window;
    auto* button = new QPushButton(&window);
    Writes writes;
    // The lowest byte is red, so 0x0000FF is red and not blue. A button draws its caption with
    // ButtonText, where the label above used WindowText.
    EXPECT_TRUE(writes.setForeColor(button, 0x0000FF));
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_FALSE(writes.setForeColor(button, 0x0000FF));
}

} // namespace
} // namespace vantrak
