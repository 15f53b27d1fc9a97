/*
 * Builds catalogue data for simulated discs and runs the main window on a catalogue in a temporary
 * directory. One list of tracks is the source of the disc in the drive, its identity and the lines
 * of its catalogue entry, which is what makes an entry match a disc. The fixture writes entries or
 * raw bytes to the directory, starts the program there and reads back the title, artist and colour
 * that the window shows.
 */
#include "catalogue/ui/catalogue_window.h"

#include "catalogue/cataloguefiles.h"
#include "platform/cdwrapper.h"
#include "platform/profile.h"
#include "platform/ui/colors.h"
#include "player/ui/soundbar.h"
#include "player/ui/startup.h"
#include "programming/tracklines.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <iterator>

namespace vantrak::test {

DiscIdentity IdentityOf(const Tracks& tracks)
{
    DiscIdentity id {};
    // Tracks beyond the size of the identity have no influence, so discs that differ only there
    // would share one. A disc with fewer tracks leaves the remaining values at zero.
    for (std::size_t i = 0; i < id.size() && i < tracks.size(); ++i)
        id[i] = PackMsf(tracks[i].minutes, tracks[i].seconds, tracks[i].frames);
    return id;
}

CatalogueEntry EntryFor(const std::u16string& title, const std::u16string& artist,
    const Tracks& tracks, const std::vector<std::u16string>& trackTitles,
    const std::vector<int>& programme)
{
    CatalogueEntry entry;
    entry.Title = title;
    entry.Artist = artist;
    std::vector<std::u16string> lines;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // Frames are dropped, not rounded: a track of 5:00 and 74 frames counts as 300 seconds.
        const long seconds = tracks[i].minutes * 60L + tracks[i].seconds;
        const std::u16string line = MakeTrackLine(static_cast<int>(i) + 1, seconds);
        // trackTitles may be shorter than the disc; the tracks after its end stay untitled.
        lines.push_back(i < trackTitles.size() ? TitledTrackLine(line, trackTitles[i]) : line);
    }
    SetTrackLines(entry, lines);
    std::vector<std::u16string> programmeLines;
    // Order and repeats are kept, so { 5, 2, 5 } gives three lines. Their length is passed as 0,
    // whatever the real length of the track.
    for (const int track : programme)
        programmeLines.push_back(MakeTrackLine(track, 0));
    SetProgramme(entry, programmeLines);
    entry.DiscId = IdentityOf(tracks);
    return entry;
}

Bytes Version1Record(std::string_view title, std::string_view artist, const DiscIdentity& id)
{
    // Title and artist take 40 bytes each from offsets 0 and 40, and the identity starts at 290.
    // The bytes from 80 to 289 keep the '#' filler.
    return RecordBytes(302, '#').text(0, 40, title).text(40, 40, artist).identity(290, id).bytes();
}

Bytes Joined(const std::vector<Bytes>& parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

bool Printable(const QString& text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c.isSurrogate())
            return false;
    }
    return true;
}

CatalogueWindow::~CatalogueWindow()
{
    // The window goes before the lock it holds.
    music.reset();
    m_instance.reset();
}

std::filesystem::path CatalogueWindow::directory() const
{
    return temporary.path().toStdString();
}

std::filesystem::path CatalogueWindow::cataloguePath() const
{
    return directory() / kCatalogueFileName;
}

// The records follow each other without a header, and any earlier file is replaced. An empty list
// leaves a file of zero bytes, not a missing one.
void CatalogueWindow::writeCatalogue(const std::vector<CatalogueEntry>& entries) const
{
    Bytes bytes;
    for (const CatalogueEntry& entry : entries) {
        const CatalogueRecord record = EncodeEntry(entry);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    writeFile(std::string(kCatalogueFileName), bytes);
}

void CatalogueWindow::writeFile(const std::string& name, const Bytes& bytes) const
{
    std::ofstream out(directory() / name, std::ios::binary | std::ios::trunc);
    out.write(
        reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(out.good()) << name;
}

Bytes CatalogueWindow::readFile(const std::string& name) const
{
    // A file that cannot be opened reads as empty, so the result does not tell a missing file from
    // one of zero bytes.
    std::ifstream in(directory() / name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> CatalogueWindow::fileNames() const
{
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(directory()))
        names.push_back(file.path().filename().string());
    // The directory iterator promises no order, so the names are sorted to compare reliably.
    std::sort(names.begin(), names.end());
    return names;
}

void CatalogueWindow::beforeShow(Music& window)
{
    window.discCatalogue().setDirectory(directory());
}

void CatalogueWindow::startProgram(const std::optional<Tracks>& disc)
{
    // The previous window and its instance go first, because the new instance uses the same lock
    // file and the window was made with a reference to the old one.
    music.reset();
    m_instance.reset();
    attachDrive(disc ? std::make_unique<SimulatedDrive>(s.clock, simulatedDisc(*disc))
                     : std::make_unique<SimulatedDrive>(s.clock));
    m_instance = std::make_unique<SingleInstance>(m_lockDirectory.filePath("vantrak.lock"));
    music = StartVantrak(s.services(), *device, *m_instance, directory());
    ASSERT_TRUE(music);
    startTimers();
}

QString CatalogueWindow::title() const
{
    return music->TitleName->text();
}

QString CatalogueWindow::artist() const
{
    return music->ArtistName->text();
}

std::uint32_t CatalogueWindow::titleColor() const
{
    return bgrFromColor(music->TitleName->palette().color(QPalette::WindowText));
}

const Tracks& DiscA()
{
    static const Tracks disc { { 3, 45, 10 }, { 4, 5, 20 }, { 2, 30, 0 }, { 5, 0, 74 },
        { 1, 10, 5 } };
    return disc;
}

const Tracks& DiscB()
{
    static const Tracks disc { { 6, 1, 0 }, { 2, 2, 2 }, { 3, 3, 3 } };
    return disc;
}

const Tracks& DiscUnknown()
{
    // The first three lengths differ from those of the other two discs, so an entry for either of
    // them does not match this one.
    static const Tracks disc { { 1, 11, 11 }, { 2, 22, 22 }, { 3, 33, 33 }, { 4, 44, 44 } };
    return disc;
}

} // namespace vantrak::test
