#pragma once

#include "export/trackexport.h"

#include <QDialog>
#include <atomic>
#include <chrono>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;

namespace vantrak {

// The progress of a save: the track being saved and how far, the whole job, the speed as a
// multiple of real time and the time left, and Cancel. The job runs on a thread of its own from
// the moment the dialog is made, so the window stays responsive; the dialog closes itself when
// the job has ended, and Cancel asks the job to stop and waits for it to do so.
class SaveProgress final : public QDialog {
    Q_OBJECT
public:
    SaveProgress(ExportPlan plan, std::unique_ptr<DiscReader> disc, TrackFileWriters writers,
        QWidget* parent = nullptr);
    // Stops a job still running and waits for it.
    ~SaveProgress() override;

    void Cancel_Click();
    // Lets events run until the job has ended and the dialog has closed, for a script that
    // stands in for the modal loop. False when the job did not end within the deadline.
    bool waitForEnd(int deadlineMs = 60000);

    bool ended() const { return m_ended; }
    const ExportResult& result() const { return m_result; }

    QLabel* Current = nullptr;
    QProgressBar* TrackProgress = nullptr;
    QProgressBar* OverallProgress = nullptr;
    QLabel* Speed = nullptr;
    QLabel* TimeLeft = nullptr;
    QPushButton* Cancel = nullptr;

    void reject() override;

signals:
    void jobEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showProgress(const ExportProgress& at, double elapsedSeconds);
    void end(const ExportResult& result);

    ExportPlan m_plan;
    TrackFileWriters m_writers; // the job's
    std::atomic<bool> m_cancel = false;
    std::unique_ptr<QThread> m_thread;
    ExportResult m_result;
    bool m_ended = false;
};

} // namespace vantrak
