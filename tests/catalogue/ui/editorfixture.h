#pragma once

#include "catalogue/cataloguefiles.h"
#include "catalogue/ui/saveit.h"
#include "catalogue/ui/titles.h"
#include "platform/profile.h"
#include "support/qtprinters.h"
#include "support/scripted.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace vantrak::test {

using Bytes = std::vector<std::uint8_t>;

// A catalogue directory of the test's own, and a settings file that starts missing.
class CatalogueDirectoryTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QFile::remove(SettingsFilePath());
    }
    void TearDown() override
    {
        QFile::remove(SettingsFilePath());
        EXPECT_TRUE(s.boxes.allAnswersUsed()) << "a queued answer was never asked for";
        EXPECT_TRUE(s.dialogs.allScriptsUsed()) << "a scripted dialog never opened";
    }

    std::filesystem::path directory() const { return m_dir.path().toStdString(); }
    std::filesystem::path catalogue() const { return directory() / "CDSAVE.CDP"; }
    ProfileFile settings() const { return ProfileFile(SettingsFilePath()); }
    void writeSetting(const char* section, const char* key, const char* value)
    {
        settings().write(section, key, value);
    }
    QString readSetting(const char* section, const char* key)
    {
        return settings().read(section, key, "<missing>");
    }

    void writeCatalogue(const std::vector<CatalogueEntry>& entries)
    {
        for (std::size_t i = 0; i < entries.size(); ++i)
            ASSERT_FALSE(WriteEntry(directory(), static_cast<int>(i) + 1, entries[i]));
    }
    Bytes catalogueBytes() const;

    ScriptedServices s;

private:
    QTemporaryDir m_dir;
};

// An entry with a title, an artist and an identity; the rest blank.
CatalogueEntry Entry(std::u16string title, std::u16string artist, DiscIdentity id);

// Text of `width` bytes at `offset` of a record, as single-byte characters.
std::string TextAt(const Bytes& bytes, std::size_t offset, std::size_t width);
std::int16_t Int16At(const Bytes& bytes, std::size_t offset);
std::int32_t Int32At(const Bytes& bytes, std::size_t offset);
// text padded with blanks to width.
std::string Padded(std::string text, std::size_t width);

// Makes the catalogue directory refuse writes while it lives: a read-only directory and file,
// and for root, whom permissions do not stop, a limit on file sizes at the catalogue's size.
class RefusedWrites final {
public:
    RefusedWrites(const std::filesystem::path& directory, std::uintmax_t catalogueSize);
    ~RefusedWrites();
    RefusedWrites(const RefusedWrites&) = delete;
    RefusedWrites& operator=(const RefusedWrites&) = delete;

private:
    std::filesystem::path m_directory;
    bool m_limited = false;
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

// Records what the editor changes in the main window.
class RecordingHost final : public SaveitHost {
public:
    DiscIdentity readDiscIdentity() override
    {
        ++identityReads;
        return identity;
    }
    void showSavedDisc(const SavedDisc& disc) override { saved.push_back(disc); }
    void LoadCatalogueIndex() override { ++indexLoads; }
    void replaceLists(const TrackLines& trackList, const TrackLines& selected) override
    {
        TrackList = trackList;
        Selected = selected;
        ++listReplacements;
    }

    DiscIdentity identity { 0x00321403, 0x00000504, 0x000C0A05 };
    int identityReads = 0;
    std::vector<SavedDisc> saved;
    int indexLoads = 0;
    int listReplacements = 0;
    TrackLines TrackList;
    TrackLines Selected;
};

} // namespace vantrak::test
