/*
 * Composes a small audio disc from note patterns, writes it as a cue sheet with a bin file, and
 * recognises it again on later calls. The table in demoPieces feeds the rendering, the sheet text
 * and the check of an existing disc, so these agree on titles and lengths. ensureDemoDisc ties
 * them together: it returns the disc in the folder if that matches the table, and otherwise
 * renders and writes a new one.
 */
#include "platform/cdio/demodisc.h"

#include "platform/cdio/imageopener.h"
#include "platform/cdio/tones.h"

#include <cmath>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace vantrak {

namespace {

constexpr const char* kCueName = "vantrak-demo.cue";
constexpr const char* kPartialFolder = ".vantrak-demo-partial";
constexpr const char* kPerformer = "Vantrak";

double pitch(int midiNote)
{
    // Equal temperament: note 69 is 440 Hz and 12 notes make an octave, so note 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

int sectorsFor(double seconds)
{
    // Rounds down to whole sectors. Rendering, sheet and check all take their lengths from here,
    // so they cannot differ by a sector.
    return static_cast<int>(seconds * kSampleRate / kSampleFramesPerSector);
}

// A piece: `bars` repeats of a pattern of notes over a chord sequence.
struct Piece {
    const char* title;
    double seconds;
    double beatSeconds;
    double ringSeconds; // how long each note rings
    std::vector<int> chords; // root notes, one per bar
    std::vector<int> pattern; // offsets above the root, one per beat
    double level;
};

Pcm render(const Piece& piece)
{
    std::vector<Note> notes;
    const double barSeconds = piece.beatSeconds * static_cast<double>(piece.pattern.size());
    // The last two seconds ring out.
    const double end = piece.seconds - 2.0;
    // Bars start only before the ring-out: Morning Bells has bars of 4 x 0.5 = 2 seconds and an
    // end at 22, so 11 bars start, the last at 20 seconds. The chords wrap round, with bar 4 back
    // on the first root.
    for (std::size_t bar = 0; bar * barSeconds < end; ++bar) {
        const int root = piece.chords[bar % piece.chords.size()];
        // A low note under each bar.
        notes.push_back(
            { bar * barSeconds, std::min(barSeconds * 1.5, piece.seconds - bar * barSeconds),
                pitch(root - 12), piece.level * 0.6, 0.0 });
        for (std::size_t beat = 0; beat < piece.pattern.size(); ++beat) {
            const double start = bar * barSeconds + beat * piece.beatSeconds;
            // The last bar may be cut short: in Evening Arpeggio it starts at 22.5 seconds, and
            // its fifth beat would fall on the end at 24.
            if (start >= end)
                break;
            const double pan = beat % 2 == 0 ? -0.4 : 0.4;
            // A note is shortened to stop with the piece: the last one in Slow Tide starts at 27
            // of 30 seconds and rings for 3 instead of 5.
            notes.push_back({ start, std::min(piece.ringSeconds, piece.seconds - start),
                pitch(root + piece.pattern[beat]), piece.level, pan });
        }
    }
    return renderNotes(notes, sectorsFor(piece.seconds));
}

std::vector<Piece> demoPieces()
{
    return {
        { "Morning Bells", 24.0, 0.5, 2.5, { 60, 65, 67, 60 }, { 12, 16, 19, 24 }, 0.30 },
        { "Music Box", 22.0, 0.25, 1.2, { 69, 74, 76, 69 }, { 12, 16, 19, 21, 24, 21, 19, 16 },
            0.22 },
        { "Slow Tide", 30.0, 1.5, 5.0, { 62, 58, 60, 57 }, { 12, 15, 19 }, 0.28 },
        { "Evening Arpeggio", 26.0, 0.375, 2.0, { 65, 62, 70, 72 }, { 12, 16, 19, 23, 24, 23 },
            0.24 },
        { "Goodnight", 24.0, 0.75, 3.0, { 67, 64, 60, 62 }, { 24, 19, 16, 12 }, 0.28 },
    };
}

constexpr const char* kDiscTitle = "Vantrak Demo Disc";

// The files hold the demo disc as it is written: same tracks, lengths and titles. The image
// opened to tell, when they do. A sheet just as this program writes it goes to libcdio without
// a trial in a forked copy.
std::optional<OpenedImage> openedDemoDisc(const std::filesystem::path& cue)
{
    // The samples are not compared here, so a change to notes or levels alone does not show up in
    // these checks.
    const std::vector<Piece> pieces = demoPieces();
    auto image = openImage(cue, nullptr, demoDiscSheet());
    if (!image || image->contents.tracks.size() != pieces.size()
        || image->contents.title != kDiscTitle)
        return std::nullopt;
    // Track starts are absolute frames, so the first lies just after the lead-in and each later
    // one where the track before it ends. A gap between tracks makes the disc count as different.
    int start = kLeadInFrames;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const DiscTrack& track = image->contents.tracks[i];
        const int sectors = sectorsFor(pieces[i].seconds);
        if (track.startFrame != start || track.lengthFrames != sectors || !track.audio
            || track.title != pieces[i].title)
            return std::nullopt;
        start += sectors;
    }
    return image;
}

std::string folderProblem(const std::filesystem::path& partial)
{
    return "the folder \"" + partial.string() + "\" cannot be made";
}

std::string messageFor(const std::string& problem)
{
    // The problem is set into the middle of a sentence, so it comes in lower case and without a
    // full stop.
    return "Vantrak cannot write its demo disc: " + problem + ".";
}

} // namespace

std::filesystem::path demoDiscCue(const std::filesystem::path& folder)
{
    return folder / kCueName;
}

std::string demoDiscFolderProblem(const std::filesystem::path& folder)
{
    std::error_code error;
    // Makes the folder as a side effect; one that exists already is no error.
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)
        || ::access(folder.c_str(), W_OK | X_OK) != 0)
        return messageFor(folderProblem(folder / kPartialFolder));
    // An empty string means that the folder can be written to.
    return {};
}

namespace {

// The demo disc's layout; its tracks' music rendered, or only their lengths for the sheet.
ImageLayout demoLayout(bool withMusic)
{
    ImageLayout layout;
    layout.title = kDiscTitle;
    layout.performer = kPerformer;
    // Both forms give a track the same length, since render also sizes its samples with
    // sectorsFor.
    for (const Piece& piece : demoPieces()) {
        ImageTrack track;
        if (withMusic)
            track.samples = render(piece);
        else
            track.audioSectors = sectorsFor(piece.seconds);
        track.title = piece.title;
        track.performer = kPerformer;
        layout.tracks.push_back(std::move(track));
    }
    return layout;
}

} // namespace

std::string demoDiscSheet()
{
    // The sheet gets the bin file's bare name, so its text does not depend on the folder the disc
    // is in.
    std::filesystem::path bin = kCueName;
    bin.replace_extension(".bin");
    return cueSheetText(demoLayout(false), bin.string());
}

ImageLayout demoDiscLayout()
{
    return demoLayout(true);
}

// The three pointers may be null. The opened image is handed over only when a matching disc was
// already there; after a fresh write it is left untouched and the caller has to open the returned
// sheet itself.
std::optional<std::filesystem::path> ensureDemoDisc(const std::filesystem::path& folder,
    std::string* message, bool* written, std::optional<OpenedImage>* opened)
{
    if (written != nullptr)
        *written = false;
    const std::filesystem::path cue = demoDiscCue(folder);
    if (auto image = openedDemoDisc(cue)) {
        if (opened != nullptr)
            *opened = std::move(image);
        return cue;
    }

    // Written aside and moved into place, so an interrupted write leaves no half disc.
    std::error_code error;
    // Lies inside the target folder, so the renames below stay on one file system.
    const std::filesystem::path partial = folder / kPartialFolder;
    // Clears what an interrupted write left behind. Its error does not count, as the next call
    // sets the code anew.
    std::filesystem::remove_all(partial, error);
    std::filesystem::create_directories(partial, error);
    std::string problem;
    if (error) {
        problem = folderProblem(partial);
    } else if (writeCueImage(partial / kCueName, demoDiscLayout(), &problem)) {
        std::filesystem::path bin = cue;
        bin.replace_extension(".bin");
        // The sheet moves last, so a first write cut off between the two moves leaves no sheet
        // without its data.
        std::filesystem::rename(partial / bin.filename(), bin, error);
        if (!error)
            std::filesystem::rename(partial / kCueName, cue, error);
        if (error)
            problem = "it cannot be moved into \"" + folder.string() + "\"";
    }
    // This reuses the error code, so from here on only problem tells whether the write succeeded.
    std::filesystem::remove_all(partial, error);
    if (!problem.empty()) {
        if (message != nullptr)
            *message = messageFor(problem);
        return std::nullopt;
    }
    if (written != nullptr)
        *written = true;
    return cue;
}

} // namespace vantrak
