#include "platform/cdio/cdiodrive.h"
#include "platform/cdio/imagedisc.h"
#include "testimages.h"

#include <gtest/gtest.h>
#include <mutex>

namespace vantrak {
namespace {

// What happened to the disc, in order, on whichever thread.
class EventLog {
public:
    void add(const char* event)
    {
        const std::lock_guard lock(m_mutex);
        m_events.emplace_back(event);
    }
    // Returns a copy made under the lock, so the caller can compare it while other threads go on
    // adding.
    std::vector<std::string> events()
    {
        const std::lock_guard lock(m_mutex);
        return m_events;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_events;
};

// An image whose reads are logged.
class LoggedDisc final : public DiscSource {
public:
    LoggedDisc(const std::filesystem::path& image, EventLog& log)
        : m_disc(image)
        , m_log(log)
    {
    }
    int pollIntervalMs() const override { return 0; }
    Presence poll() override { return m_disc.poll(); }
    std::optional<DiscContents> load(std::string* problem) override { return m_disc.load(problem); }
    void unload() override { m_disc.unload(); }
    void eject() override { m_disc.eject(); }
    CdIo_t* cdio() override { return m_disc.cdio(); }
    std::unique_ptr<SectorReader> makeReader() override
    {
        // Wraps each reader, so that reads made through a loan land in the same log as the
        // playback's events.
        return std::make_unique<Reader>(m_disc.makeReader(), m_log);
    }
    bool takesImages() const override { return true; }
    void insertImage(const std::filesystem::path& image) override { m_disc.insertImage(image); }

private:
    class Reader final : public SectorReader {
    public:
        Reader(std::unique_ptr<SectorReader> reader, EventLog& log)
            : m_reader(std::move(reader))
            , m_log(log)
        {
        }
        bool read(int frame, int count, std::span<char> out) override
        {
            m_log.add("read");
            return m_reader->read(frame, count, out);
        }

    private:
        std::unique_ptr<SectorReader> m_reader;
        EventLog& m_log;
    };
    ImageDisc m_disc;
    EventLog& m_log;
};

// Playback that only logs what the drive asks of it.
class LoggedPlayback final : public Playback {
public:
    explicit LoggedPlayback(EventLog& log)
        : m_log(log)
    {
    }
    void attach(DiscSource&) override { m_log.add("attach"); }
    void detach() override { m_log.add("detach"); }
    void start(const PlayPlan& plan) override
    {
        m_log.add("start");
        // The position stays at the plan's first frame: stop() and pump() only report it back.
        m_frame = plan.frameAt(0);
    }
    int stop() override { return m_frame; }
    Progress pump() override { return { m_frame, true, false, false, 0 }; }
    int pumpIntervalMs() const override { return 100; }

private:
    EventLog& m_log;
    int m_frame = 0;
};

class DiscLoanTest : public testing::Test {
protected:
    // The drive's initialiser uses the folder, clock and log, so they must be declared before it.
    // Members are destroyed in reverse order, so the log outlives the disc and playback that refer
    // to it.
    test::TempFolder folder;
    ManualClock clock { 1000 };
    EventLog log;
    std::unique_ptr<CdioDrive> drive = [this] {
        auto made = std::make_unique<CdioDrive>(
            std::make_unique<LoggedDisc>(
                test::writeToneImage(folder, "two", { { 440, 150 }, { 660, 150 } }), log),
            std::make_unique<LoggedPlayback>(log), clock);
        made->sync();
        return made;
    }();
    std::vector<char> sector = std::vector<char>(DiscReader::kSectorBytes);
};

// The first "attach" comes from the fixture and "detach" from the loan. Both reads must precede
// the second "attach", and "start" comes last although play() was called between the reads.
TEST_F(DiscLoanTest, TheDriveWaitsWithItsCommandsUntilTheDiscComesBack)
{
    auto reader = drive->lendDisc();
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->read(150, 1, sector));
    // Given while the job has the disc: carried out only once it is back.
    drive->play(150, 450);
    EXPECT_TRUE(reader->read(151, 1, sector));
    // Destroying the reader ends the loan.
    reader.reset();
    drive->sync();
    EXPECT_EQ(log.events(),
        (std::vector<std::string> { "attach", "detach", "read", "read", "attach", "start" }));
    EXPECT_EQ(drive->state(), Drive::State::Playing);
}

TEST_F(DiscLoanTest, NoDiscNoLoanAndADriveThatGoesRevokesIt)
{
    drive->eject();
    drive->sync();
    EXPECT_FALSE(drive->lendDisc());

    drive->insertImage((folder / "two.cue").string());
    drive->sync();
    auto reader = drive->lendDisc();
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->read(150, 1, sector));
    // The program ends while a job still reads: the drive's thread gets its disc back and
    // goes, and the job's next read fails instead of touching a closed disc.
    drive.reset();
    EXPECT_FALSE(reader->read(151, 1, sector));
    // The refused read is not counted as a read error: the counters still equal their defaults.
    EXPECT_EQ(reader->errors(), ReadErrors {});
}

} // namespace
} // namespace vantrak
