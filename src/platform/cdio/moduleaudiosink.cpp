/*
 * Loads a sink from a shared module and forwards playback to it. prepare() does the loading under
 * m_loading and publishes the result in the atomic m_sink, which the playback calls read without
 * taking the lock. Until a sink is there they do nothing or return zero or false.
 */
#include "platform/cdio/moduleaudiosink.h"

#include "platform/modulefolders.h"
#include "platform/sharedlibrary.h"

namespace vantrak {

namespace {

using MakeSink = AudioSink*();

} // namespace

ModuleAudioSink::ModuleAudioSink(std::vector<std::filesystem::path> folders)
    : m_folders(std::move(folders))
{
}

// The module stays loaded: Qt Multimedia's back end keeps threads and objects of its own.
ModuleAudioSink::~ModuleAudioSink() = default;

void ModuleAudioSink::prepare()
{
    const std::lock_guard lock(m_loading);
    if (m_tried)
        return;
    // Set before the attempt, so a failure is final too: later calls return at once and m_problem
    // keeps the first reason. A second thread calling meanwhile waits on the lock until loading is
    // over.
    m_tried = true;
    const auto path = findModule(m_folders, kModuleName);
    if (!path) {
        m_problem = std::string("its sound module ") + kModuleName + " is missing";
        return;
    }
    SharedLibrary module(path->string());
    if (!module.opened()) {
        m_problem = "its sound module could not be loaded (" + module.problem() + ")";
        return;
    }
    MakeSink* make = nullptr;
    module.find(make, "vantrak_make_audio_sink");
    if (make == nullptr) {
        m_problem = "its sound module " + path->string() + " is not Vantrak's";
        return;
    }
    m_owned.reset(make());
    // Published last, once m_owned holds the sink, so a thread reading m_sink sees either null or
    // a finished object.
    m_sink.store(m_owned.get());
}

bool ModuleAudioSink::start()
{
    // Calling prepare() beforehand is optional; it only moves the cost of loading ahead of the
    // first start.
    prepare();
    AudioSink* sink = m_sink.load();
    return sink != nullptr && sink->start();
}

std::int64_t ModuleAudioSink::writableBytes()
{
    AudioSink* sink = m_sink.load();
    return sink != nullptr ? sink->writableBytes() : 0;
}

void ModuleAudioSink::write(std::span<const char> bytes)
{
    if (AudioSink* sink = m_sink.load())
        sink->write(bytes);
}

std::int64_t ModuleAudioSink::playedFrames()
{
    AudioSink* sink = m_sink.load();
    return sink != nullptr ? sink->playedFrames() : 0;
}

void ModuleAudioSink::stop()
{
    if (AudioSink* sink = m_sink.load())
        sink->stop();
}

bool ModuleAudioSink::failed()
{
    AudioSink* sink = m_sink.load();
    return sink != nullptr && sink->failed();
}

std::string ModuleAudioSink::refusal() const
{
    // prepare() may be writing the string on another thread, so this waits for a load in progress.
    const std::lock_guard lock(m_loading);
    return m_problem;
}

} // namespace vantrak
