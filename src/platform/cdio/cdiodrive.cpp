#include "platform/cdio/cdiodrive.h"

#include "platform/cdio/driveworker.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>

namespace vantrak {

CdioDrive::CdioDrive(std::unique_ptr<DiscSource> source, std::unique_ptr<Playback> playback)
    : m_takesImages(source->takesImages())
{
    if (QCoreApplication::instance() == nullptr)
        qFatal("CdioDrive needs a QCoreApplication: its thread runs a Qt event loop");
    // Nothing runs on the drive's thread yet, so asking here is safe and gives a first state.
    m_state = source->poll() == DiscSource::Presence::NoDisc ? State::Open : State::NotReady;

    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName("Vantrak drive");
    m_worker = std::make_unique<DriveWorker>(std::move(source), std::move(playback));
    m_worker->moveToThread(m_thread.get());
    m_thread->start();
    post([](DriveWorker& worker) { worker.begin(); });
}

CdioDrive::~CdioDrive()
{
    DriveWorker* worker = m_worker.get();
    QMetaObject::invokeMethod(
        worker, [worker] { worker->shutdown(); }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}

void CdioDrive::post(std::function<void(DriveWorker&)> command)
{
    const std::uint64_t serial = ++m_serial;
    DriveWorker* worker = m_worker.get();
    QMetaObject::invokeMethod(
        worker,
        [worker, serial, command = std::move(command)] {
            command(*worker);
            worker->carriedOut(serial);
        },
        Qt::QueuedConnection);
}

void CdioDrive::sync()
{
    DriveWorker* worker = m_worker.get();
    QMetaObject::invokeMethod(
        worker, [worker] { worker->settle(); }, Qt::BlockingQueuedConnection);
}

void CdioDrive::forgetDisc(State state)
{
    m_state = state;
    m_contents = {};
    m_discSerial = 0;
}

void CdioDrive::refresh()
{
    DriveReport report = m_worker->report(m_discSerial);
    // Until the drive's thread has caught up with our commands, our own view is the newer one.
    if (report.serial != m_serial)
        return;
    m_problem = std::move(report.problem);
    switch (report.medium) {
    case DriveReport::Medium::Open:
        forgetDisc(State::Open);
        break;
    case DriveReport::Medium::NotReady:
        forgetDisc(State::NotReady);
        break;
    case DriveReport::Medium::Ready:
        if (report.discSerial != m_discSerial) {
            m_contents = std::move(report.contents);
            m_discSerial = report.discSerial;
            m_playTo = m_contents.leadOutFrame;
        }
        m_state = report.playing ? State::Playing : State::Stopped;
        m_position = report.frame;
        break;
    }
}

Drive::State CdioDrive::state()
{
    refresh();
    return m_state;
}

const DiscContents& CdioDrive::contents()
{
    refresh();
    return m_contents;
}

int CdioDrive::positionFrame()
{
    refresh();
    return m_position;
}

void CdioDrive::play(int fromFrame, int toFrame)
{
    refresh();
    if (m_state != State::Stopped && m_state != State::Playing)
        return;
    const auto plan = planPlay(m_contents, fromFrame, toFrame);
    if (!plan)
        return;
    m_playTo = toFrame;
    // A range holding no audio halts at once at its end, as if played through.
    m_state = plan->segments.empty() ? State::Stopped : State::Playing;
    m_position = plan->segments.empty() ? plan->endFrame : plan->frameAt(0);
    post([plan = *plan](DriveWorker& worker) { worker.play(plan); });
}

void CdioDrive::stop()
{
    refresh();
    if (m_state != State::Playing)
        return;
    m_state = State::Stopped;
    post([](DriveWorker& worker) { worker.stop(); });
}

void CdioDrive::seek(int frame)
{
    refresh();
    if (m_state == State::Playing) {
        play(frame, m_playTo);
        return;
    }
    if (m_state != State::Stopped || m_contents.tracks.empty())
        return;
    m_position = std::clamp(frame, m_contents.tracks.front().startFrame, m_contents.leadOutFrame);
    post([target = m_position](DriveWorker& worker) { worker.seek(target); });
}

void CdioDrive::eject()
{
    refresh();
    forgetDisc(State::Open);
    post([](DriveWorker& worker) { worker.eject(); });
}

void CdioDrive::insertImage(const std::string& path)
{
    if (!m_takesImages)
        return;
    forgetDisc(State::NotReady);
    post([image = std::filesystem::path(path)](DriveWorker& worker) { worker.insertImage(image); });
}

std::string CdioDrive::loadProblem()
{
    refresh();
    return m_problem;
}

} // namespace vantrak
