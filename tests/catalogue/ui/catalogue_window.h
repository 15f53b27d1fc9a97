#pragma once

#include "catalogue/catalogueentry.h"
#include "platform/cddevice.h"
#include "platform/simulateddrive.h"
#include "platform/singleinstance.h"
#include "player/ui/music.h"
#include "support/recordbytes.h"
#include "support/scripted.h"
#include "support/windowrig.h"

#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vantrak::test {

using Tracks = std::vector<SimulatedTrack>;

// The identity the drive reports for a disc of these tracks: the MSF lengths of tracks 1..3.
DiscIdentity IdentityOf(const Tracks& tracks);

// A catalogue entry for a disc of these tracks: each track's stored line with the given
// title (untitled when the title is empty), and the programme as track numbers in play order.
CatalogueEntry EntryFor(const std::u16string& title, const std::u16string& artist,
    const Tracks& tracks, const std::vector<std::u16string>& trackTitles = {},
    const std::vector<int>& programme = {});

// A version-1 record (302 bytes): title, artist, a programme area of filler, the identity.
Bytes Version1Record(std::string_view title, std::string_view artist, const DiscIdentity& id);
Bytes Joined(const std::vector<Bytes>& parts);

// True when a readout or list line holds nothing a display could choke on: no control
// characters, no lone surrogates.
bool Printable(const QString& text);

// The main window with its catalogue in a directory of its own, and the program's start
// routine on it.
class CatalogueWindow : public testing::Test, public WindowRig {
protected:
    ~CatalogueWindow() override;

    std::filesystem::path directory() const;
    std::filesystem::path cataloguePath() const;
    void writeCatalogue(const std::vector<CatalogueEntry>& entries) const;
    void writeFile(const std::string& name, const Bytes& bytes) const;
    Bytes readFile(const std::string& name) const;
    std::vector<std::string> fileNames() const;

    // The window through the program's start routine, with its catalogue check, on this disc
    // halted in the drive or with the tray open.
    void startProgram(const std::optional<Tracks>& disc);

    // What the window shows.
    QString title() const;
    QString artist() const;
    std::uint32_t titleColor() const;

    QTemporaryDir temporary;

private:
    void beforeShow(Music& window) override;

    QTemporaryDir m_lockDirectory;
    std::unique_ptr<SingleInstance> m_instance;
};

// Discs of the tests. Each has its own identity.
const Tracks& DiscA();
const Tracks& DiscB();
const Tracks& DiscUnknown();

} // namespace vantrak::test
