#pragma once

#include "platform/cdio/audiosink.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vantrak {

// The system's audio output through Vantrak's sound module (Qt Multimedia and the sound
// server's client libraries), loaded at the first prepare() or start(), so that a start that
// plays nothing does not pay for them. A module that cannot be loaded makes every start fail,
// with refusal() saying why.
class ModuleAudioSink final : public AudioSink {
public:
    // The module's file name, looked for in each folder of `folders` in turn.
    static constexpr const char* kModuleName = "vantrak-audio.so";

    explicit ModuleAudioSink(std::vector<std::filesystem::path> folders);
    ~ModuleAudioSink() override;
    ModuleAudioSink(const ModuleAudioSink&) = delete;
    ModuleAudioSink& operator=(const ModuleAudioSink&) = delete;

    // Loads the module and makes its sink, once; from any thread.
    void prepare() override;
    bool start() override;
    std::int64_t writableBytes() override;
    void write(std::span<const char> bytes) override;
    std::int64_t playedFrames() override;
    void stop() override;
    bool failed() override;
    std::string refusal() const override;

private:
    std::vector<std::filesystem::path> m_folders;
    mutable std::mutex m_loading;
    bool m_tried = false; // under m_loading
    std::string m_problem; // under m_loading: why the module gave no sink
    std::unique_ptr<AudioSink> m_owned; // under m_loading
    std::atomic<AudioSink*> m_sink { nullptr }; // m_owned once it is there
};

} // namespace vantrak
