/*
 * Checks the sensitivity dialog on its own: two scroll bars hold a pair of intervals, three preset
 * buttons fill them, and two percentages and the caption describe them. The constructor takes the
 * current pair, and chosen() gives the pair on the bars after OK or nothing after Cancel. Where a
 * test needs an answer, a script is queued in ScriptedServices before the dialog is run.
 */
#include "player/ui/dialogchecks.h"
#include "player/ui/sensdialog.h"
#include "support/scripted.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

// Besides the captions, this pins the ranges of the bars, which decide how far a value from the
// settings file is pulled in when the dialog opens.
TEST(Sens, ControlsCaptionsAndBars)
{
    Sens dialog({ 750, 1950 });
    EXPECT_EQ(dialog.objectName(), "Sens");
    ExpectControls(dialog,
        { { "scroll1", nullptr }, { "Scroll2", nullptr }, { "PC", nullptr }, { "PC2", nullptr },
            { "TimingCaption", "Timing:" }, { "UpdatingCaption", "Updating:" }, { "Label1", "Low" },
            { "Label2", "High" }, { "High", "Default &High Sensitivity" },
            { "Medium", "Default &Medium Sensitivity" }, { "Low", "Default &Low Sensitivity" },
            { "Help", "&Help" }, { "Cancel", "&Cancel" }, { "OK", "&OK" } });

    struct Bar {
        QScrollBar* bar;
        int minimum, maximum;
    };
    for (const auto& b : { Bar { dialog.scroll1, 10, 1000 }, Bar { dialog.Scroll2, 100, 2000 } }) {
        SCOPED_TRACE(b.bar->objectName().toStdString());
        EXPECT_EQ(b.bar->orientation(), Qt::Horizontal);
        EXPECT_EQ(b.bar->minimum(), b.minimum);
        EXPECT_EQ(b.bar->maximum(), b.maximum);
        EXPECT_EQ(b.bar->singleStep(), 10);
        EXPECT_EQ(b.bar->pageStep(), 100);
    }
}

// The caption names a preset when both values match it; 460 with Medium's 1200 gets the general
// title. Values outside the bars' ranges open at the nearest end, so 0 and 50 become 10 and 100.
TEST(Sens, OpensOnTheCurrentPair)
{
    struct Case {
        const char* name;
        SensitivityPair current;
        const char* caption;
        int timer, update;
        const char* pc;
        const char* pc2;
    };
    // A shorter interval is a higher percentage. The first bar is measured from 1000 down to 0, so
    // 250 is 75% and its minimum of 10 reaches just 99%. The second is measured over its own range
    // of 1900: 1200 leaves 800 / 1900, or 42%, and 500 leaves 1500 / 1900, rounded to 79%.
    constexpr Case kCases[] = {
        { "high", { 250, 500 }, "Default HIGH Presently Set!", 250, 500, "75%", "79%" },
        { "medium", { 450, 1200 }, "Default MEDIUM Presently Set!", 450, 1200, "55%", "42%" },
        { "low", { 750, 1950 }, "Default LOW Presently Set!", 750, 1950, "25%", "3%" },
        { "user", { 460, 1200 }, "Player Timer Sensitivity Module", 460, 1200, "54%", "42%" },
        // Hand-edited settings: brought into the bars' ranges.
        { "below_ranges", { 0, 50 }, "Player Timer Sensitivity Module", 10, 100, "99%", "100%" },
        { "above_ranges", { 5000, 9000 }, "Player Timer Sensitivity Module", 1000, 2000, "0%",
            "0%" },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Sens dialog(c.current);
        EXPECT_EQ(dialog.windowTitle(), QLatin1String(c.caption));
        EXPECT_EQ(dialog.scroll1->value(), c.timer);
        EXPECT_EQ(dialog.Scroll2->value(), c.update);
        EXPECT_EQ(dialog.PC->text(), QLatin1String(c.pc));
        EXPECT_EQ(dialog.PC2->text(), QLatin1String(c.pc2));
    }
}

// The percentages are rewritten as a bar moves, whether its value is set directly or stepped as a
// user would.
TEST(Sens, PercentagesFollowTheBars)
{
    Sens dialog({ 750, 1950 });
    dialog.scroll1->setValue(10);
    EXPECT_EQ(dialog.PC->text(), "99%");
    // A page step adds 100, from 10 to 110, which is 89% of the way below 1000.
    dialog.scroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(dialog.scroll1->value(), 110);
    EXPECT_EQ(dialog.PC->text(), "89%");
    dialog.Scroll2->setValue(100);
    EXPECT_EQ(dialog.PC2->text(), "100%");
    // A single step goes from 100 to 110, leaving 1890 / 1900 or 99.47%, shown as 99%.
    dialog.Scroll2->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(dialog.PC2->text(), "99%");
}

// Presets move the bars without closing the dialog, so a bar can still be adjusted before OK:
// Medium and then 460 gives 460 with Medium's 1200.
TEST(Sens, PresetsOkAndCancel)
{
    struct Case {
        const char* name;
        std::function<void(Sens&)> act;
        std::optional<SensitivityPair> chosen;
    };
    // OK on an untouched dialog returns the opening pair, not an empty value; emptiness is kept
    // for Cancel, even after a preset was pressed.
    const Case kCases[] = {
        { "medium_ok",
            [](Sens& d) {
                d.Medium->click();
                EXPECT_EQ(d.PC->text(), "55%");
                EXPECT_EQ(d.PC2->text(), "42%");
                d.OK->click();
            },
            SensitivityPair { 450, 1200 } },
        { "high_ok",
            [](Sens& d) {
                d.High->click();
                d.OK->click();
            },
            SensitivityPair { 250, 500 } },
        { "low_ok",
            [](Sens& d) {
                d.Low->click();
                d.OK->click();
            },
            SensitivityPair { 750, 1950 } },
        { "user_value",
            [](Sens& d) {
                d.Medium->click();
                d.scroll1->setValue(460);
                d.OK->click();
            },
            SensitivityPair { 460, 1200 } },
        { "cancel_after_a_preset",
            [](Sens& d) {
                d.High->click();
                d.Cancel->click();
            },
            std::nullopt },
        { "ok_unchanged", [](Sens& d) { d.OK->click(); }, SensitivityPair { 300, 800 } },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ScriptedServices services;
        // 300 and 800 match no preset, so a preset that failed to move the bars would show up in
        // the result.
        Sens dialog({ 300, 800 });
        services.dialogs.script(QStringLiteral("Sens"), [&](QDialog& d) {
            c.act(static_cast<Sens&>(d));
            EXPECT_FALSE(d.isVisible());
        });
        services.dialogs.run(dialog);
        EXPECT_EQ(dialog.chosen(), c.chosen);
    }
}

// Asking for help sends F1 to the dialog and must not count as a choice, so chosen() stays empty.
TEST(Sens, HelpPressesF1InTheDialog)
{
    Sens dialog({ 750, 1950 });
    HelpKeySpy spy(&dialog);
    dialog.Help->click();
    EXPECT_EQ(spy.presses(), 1);
    EXPECT_EQ(dialog.chosen(), std::nullopt);
}

} // namespace
} // namespace vantrak
