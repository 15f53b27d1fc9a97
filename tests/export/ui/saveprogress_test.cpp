/*
 * Runs the save dialog's job for real, with a simulated disc, the built FLAC module and a
 * temporary folder. The dialog gets a plan, the lent disc and the writers, and dialogs.run returns
 * once it has closed itself. The tests take it through a full run, a stop by the user and a start
 * without a disc, and compare its answer with the result and the files.
 */
#include "export/exportplan.h"
#include "export/filenames.h"
#include "export/ui/saveprogress.h"
#include "platform/clock.h"
#include "platform/simulateddrive.h"
#include "platform/ui/dialogrunner.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

// The progress dialog as the program runs it: modal, closing itself when the job ends.
class SaveProgressModal : public testing::Test {
protected:
    // Plans all tracks of the disc by their numbers, which count from 1.
    ExportPlan planFor(const DiscContents& disc)
    {
        std::vector<int> tracks;
        for (std::size_t i = 0; i < disc.tracks.size(); ++i)
            tracks.push_back(static_cast<int>(i) + 1);
        std::string problem;
        auto plan = PlanExport({ tracks, out.path().toStdString(), TrackFileFormat::Flac,
                                   std::string(kDefaultNamePattern) },
            disc, nullptr, std::nullopt, &problem);
        EXPECT_TRUE(plan) << problem;
        // ASSERT cannot be used in a function that returns a value, so a refused plan is recorded
        // as a failure and an empty one goes on.
        return plan.value_or(ExportPlan {});
    }
    QStringList files() const
    {
        // Hidden files are listed too, so that work files left behind are seen.
        return QDir(out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    ManualClock clock;
    QTemporaryDir out;
    QtDialogRunner dialogs;
};

TEST_F(SaveProgressModal, ClosesItselfWhenTheJobEnds)
{
    SimulatedDrive drive(clock, simulatedDisc({ { 0, 2 }, { 0, 1 } }));
    SaveProgress progress(planFor(drive.contents()), drive.lendDisc(),
        TrackFileWriters({ VANTRAK_MODULE_BUILD_DIR }));
    EXPECT_EQ(dialogs.run(progress), QDialog::Accepted);
    EXPECT_TRUE(progress.ended());
    EXPECT_EQ(progress.result().saved, 2u);
    EXPECT_EQ(files(), (QStringList { "01 - Track 1.flac", "02 - Track 2.flac" }));
}

TEST_F(SaveProgressModal, EscapeStopsTheJobAndTheDialogWaitsForIt)
{
    // Two long tracks: the job is still on the first when Escape comes.
    SimulatedDrive drive(clock, simulatedDisc({ { 70, 0 }, { 70, 0 } }));
    SaveProgress progress(planFor(drive.contents()), drive.lendDisc(),
        TrackFileWriters({ VANTRAK_MODULE_BUILD_DIR }));
    // A timer of 0 ms fires once the modal loop is running, so the reject reaches a dialog that is
    // already open.
    QTimer::singleShot(0, &progress, [&progress] { progress.reject(); });
    EXPECT_EQ(dialogs.run(progress), QDialog::Rejected);
    EXPECT_TRUE(progress.ended());
    EXPECT_EQ(progress.result().outcome, ExportResult::Outcome::Cancelled);
    for (const QString& name : files())
        EXPECT_FALSE(name.startsWith('.')) << "a work file was left behind";
}

TEST_F(SaveProgressModal, NoDiscToReadEndsWithTheReason)
{
    SimulatedDrive drive(clock); // the tray is open: nothing is lent
    // The plan has to come from another disc, as the drive has none to plan from.
    SaveProgress progress(planFor(simulatedDisc({ { 0, 1 } })), drive.lendDisc(),
        TrackFileWriters({ VANTRAK_MODULE_BUILD_DIR }));
    EXPECT_EQ(dialogs.run(progress), QDialog::Rejected);
    EXPECT_EQ(progress.result().outcome, ExportResult::Outcome::Failed);
    EXPECT_EQ(progress.result().message, "The disc cannot be read now.");
    EXPECT_TRUE(files().isEmpty());
}

} // namespace
} // namespace vantrak
