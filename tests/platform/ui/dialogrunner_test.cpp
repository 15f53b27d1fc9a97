/*
 * Checks the two ways a dialog is run: for real, in a modal loop, and by script, where a queued
 * function plays the user. A script is queued under a dialog's object name, and run() takes the
 * next one for that name, shows the dialog, calls the script and returns the dialog's result. A
 * dialog with no script is reported through onUnexpected and rejected.
 */
#include "platform/ui/dialogrunner.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

// A small go-to-track style dialog: a text box, OK accepts, Cancel rejects.
class TrackDialog final : public QDialog {
public:
    explicit TrackDialog(const QString& name)
    {
        // The scripted runner finds the script for a dialog by this object name.
        setObjectName(name);
        auto* layout = new QVBoxLayout(this);
        where = new QLineEdit(this);
        ok = new QPushButton("OK", this);
        cancel = new QPushButton("Cancel", this);
        layout->addWidget(where);
        layout->addWidget(ok);
        layout->addWidget(cancel);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }
    void closeEvent(QCloseEvent* event) override
    {
        // Counts close events. The buttons go through accept() and reject(), which hide the dialog
        // without one, so the count tells a button from the runner's own closing.
        ++closes;
        QDialog::closeEvent(event);
    }

    QLineEdit* where;
    QPushButton* ok;
    QPushButton* cancel;
    int closes = 0;
};

class ScriptedDialogRunnerTest : public testing::Test {
protected:
    ScriptedDialogRunnerTest()
    {
        // Collects the names, so a test can check which dialogs came without a script.
        runner.onUnexpected = [this](const QString& name) { unexpected.push_back(name); };
    }

    ScriptedDialogRunner runner;
    std::vector<QString> unexpected;
};

TEST_F(ScriptedDialogRunnerTest, ScriptFillsTheDialogAndClicksItsButton)
{
    TrackDialog dialog("ChgTrack");
    bool shownDuringScript = false;
    runner.script("ChgTrack", [&](QDialog& d) {
        // Noted here because the dialog is hidden again by the time run() returns.
        shownDuringScript = d.isVisible();
        auto& track = static_cast<TrackDialog&>(d);
        track.where->setText("7");
        track.ok->click();
    });

    EXPECT_EQ(runner.run(dialog), QDialog::Accepted);
    EXPECT_TRUE(shownDuringScript);
    EXPECT_EQ(dialog.where->text(), "7");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.closes, 0) << "closed by its own button, not by the runner";
    EXPECT_TRUE(runner.allScriptsUsed());
    EXPECT_EQ(runner.opened(), std::vector<QString> { "ChgTrack" });
    EXPECT_TRUE(unexpected.empty());
}

TEST_F(ScriptedDialogRunnerTest, ScriptsAreTakenByDialogNameInTheirOrder)
{
    std::vector<QString> ran;
    runner.script("Rand", [&](QDialog& d) {
        ran.push_back("Rand 1");
        static_cast<TrackDialog&>(d).ok->click();
    });
    runner.script("Tapes", [&](QDialog& d) {
        ran.push_back("Tapes");
        static_cast<TrackDialog&>(d).cancel->click();
    });
    // Clicks nothing, so the runner closes the dialog. The result must then be Rejected and not
    // the Accepted left over from the first run of the same dialog.
    runner.script("Rand", [&](QDialog&) { ran.push_back("Rand 2"); });

    TrackDialog tapes("Tapes");
    TrackDialog rand("Rand");
    EXPECT_EQ(runner.run(tapes), QDialog::Rejected);
    EXPECT_EQ(runner.run(rand), QDialog::Accepted);
    EXPECT_EQ(runner.run(rand), QDialog::Rejected) << "a second run starts without a result";

    // The order is that of the run() calls. "Tapes" was queued second but ran first, while the two
    // "Rand" scripts kept their own order.
    EXPECT_EQ(ran, (std::vector<QString> { "Tapes", "Rand 1", "Rand 2" }));
    EXPECT_TRUE(runner.allScriptsUsed());
}

TEST_F(ScriptedDialogRunnerTest, DialogLeftOpenIsClosedLikeTheWindowsCloseButton)
{
    TrackDialog dialog("Sensitivity");
    // Types some text but presses no button, which leaves the closing to the runner: one close
    // event, and a rejected result.
    runner.script(
        "Sensitivity", [](QDialog& d) { static_cast<TrackDialog&>(d).where->setText("x"); });
    EXPECT_EQ(runner.run(dialog), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.closes, 1);
}

TEST_F(ScriptedDialogRunnerTest, DialogWithNoScriptIsReportedAndNotShown)
{
    // Queued for another dialog, so it must be neither used up nor lost when "Saveit" is run.
    runner.script("Rand", [](QDialog&) {});
    TrackDialog dialog("Saveit");
    EXPECT_EQ(runner.run(dialog), QDialog::Rejected);
    EXPECT_EQ(unexpected, std::vector<QString> { "Saveit" });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(runner.allScriptsUsed()) << "another dialog's script stays queued";
    EXPECT_EQ(runner.opened(), std::vector<QString> { "Saveit" });
}

TEST(QtDialogRunner, RunsModallyUntilTheDialogCloses)
{
    struct Case {
        const char* name;
        std::function<void(TrackDialog&)> act;
        int result;
    };
    const Case cases[] = {
        { "accepted", [](TrackDialog& d) { d.ok->click(); }, QDialog::Accepted },
        { "rejected", [](TrackDialog& d) { d.cancel->click(); }, QDialog::Rejected },
        { "hidden", [](TrackDialog& d) { d.hide(); }, QDialog::Rejected },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrackDialog dialog("ChgTrack");
        bool modal = false;
        // The timer is set before run() because run() blocks until the dialog closes. It fires
        // inside the dialog's own event loop, where the dialog is already up.
        QTimer::singleShot(0, &dialog, [&] {
            modal = dialog.isModal() && dialog.isVisible();
            c.act(dialog);
        });
        // Merely hiding the dialog, as the "hidden" case does, must end the loop as well, with
        // Rejected.
        QtDialogRunner runner;
        EXPECT_EQ(runner.run(dialog), c.result);
        EXPECT_TRUE(modal);
    }
}

} // namespace
} // namespace vantrak
