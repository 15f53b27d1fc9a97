/*
 * Runs one drive on a thread of its own, fed by a queue of commands and a single timed tick. run()
 * looks at the drive, then alternates between draining the queue and ticking, which pumps playback
 * or polls the tray. Disc and playing state belong to that thread and need no lock; publish()
 * copies them into the report under m_reportMutex, and report() reads them from there. The queue,
 * the quit and finished flags and the current loan are shared under m_queueMutex, which is
 * released while a command or a tick runs.
 */
#include "platform/cdio/driveworker.h"

#include <QCoreApplication>
#include <QThread>
#include <future>

namespace vantrak {

namespace {

// Polls that still show a disc after an eject and are ignored. At one poll a second, three are
// passed over and the fourth may load the disc again.
constexpr int kEjectGracePolls = 3;

} // namespace

DriveWorker::DriveWorker(
    std::unique_ptr<DiscSource> source, std::unique_ptr<Playback> playback, const Clock& clock)
    : m_source(std::move(source))
    , m_playback(std::move(playback))
    , m_clock(clock)
    , m_thread(QThread::create([this] { run(); }))
{
    m_thread->setObjectName("Vantrak drive");
    m_thread->start();
}

DriveWorker::~DriveWorker()
{
    std::shared_ptr<DiscLoan> loan;
    {
        const std::lock_guard lock(m_queueMutex);
        m_quit = true;
        // Taken under the same lock as m_quit is set: lend() either sees the quit and lends
        // nothing, or has stored its loan here to be revoked.
        loan = m_loan;
    }
    // A job still holding the disc loses it: the drive's thread must get on to its end.
    if (loan)
        loan->revoke();
    m_queueChanged.notify_all();
    // Waited for here as well as by QThread, so that what the thread did is plainly seen to
    // be done (by tools that check threads, too).
    std::unique_lock lock(m_queueMutex);
    m_queueChanged.wait(lock, [this] { return m_finished; });
    lock.unlock();
    m_thread->wait();
}

void DriveWorker::post(std::uint64_t serial, std::function<void(DriveWorker&)> command)
{
    {
        const std::lock_guard lock(m_queueMutex);
        // The serial is published only after the command has run, so a report carrying it already
        // shows the command's effect.
        m_queue.push_back([this, serial, command = std::move(command)] {
            command(*this);
            publish(serial);
        });
    }
    m_queueChanged.notify_all();
}

void DriveWorker::preparePlayback()
{
    // The playback lives until the thread ends, and only the destructor ends it.
    m_playback->prepare();
}

// Must not be called on the drive's thread, which would wait for a queue entry only it can run.
// Capturing the local promise by reference works because this call does not return before it is
// fulfilled.
void DriveWorker::settle()
{
    std::promise<void> done;
    {
        const std::lock_guard lock(m_queueMutex);
        m_queue.push_back([this, &done] {
            pumpAll();
            done.set_value();
        });
    }
    m_queueChanged.notify_all();
    done.get_future().wait();
}

void DriveWorker::run()
{
    lookAtDrive();
    publish(kFirstLook);
    schedule(false);
    std::unique_lock lock(m_queueMutex);
    for (;;) {
        const auto due = [this] { return m_nextTick && WallClock::now() >= *m_nextTick; };
        if (m_nextTick)
            m_queueChanged.wait_until(
                lock, *m_nextTick, [&] { return m_quit || !m_queue.empty(); });
        else
            m_queueChanged.wait(lock, [&] { return m_quit || !m_queue.empty(); });
        // The queue is emptied before m_quit is looked at, so commands posted before the end still
        // run.
        while (!m_queue.empty()) {
            auto command = std::move(m_queue.front());
            m_queue.pop_front();
            // Unlocked while the command runs, so that others can post meanwhile and lend() can
            // take this mutex itself.
            lock.unlock();
            command();
            lock.lock();
        }
        if (m_quit)
            break;
        if (due()) {
            lock.unlock();
            tick();
            lock.lock();
        }
    }
    lock.unlock();
    shutdown();
    lock.lock();
    m_finished = true;
    m_queueChanged.notify_all();
}

void DriveWorker::tick()
{
    bool soon = false;
    if (m_playing) {
        const Playback::Progress progress = m_playback->pump();
        take(progress);
        soon = progress.moreDue;
    } else if (m_source->pollIntervalMs() > 0) {
        lookAtDrive();
    }
    // Qt's own work for the audio sink (its timers and signals) is done here, at our pace.
    QCoreApplication::processEvents();
    publish();
    // Cleared first, because schedule() keeps an earlier time and would hold on to the one just
    // passed.
    m_nextTick.reset();
    schedule(soon);
}

// Only ever brings the next tick forward: with a poll due in 900 ms, a play that pumps every 100
// ms moves it to 100 ms. An interval of 0 without `soon` means no tick at all, as for an idle
// image drive, which then wakes only for commands.
void DriveWorker::schedule(bool soon)
{
    const int interval = soon ? 0
        : m_playing           ? m_playback->pumpIntervalMs()
                              : m_source->pollIntervalMs();
    if (interval == 0 && !soon) {
        m_nextTick.reset();
        return;
    }
    const auto at = WallClock::now() + std::chrono::milliseconds(interval);
    if (!m_nextTick || at < *m_nextTick)
        m_nextTick = at;
}

void DriveWorker::lookAtDrive()
{
    using Presence = DiscSource::Presence;
    using Medium = DriveReport::Medium;
    const Presence presence = m_source->poll();
    // Any other answer shows that the tray has moved on, so the rest of the grace is dropped.
    if (presence != Presence::Disc)
        m_ejectGracePolls = 0;
    switch (presence) {
    case Presence::NoDisc:
        m_unreadable = false;
        dropDisc(Medium::Open);
        break;
    case Presence::NotReady:
        // m_unreadable is kept here: a drive that is briefly not ready may still hold the disc
        // that failed.
        dropDisc(Medium::NotReady);
        break;
    case Presence::ChangedDisc:
        m_unreadable = false;
        dropDisc(Medium::NotReady);
        loadDisc();
        break;
    case Presence::Disc:
        if (m_ejectGracePolls > 0) {
            --m_ejectGracePolls;
        } else if (m_medium != Medium::Ready && !m_unreadable) {
            loadDisc();
        }
        break;
    }
}

void DriveWorker::loadDisc()
{
    // The window sees the drive not ready while the table of contents is read.
    m_medium = DriveReport::Medium::NotReady;
    publish();

    std::string problem;
    auto contents = m_source->load(&problem);
    if (!contents) {
        m_problem = std::move(problem);
        // A second poll tells a tray that is now empty from a disc that cannot be read.
        const bool empty = m_source->poll() == DiscSource::Presence::NoDisc;
        m_medium = empty ? DriveReport::Medium::Open : DriveReport::Medium::NotReady;
        m_unreadable = !empty;
        return;
    }
    m_problem.clear();
    m_contents = std::move(*contents);
    // publish() copies the contents only when this number has changed, so it must go up with each
    // disc loaded.
    ++m_discSerial;
    m_medium = DriveReport::Medium::Ready;
    m_playing = false;
    // Needs at least one track, so a source must not report success with an empty track list.
    m_frame = m_contents.tracks.front().startFrame;
    m_playback->attach(*m_source);
    if (const auto frame = m_playback->playingOnArrival(m_contents)) {
        m_playing = true;
        m_frame = *frame;
    }
}

void DriveWorker::dropDisc(DriveReport::Medium next)
{
    if (m_medium == DriveReport::Medium::Ready) {
        // Detached before the unload, because playback's reader works on the disc the source holds
        // open.
        m_playback->detach();
        m_source->unload();
    }
    m_playing = false;
    m_contents = {};
    m_medium = next;
}

// Takes over what a pump reported. Without a problem text, a lost disc counts as simply removed;
// with one, it is also counted as trouble.
void DriveWorker::take(const Playback::Progress& progress)
{
    m_frame = progress.frame;
    m_measuredAtMs = m_clock.nowMs();
    m_runEnd = progress.playing ? progress.runEnd : 0;
    m_playing = progress.playing;
    if (progress.discGone) {
        m_problem = progress.problem;
        dropDisc(DriveReport::Medium::Open);
        if (!progress.problem.empty()) {
            // The disc is there but can no longer be read: an image tray lets go of it, as it
            // does of an image it cannot load, and the window is told why the music stopped.
            ++m_troubleSerial;
            m_trouble = progress.problem;
            if (m_source->takesImages())
                m_source->eject();
        }
    }
}

void DriveWorker::play(const PlayPlan& plan)
{
    if (m_medium != DriveReport::Medium::Ready)
        return;
    if (m_playing)
        m_playback->stop();
    m_playback->start(plan);
    m_playing = true;
    // Pumped at once to fill the sink, and to learn the true state: if start() could not play,
    // this clears m_playing again.
    take(m_playback->pump());
    schedule(false);
}

void DriveWorker::stop()
{
    if (m_playing)
        m_frame = m_playback->stop();
    m_playing = false;
    schedule(false);
}

void DriveWorker::seek(int frame)
{
    // Moves the resting position only; while playing, a seek is ignored.
    if (m_medium == DriveReport::Medium::Ready && !m_playing)
        m_frame = frame;
}

void DriveWorker::eject()
{
    stop();
    m_problem.clear();
    dropDisc(DriveReport::Medium::Open);
    m_source->eject();
    // Set after the eject, for the polls that follow. insertImage() loads directly and is not held
    // up by it.
    m_ejectGracePolls = kEjectGracePolls;
    schedule(false);
}

void DriveWorker::insertImage(const std::filesystem::path& image)
{
    if (!m_source->takesImages())
        return;
    stop();
    dropDisc(DriveReport::Medium::NotReady);
    m_source->insertImage(image);
    loadDisc();
    schedule(false);
}

void DriveWorker::lend(const std::shared_ptr<DiscLoan>& loan)
{
    stop();
    if (m_medium != DriveReport::Medium::Ready) {
        // Lending no reader ends the loan at once, so the job's reads fail instead of waiting.
        loan->handOver(nullptr);
        return;
    }
    {
        const std::lock_guard lock(m_queueMutex);
        if (m_quit) {
            loan->handOver(nullptr);
            return;
        }
        m_loan = loan;
    }
    // One reader on the disc at a time: playback's goes while the job reads.
    m_playback->detach();
    std::unique_ptr<SectorReader> reader = m_source->makeReader();
    loan->handOver(reader.get());
    // Blocks the drive's thread: no command, poll or pump runs until the job gives the disc back
    // or the loan is revoked.
    loan->waitForReturn();
    {
        const std::lock_guard lock(m_queueMutex);
        m_loan.reset();
    }
    // The lent reader goes before attach() makes playback a new one.
    reader.reset();
    m_playback->attach(*m_source);
    schedule(false);
}

void DriveWorker::pumpAll()
{
    // Repeats only while a pump stopped at its read limit, not until the music ends.
    while (m_playing) {
        const Playback::Progress progress = m_playback->pump();
        take(progress);
        if (!progress.moreDue)
            break;
    }
    publish();
    schedule(false);
}

void DriveWorker::shutdown()
{
    stop();
    dropDisc(DriveReport::Medium::Open);
    // Released here rather than in the destructor, so that both end on the drive's thread.
    m_playback.reset();
    m_source.reset();
    // What the sink left behind (deferred deletes) goes with the thread.
    QCoreApplication::processEvents();
}

void DriveWorker::publish(std::uint64_t serial)
{
    const std::lock_guard lock(m_reportMutex);
    // 0 stands for a publish that belongs to no command and leaves the last serial in place.
    if (serial != 0)
        m_report.serial = serial;
    m_report.medium = m_medium;
    m_report.playing = m_playing;
    m_report.frame = m_frame;
    m_report.measuredAtMs = m_measuredAtMs;
    m_report.runEnd = m_playing ? m_runEnd : 0;
    m_report.problem = m_problem;
    m_report.troubleSerial = m_troubleSerial;
    m_report.trouble = m_trouble;
    if (m_report.discSerial != m_discSerial) {
        m_report.discSerial = m_discSerial;
        m_report.contents = m_contents;
    }
}

DriveReport DriveWorker::report(std::uint64_t knownDiscSerial) const
{
    const std::lock_guard lock(m_reportMutex);
    DriveReport copy;
    copy.serial = m_report.serial;
    copy.medium = m_report.medium;
    copy.discSerial = m_report.discSerial;
    copy.playing = m_report.playing;
    copy.frame = m_report.frame;
    copy.measuredAtMs = m_report.measuredAtMs;
    copy.runEnd = m_report.runEnd;
    copy.problem = m_report.problem;
    copy.troubleSerial = m_report.troubleSerial;
    copy.trouble = m_report.trouble;
    // A caller that already knows disc 3 gets empty contents while disc 3 is the latest, and must
    // keep its own copy.
    if (m_report.discSerial != knownDiscSerial)
        copy.contents = m_report.contents;
    return copy;
}

} // namespace vantrak
