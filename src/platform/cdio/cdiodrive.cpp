#include "platform/cdio/cdiodrive.h"

#include "platform/cdio/driveworker.h"

#include <algorithm>
#include <utility>

namespace vantrak {

namespace {

// The position runs on at most this long past the last report: a drive thread held up by a
// slow read is not playing either.
constexpr std::int64_t kRunOnLimitMs = 250;

} // namespace

CdioDrive::CdioDrive(
    std::unique_ptr<DiscSource> source, std::unique_ptr<Playback> playback, const Clock& clock)
    : m_clock(clock)
    , m_takesImages(source->takesImages())
{
    // Nothing runs on the drive's thread yet, so asking here is safe and gives a first state.
    m_state = source->poll() == DiscSource::Presence::NoDisc ? State::Open : State::NotReady;
    m_serial = DriveWorker::kFirstLook;
    m_worker = std::make_unique<DriveWorker>(std::move(source), std::move(playback), clock);
}

CdioDrive::~CdioDrive() = default;

void CdioDrive::post(std::function<void(DriveWorker&)> command)
{
    m_worker->post(++m_serial, std::move(command));
}

void CdioDrive::sync()
{
    m_worker->settle();
}

void CdioDrive::forgetDisc(State state)
{
    m_state = state;
    m_runEnd = 0;
    m_contents = {};
    m_discSerial = 0;
}

void CdioDrive::refresh()
{
    DriveReport report = m_worker->report(m_discSerial);
    if (report.troubleSerial != m_troubleSeen) {
        m_troubleSeen = report.troubleSerial;
        m_trouble = std::move(report.trouble);
    }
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
        m_measuredAtMs = report.measuredAtMs;
        m_runEnd = report.runEnd;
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
    // Emptied whenever the drive is open or not ready.
    refresh();
    return m_contents;
}

int CdioDrive::positionFrame()
{
    refresh();
    if (m_state == State::Playing && m_runEnd > m_position) {
        const std::int64_t elapsed
            = std::clamp<std::int64_t>(m_clock.nowMs() - m_measuredAtMs, 0, kRunOnLimitMs);
        return std::min(m_position + static_cast<int>(elapsed * kFramesPerSecond / 1000), m_runEnd);
    }
    return m_state == State::Stopped || m_state == State::Playing ? m_position : 0;
}

int CdioDrive::clampToDisc(int frame) const
{
    if (m_contents.tracks.empty())
        return m_contents.leadOutFrame;
    return std::clamp(frame, m_contents.tracks.front().startFrame, m_contents.leadOutFrame);
}

void CdioDrive::play(int fromFrame, int toFrame)
{
    refresh();
    if (m_state != State::Stopped && m_state != State::Playing)
        return;
    const auto plan = planPlay(m_contents, fromFrame, toFrame);
    if (!plan) {
        // Nothing between from and to: the drive halts at from.
        m_state = State::Stopped;
        m_runEnd = 0;
        m_position = clampToDisc(fromFrame);
        post([target = m_position](DriveWorker& worker) {
            worker.stop();
            worker.seek(target);
        });
        return;
    }
    // The sound libraries load here on the first play, on the window's thread, where Qt's
    // audio back end is to start.
    m_worker->preparePlayback();
    m_playTo = toFrame;
    m_runEnd = 0;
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
    m_position = positionFrame();
    m_state = State::Stopped;
    m_runEnd = 0;
    post([](DriveWorker& worker) { worker.stop(); });
}

void CdioDrive::seek(int frame)
{
    refresh();
    if (m_state == State::Playing) {
        play(frame, m_playTo);
        return;
    }
    if (m_state != State::Stopped)
        return;
    m_position = clampToDisc(frame);
    post([target = m_position](DriveWorker& worker) { worker.seek(target); });
}

void CdioDrive::eject()
{
    refresh();
    forgetDisc(State::Open);
    post([](DriveWorker& worker) { worker.eject(); });
}

std::unique_ptr<DiscReader> CdioDrive::lendDisc()
{
    refresh();
    if (m_state != State::Stopped && m_state != State::Playing)
        return nullptr;
    stop();
    auto loan = std::make_shared<DiscLoan>();
    post([loan](DriveWorker& worker) { worker.lend(loan); });
    return std::make_unique<LentDisc>(loan);
}

void CdioDrive::insertImage(const std::string& path)
{
    if (!m_takesImages)
        return;
    forgetDisc(State::NotReady);
    post([image = std::filesystem::path(path)](DriveWorker& worker) { worker.insertImage(image); });
}

std::string CdioDrive::takeProblem()
{
    refresh();
    return std::exchange(m_trouble, {});
}

std::string CdioDrive::loadProblem()
{
    refresh();
    return m_problem;
}

} // namespace vantrak
