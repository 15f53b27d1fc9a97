/*
 * Checks the seek burst dialog on its own: the caption follows the state passed to the
 * constructor, and chosen() reports the button that closed it. The dialog is run through
 * ScriptedServices with a script queued beforehand, and the choice is read after the run. It
 * reports a choice and is not asked here to change an option.
 */
#include "player/ui/dialogchecks.h"
#include "player/ui/seeksetdialog.h"
#include "support/scripted.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

// The current state appears in the window title alone; the controls and the explanation are the
// same whether seek burst is on or off.
TEST(SeekSet, ControlsCaptionAndExplanation)
{
    struct Case {
        bool checked;
        const char* caption;
    };
    constexpr Case kCases[] = {
        { true, "SEEK BURST IS PRESENTLY SET ON!" },
        { false, "SEEK BURST IS PRESENTLY SET OFF!" },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.caption);
        SeekSet dialog(c.checked);
        EXPECT_EQ(dialog.objectName(), "SeekSet");
        EXPECT_EQ(dialog.windowTitle(), QLatin1String(c.caption));
        ExpectControls(dialog,
            { { "Text1", nullptr }, { "BurstOn", "Set Burst &On" },
                { "BurstOff", "Set Burst O&ff" }, { "Cancel", "&Cancel" } });
        EXPECT_TRUE(dialog.Text1->isReadOnly());
        const QString text = dialog.Text1->toPlainText();
        EXPECT_TRUE(text.startsWith("The exact operation of a CD-ROM drive depends largely upon"));
        EXPECT_TRUE(
            text.contains("than others.  In this case, click on the 'Set Burst On' button."));
        EXPECT_TRUE(text.endsWith("not make any corrections to your drive's operation!"));
        // Line wrapping by the widget does not appear in toPlainText(), so this check does not
        // depend on the dialog's width.
        EXPECT_FALSE(text.contains('\n')) << "one paragraph";
    }
}

// The three ways out need an optional: false means "switch it off", while an empty value means
// "leave it as it is". A caller that treated the two alike would switch seek burst off on Cancel.
TEST(SeekSet, ButtonsChooseOnOffOrNothing)
{
    struct Case {
        const char* button;
        std::optional<bool> chosen;
        int result;
    };
    const Case kCases[] = {
        { "BurstOn", true, QDialog::Accepted },
        { "BurstOff", false, QDialog::Accepted },
        { "Cancel", std::nullopt, QDialog::Rejected },
    };
    // Both opening states are tried with each button, since the answer depends on the button
    // alone. Burst On in a dialog that already says ON is still an accepted true.
    for (const bool checked : { false, true }) {
        for (const auto& c : kCases) {
            SCOPED_TRACE(c.button);
            ScriptedServices services;
            SeekSet dialog(checked);
            services.dialogs.script(QStringLiteral("SeekSet"), [&](QDialog& d) {
                d.findChild<QPushButton*>(QLatin1String(c.button))->click();
                EXPECT_FALSE(d.isVisible());
            });
            EXPECT_EQ(services.dialogs.run(dialog), c.result);
            EXPECT_EQ(dialog.chosen(), c.chosen);
        }
    }
}

} // namespace
} // namespace vantrak
