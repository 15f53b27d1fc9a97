/*
 * Runs a save on a worker thread and shows how far it is. The constructor starts the thread, which
 * calls RunExport() and posts progress and the result to the dialog's thread, where showProgress()
 * and end() handle them. In the other direction goes the atomic m_cancel, set by Cancel, Escape or
 * closing the window; the dialog then stays up until end() runs. The job uses the dialog's
 * members, so the destructor waits for the thread.
 */
#include "export/ui/saveprogress.h"

#include "export/exportplan.h"
#include "programming/formatmmss.h"
#include "platform/ui/dialogsupport.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace vantrak {

namespace {

// The job tells the window how far it is at most this often.
constexpr auto kShowEvery = std::chrono::milliseconds(100);

// Rounds down, so 299 of 300 sectors is 99 and a full bar means that all are done. An empty total
// gives 0 instead of a division by zero.
int percent(std::int64_t done, std::int64_t total)
{
    return total > 0 ? static_cast<int>(done * 100 / total) : 0;
}

} // namespace

SaveProgress::SaveProgress(
    ExportPlan plan, std::unique_ptr<DiscReader> disc, TrackFileWriters writers, QWidget* parent)
    : QDialog(parent)
    , m_plan(std::move(plan))
    , m_writers(std::move(writers))
{
    nameControl(this, "SaveTracksProgress");
    setWindowTitle("Saving Tracks");
    Current = nameControl(new QLabel(this), "Current");
    TrackProgress = nameControl(new QProgressBar(this), "TrackProgress");
    OverallProgress = nameControl(new QProgressBar(this), "OverallProgress");
    Speed = nameControl(new QLabel(this), "Speed");
    TimeLeft = nameControl(new QLabel(this), "TimeLeft");
    Cancel = nameControl(new QPushButton("&Cancel", this), "Cancel");
    for (QProgressBar* bar : { TrackProgress, OverallProgress })
        bar->setRange(0, 100);
    auto* rates = new QHBoxLayout;
    rates->addWidget(Speed);
    rates->addStretch();
    rates->addWidget(TimeLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Current);
    column->addWidget(new QLabel("This track:", this));
    column->addWidget(TrackProgress);
    column->addWidget(new QLabel("All tracks:", this));
    column->addWidget(OverallProgress);
    column->addLayout(rates);
    column->addLayout(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    // Shows the first track's name and empty bars before the job has reported anything.
    showProgress(ExportProgress {}, 0);

    // The reader goes with the job: dropping it gives the disc back to the drive.
    m_thread.reset(QThread::create([this, reader = std::move(disc)]() mutable {
        using Clock = std::chrono::steady_clock;
        const auto started = Clock::now();
        // Set back by one interval so that the first report is shown at once.
        auto shown = started - kShowEvery;
        const auto tell = [&](const ExportProgress& at) {
            const auto now = Clock::now();
            // Reports that come within 100 ms of the last one shown are dropped, except one with
            // everything done, which must get through to fill the bars.
            if (now - shown < kShowEvery && at.done < at.total)
                return;
            shown = now;
            const double elapsed = std::chrono::duration<double>(now - started).count();
            // Widgets may be touched only on the dialog's thread, so the call is queued to it from
            // the job's. The values are captured by copy, since the job has moved on by the time
            // it runs.
            QMetaObject::invokeMethod(this, [this, at, elapsed] { showProgress(at, elapsed); });
        };
        // Without a reader the job still ends through end(), with a failed result, so the dialog
        // closes the same way as after a real save.
        ExportResult result = reader
            ? RunExport(m_plan, *reader, m_writers, m_cancel, tell)
            : ExportResult { ExportResult::Outcome::Failed, 0, "The disc cannot be read now.", {} };
        // Dropped before the result is posted, so the drive has the disc back by the time the
        // dialog closes.
        reader.reset();
        QMetaObject::invokeMethod(this, [this, result] { end(result); });
    }));
    m_thread->setObjectName("Vantrak save tracks");
    m_thread->start();
}

SaveProgress::~SaveProgress()
{
    // The flag must be set before the wait, or the wait would last for the whole save. Calls still
    // queued for the dialog are discarded by Qt when it is destroyed.
    m_cancel = true;
    m_thread->wait();
}

void SaveProgress::showProgress(const ExportProgress& at, double elapsedSeconds)
{
    if (m_ended)
        return;
    if (at.track < m_plan.tracks.size()) {
        Current->setText(QStringLiteral("Saving track %1 of %2: %3")
                             .arg(at.track + 1)
                             .arg(m_plan.tracks.size())
                             .arg(QString::fromStdString(m_plan.tracks[at.track].fileName)));
    }
    TrackProgress->setValue(percent(at.trackDone, at.trackTotal));
    OverallProgress->setValue(percent(at.done, at.total));
    const ExportRates rates = RatesOf(at, elapsedSeconds);
    // A negative secondsLeft means there is no estimate, and both labels then stay blank.
    Speed->setText(rates.secondsLeft < 0
            ? QString()
            : QStringLiteral("%1 \u00d7 real time").arg(rates.timesRealTime, 0, 'f', 1));
    TimeLeft->setText(rates.secondsLeft < 0
            ? QString()
            : QString::fromStdU16String(FormatMMSS(rates.secondsLeft)) + " left");
}

void SaveProgress::end(const ExportResult& result)
{
    m_result = result;
    // Must be set before done(): while it is false, reject() and closeEvent() turn a request to
    // close into a cancel.
    m_ended = true;
    emit jobEnded();
    done(result.outcome == ExportResult::Outcome::Saved ? QDialog::Accepted : QDialog::Rejected);
}

void SaveProgress::Cancel_Click()
{
    if (m_ended)
        return;
    // This only asks. The job stops when it sees the flag, and end() then closes the dialog.
    m_cancel = true;
    Cancel->setEnabled(false);
    Current->setText("Stopping; the track being saved is thrown away...");
}

void SaveProgress::reject()
{
    // Escape is Cancel; the dialog closes once the job has stopped.
    if (m_ended)
        QDialog::reject();
    else
        Cancel_Click();
}

void SaveProgress::closeEvent(QCloseEvent* event)
{
    if (m_ended) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    Cancel_Click();
}

// The repeated end() is queued so that it runs after the showing is finished; it stores the same
// result and emits jobEnded() once more.
void SaveProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A job that ended before the dialog came up closes it as soon as it is there.
    if (m_ended)
        QMetaObject::invokeMethod(
            this, [this] { end(m_result); }, Qt::QueuedConnection);
}

bool SaveProgress::waitForEnd(int deadlineMs)
{
    // Has to come before the loop: a jobEnded() already emitted would not quit it, and the wait
    // would run to the deadline.
    if (m_ended)
        return true;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &SaveProgress::jobEnded, &loop, &QEventLoop::quit);
    deadline.start(deadlineMs);
    // Either the timer or jobEnded() quits the loop, and m_ended tells which. quit() does not cut
    // end() short, so its done() has run before exec() returns.
    loop.exec();
    return m_ended;
}

} // namespace vantrak
