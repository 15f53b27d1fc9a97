// Hours of use in simulated time: programme play, the transport buttons, the drawer in and out,
// discs saved to and deleted from the catalogue, all in a random order from a fixed seed. The
// process must level off (memory, open files, threads) and the catalogue must always hold
// exactly the discs saved and not deleted.

#include "catalogue/cataloguefiles.h"
#include "catalogue/catalogueindex.h"
#include "catalogue/ui/catalogue_window.h"
#include "player/ui/soundbar.h"
#include "programming/ui/trackprogramming.h"
#include "support/processusage.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

namespace vantrak::test {
namespace {

class Soak : public CatalogueWindow {
protected:
    void saveOne(int serial)
    {
        const Tracks& disc = serial % 2 == 0 ? DiscA() : DiscB();
        CatalogueEntry entry
            = EntryFor(u"Disc " + std::u16string(1, static_cast<char16_t>(u'A' + serial % 26)),
                u"Band", disc, {}, { 1, 2 });
        const int n = static_cast<int>(saved.size()) + 1;
        ASSERT_FALSE(WriteEntry(directory(), n, entry).has_value());
        saved.push_back(DecodeEntry(EncodeEntry(entry)));
        music->discCatalogue().LoadCatalogueIndex();
    }

    void deleteSome(std::mt19937& random)
    {
        if (saved.empty())
            return;
        const CatalogueEntry doomed = saved[random() % saved.size()];
        const RewriteResult result = RewriteWithout(
            directory(), [&](const CatalogueEntry& entry) { return entry.Title == doomed.Title; });
        ASSERT_FALSE(result.error.has_value());
        std::erase_if(
            saved, [&](const CatalogueEntry& entry) { return entry.Title == doomed.Title; });
        EXPECT_EQ(result.remaining, static_cast<int>(saved.size()));
        music->discCatalogue().LoadCatalogueIndex();
    }

    void expectCatalogueHoldsWhatWasSaved()
    {
        ASSERT_EQ(std::filesystem::file_size(cataloguePath()), saved.size() * kRecordSize);
        ASSERT_EQ(CountEntries(directory()), static_cast<int>(saved.size()));
        for (std::size_t i = 0; i < saved.size(); ++i)
            ASSERT_EQ(ReadEntry(directory(), static_cast<int>(i) + 1), saved[i]) << i;
        EXPECT_EQ(LoadCatalogueIndex(directory()).size(), saved.size());
    }

    void programme(std::mt19937& random)
    {
        const int tracks = music->TrackList->count();
        if (tracks == 0)
            return;
        for (int i = 0; i < 3; ++i) {
            music->TrackList->setCurrentRow(static_cast<int>(random() % tracks));
            music->trackProgramming().selection().TrackList_DblClick();
        }
        if (music->PlaySelected->isEnabled())
            music->PlaySelected->click();
    }

    std::vector<CatalogueEntry> saved;
};

TEST_F(Soak, HoursOfRandomUseLevelOffAndKeepTheCatalogueWhole)
{
    constexpr std::int64_t kHourMs = 3'600'000;
    constexpr std::int64_t kSoakMs = 8 * kHourMs;
    std::mt19937 random(20261220);
    // Random presses meet the player's questions and notices (Flush asks first); each is
    // answered Cancel.
    s.boxes.onUnexpected = [](const ScriptedMessageBoxes::Shown&) {};

    writeCatalogue({});
    startWithDisc(DiscA());
    run(3000);
    ProcessUsage settled;
    bool measured = false;
    int actions = 0;
    while (s.clock.nowMs() < kSoakMs) {
        ++actions;
        switch (random() % 12) {
        case 0:
        case 1:
            programme(random);
            break;
        case 2:
            music->Sound->button(SoundBar::Button::Play)->click();
            break;
        case 3:
            music->Sound->button(SoundBar::Button::Next)->click();
            break;
        case 4:
            music->Sound->button(SoundBar::Button::Prev)->click();
            break;
        case 5:
            music->Sound->button(SoundBar::Button::Pause)->click();
            break;
        case 6:
            music->Sound->button(SoundBar::Button::Stop)->click();
            break;
        case 7:
            // The drawer out and in again with another disc.
            music->Sound->button(SoundBar::Button::Eject)->click();
            run(5000);
            insertDisc(random() % 3 == 0 ? DiscUnknown() : random() % 2 ? DiscA() : DiscB());
            break;
        case 8:
        case 9:
            saveOne(actions);
            expectCatalogueHoldsWhatWasSaved();
            break;
        case 10:
            deleteSome(random);
            expectCatalogueHoldsWhatWasSaved();
            break;
        default:
            music->Flush->click();
            break;
        }
        if (HasFatalFailure())
            return;
        run(1000 + static_cast<std::int64_t>(random() % 60'000));
        // What a first hour has set up (caches, fonts, buffers) is the level to keep to.
        if (!measured && s.clock.nowMs() >= kHourMs) {
            settled = processUsageNow();
            measured = true;
        }
    }
    const ProcessUsage end = processUsageNow();
    ASSERT_TRUE(measured);
    EXPECT_GT(actions, 500);
    EXPECT_LE(end.memoryKb, settled.memoryKb + 8 * 1024)
        << "memory grew from " << settled.memoryKb << " kB to " << end.memoryKb;
    EXPECT_EQ(end.openFiles, settled.openFiles);
    EXPECT_EQ(end.threads, settled.threads);
    expectCatalogueHoldsWhatWasSaved();

    // The window's index agrees with the file: disc A comes back under its earliest entry.
    const auto first = std::find_if(saved.begin(), saved.end(),
        [](const CatalogueEntry& entry) { return entry.DiscId == IdentityOf(DiscA()); });
    ASSERT_NE(first, saved.end());
    music->Sound->button(SoundBar::Button::Eject)->click();
    run(5000);
    insertDisc(DiscA());
    EXPECT_EQ(title().toStdU16String(), std::u16string(first->Title.substr(0, 6)));
}

} // namespace
} // namespace vantrak::test
