/*
 * Hands out a writer for the format asked for: WAV directly, FLAC through a function looked up in
 * a module. The first FLAC request makes the one attempt to load it, and the members keep its
 * outcome, a function or a problem text, for later requests. Without the function the caller still
 * gets a writer, whose begin() reports that text.
 */
#include "export/trackfilewriters.h"

#include "export/wavwriter.h"
#include "platform/modulefolders.h"
#include "platform/sharedlibrary.h"

namespace vantrak {

namespace {

// Stands in for a writer that cannot be had: it fails at once, saying why, before anything is
// written.
class RefusedWriter final : public TrackFileWriter {
public:
    explicit RefusedWriter(std::string why)
        : m_why(std::move(why))
    {
    }
    bool begin(int, std::int64_t, const TrackTags&) override { return fail(0, m_why); }
    bool write(std::span<const std::int16_t>) override { return false; }
    bool finish() override { return false; }

private:
    std::string m_why;
};

} // namespace

TrackFileWriters::TrackFileWriters(std::vector<std::filesystem::path> folders)
    : m_folders(std::move(folders))
{
}

std::unique_ptr<TrackFileWriter> TrackFileWriters::make(TrackFileFormat format, int flacLevel)
{
    if (format == TrackFileFormat::Wav)
        return std::make_unique<WavWriter>();
    loadFlacModule();
    if (m_makeFlac == nullptr)
        return std::make_unique<RefusedWriter>(m_problem);
    // The module's function returns a raw pointer; from here the caller owns the writer.
    return std::unique_ptr<TrackFileWriter>(m_makeFlac(flacLevel));
}

void TrackFileWriters::loadFlacModule()
{
    if (m_tried)
        return;
    // Set before the attempt, so a failed load is not repeated: later FLAC requests get the same
    // m_problem.
    m_tried = true;
    const auto path = findModule(m_folders, kFlacModuleName);
    if (!path) {
        m_problem = std::string("Vantrak's FLAC module ") + kFlacModuleName + " is missing";
        return;
    }
    SharedLibrary module(path->string());
    if (!module.opened()) {
        m_problem = "Vantrak's FLAC module could not be loaded (" + module.problem() + ")";
        return;
    }
    module.find(m_makeFlac, "vantrak_make_flac_writer");
    if (m_makeFlac == nullptr)
        m_problem = path->string() + " is not Vantrak's FLAC module";
}

} // namespace vantrak
