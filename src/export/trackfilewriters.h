#pragma once

#include "export/trackfilewriter.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vantrak {

// The writers of a save's files. WAV is written by the program itself; FLAC by Vantrak's FLAC
// module (the FLAC writer and libFLAC), loaded at the first FLAC writer asked for, so that a
// start that saves nothing does not pay for libFLAC. Without the module, every FLAC writer
// fails at begin(), its problem() saying why. Used on one thread.
class TrackFileWriters final {
public:
    // The module's file name, looked for in each folder of `folders` in turn.
    static constexpr const char* kFlacModuleName = "vantrak-flac.so";

    explicit TrackFileWriters(std::vector<std::filesystem::path> folders);

    std::unique_ptr<TrackFileWriter> make(
        TrackFileFormat format, int flacLevel = kDefaultFlacLevel);

private:
    using MakeFlacWriter = TrackFileWriter*(int level);

    void loadFlacModule();

    std::vector<std::filesystem::path> m_folders;
    bool m_tried = false;
    MakeFlacWriter* m_makeFlac = nullptr;
    std::string m_problem; // why m_makeFlac is null
};

} // namespace vantrak
